#pragma once
// The receiver's GSM modem for a ReceiverSim: "$VRS+" routes the port to it,
// it answers the WIP or the "#" AT family as small state machines, opens its
// "TCP connection" through a test's connector (a scripted caster's socket
// pair, or a real caster on loopback) and then bridges data both ways until
// "$VRS-" routes the port back. What the caster sends after that goes to the
// receiver's second port and is recorded there.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "platform/core/types.h"
#include "platform/testing/receiver_sim/receiver_sim.h"

namespace plat::testing {

class ModemSim {
 public:
  enum class Family { Wip, Hash };
  // host, port -> a connected descriptor the modem owns, or -1.
  using Connector = std::function<int(const std::string& host, const std::string& port)>;

  explicit ModemSim(ReceiverSim& rx);
  ~ModemSim();
  ModemSim(const ModemSim&) = delete;
  ModemSim& operator=(const ModemSim&) = delete;

  void SetFamily(Family f);
  // The version the firmware reports to AT+WOPEN=2 ("v04" WIP, "v03" "#").
  void SetVersion(const std::string& v);
  void SetSignal(int csq);
  void FailFirstWipCfg(bool on);
  // "#" family: whether GPRS activation is ever reported.
  void SetGprsActivation(bool on);
  // The answer to AT commands beginning with prefix becomes ERROR.
  void RefuseCommand(const std::string& prefix);
  void SetConnector(Connector c);
  // A caster in another process answers in real time: after the end of a
  // request the simulator holds the (virtual) clock until the answer has
  // begun to arrive, at most 3 s.
  void SetExternalCaster(bool on) { external_ = on; }

  bool InDataMode() const { return dataMode_.load(); }
  std::string Host() const;
  std::string Port() const;
  // What the caster sent after the port went back to the receiver.
  std::string SecondPortBytes() const;
  // What the program sent to the caster in data mode.
  std::string SentToCaster() const;

 private:
  bool OnLine(const std::string& line);
  void OnData(const std::string& bytes);
  void OpenData(const char* reply);
  void CloseCaster();
  void Bridge(int fd);

  ReceiverSim& rx_;
  mutable std::mutex lock_;
  Family family_ = Family::Wip;
  std::string version_ = "v04";
  int csq_ = 18;
  bool failWipCfg_ = false, gprsActivation_ = true;
  std::string refused_;
  Connector connector_;
  std::atomic<bool> modemMode_{false}, dataMode_{false}, external_{false};
  std::string host_, port_, secondPort_, toCaster_, dataTail_;
  int casterFd_ = -1;
  HANDLE bridge_ = nullptr;
};

}  // namespace plat::testing
