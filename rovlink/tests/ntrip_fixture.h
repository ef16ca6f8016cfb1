#pragma once
// A receiver with a GSM modem, a caster for its TCP connection, and a status
// sink that records what the procedures show.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/testing/receiver_sim/modem_sim.h"
#include "rovlink/modem_params.h"
#include "rovlink/status_sink.h"
#include "rovlink/tests/link_fixture.h"

namespace rovlink::testing {

using plat::testing::ModemSim;

struct RecordingSink : StatusSink {
  std::mutex m;
  std::vector<std::string> texts;
  std::vector<int> icons;
  void StatusText(const char* t) override {
    std::lock_guard<std::mutex> g(m);
    texts.push_back(t);
  }
  void SignalIcon(int id) override {
    std::lock_guard<std::mutex> g(m);
    icons.push_back(id);
  }
};

// Answers each request ("GET /path ..." up to its blank line) from a table
// of responses by path; an empty response is silence.
class ScriptedCaster {
 public:
  ScriptedCaster() {
    sim_.OnLine([this](const std::string& line, ReceiverSim& s) {
      std::lock_guard<std::mutex> g(m_);
      if (line != "\r\n") {
        request_.push_back(line);
        return true;
      }
      std::string path;
      if (!request_.empty() && request_[0].rfind("GET /", 0) == 0)
        path = request_[0].substr(5, request_[0].find(' ', 5) - 5);
      auto it = responses_.find(path);
      if (it != responses_.end()) s.Send(it->second);
      return true;
    });
  }
  void Respond(const std::string& path, const std::string& response) {
    std::lock_guard<std::mutex> g(m_);
    responses_[path] = response;
  }
  ModemSim::Connector Connector() {
    return [this](const std::string&, const std::string&) { return sim_.ServeSocketPair(); };
  }
  std::vector<std::string> Request() {
    std::lock_guard<std::mutex> g(m_);
    return request_;
  }
  ReceiverSim& sim() { return sim_; }

 private:
  std::mutex m_;
  std::vector<std::string> request_;
  std::map<std::string, std::string> responses_;
  ReceiverSim sim_;
};

inline std::string Str(const std::string& mount, const std::string& format, const std::string& auth = "N") {
  return "STR;" + mount + ";" + mount + " id;" + format + ";1004(1);2;GPS;NET;ESP;41.40;2.17;1;0;sNTRIP;none;" +
         auth + ";N;9600;misc\r\n";
}

class NtripTest : public LinkTest {
 protected:
  NtripTest() { ClearModemParameters(); }
  ~NtripTest() override { ClearModemParameters(); }
  void SetUpConnection() {
    ASSERT_EQ(setOperator("Movil", "internet.example", "opuser", "oppass"), 1);
    ASSERT_EQ(setCaster("caster.example", "2101"), 1);
  }
  RecordingSink sink_;
};

}  // namespace rovlink::testing
