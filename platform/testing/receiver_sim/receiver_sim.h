#pragma once
// A scripted receiver for tests: it serves a socket pair (a Bluetooth link)
// or a pseudo-terminal (a cable link), answers the command lines it gets by
// the rules of its script, sends periodic output on the platform clock, and
// records a transcript that tests compare byte for byte.
//
//   ReceiverSim rx;
//   rx.DefaultAnswer("<OK\r\n").Answer("$INITB\r\n", "<ERROR\r\n");
//   auto stream = rx.ServeStream();          // or: path = rx.ServePty();
//   ... run the code under test ...
//   EXPECT_EQ(rx.Lines(), (Lines{"$INITB\r\n", "UNLOGALL COM1\r\n"}));
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/types.h"
#include "platform/devices/byte_stream.h"

namespace plat::testing {

using Lines = std::vector<std::string>;

class ReceiverSim {
 public:
  // A handler sees every complete line first; true when it dealt with it
  // (it may Send() its own answer). Runs on the simulator's thread.
  using LineHandler = std::function<bool(const std::string& line, ReceiverSim& sim)>;
  // Bytes that arrive while a raw handler is set go to it, not to the line
  // rules (a modem in data mode). Runs on the simulator's thread.
  using RawHandler = std::function<void(const std::string& bytes, ReceiverSim& sim)>;

  ReceiverSim();
  ~ReceiverSim();
  ReceiverSim(const ReceiverSim&) = delete;
  ReceiverSim& operator=(const ReceiverSim&) = delete;

  // Endpoints (one per simulator). The socket pair gives the program's end.
  int ServeSocketPair();
  std::unique_ptr<plat::devices::ByteStream> ServeStream();
  // A pseudo-terminal; returns the device path the program opens.
  std::string ServePty();
  // Hangs up: the program sees its link fail.
  void Hangup();
  // Ends the simulator's thread (handlers are no longer called); the
  // destructor does it too.
  void Stop();

  // Script. A line is what arrives up to and including LF; a line that is
  // only CR LF (a keep-alive) is recorded but never answered by rules.
  ReceiverSim& Answer(const std::string& line, const std::string& reply);
  // The nth arrival of the line gets the nth reply; the last one repeats.
  ReceiverSim& AnswerSequence(const std::string& line, std::vector<std::string> replies);
  ReceiverSim& AnswerPrefix(const std::string& prefix, const std::string& reply);
  // The answer to any line no rule matches ("" answers nothing).
  ReceiverSim& DefaultAnswer(const std::string& reply);
  ReceiverSim& OnLine(LineHandler handler);
  void SetRawHandler(RawHandler handler);
  // Silent: records what arrives, answers nothing, sends no periodic output.
  void SetSilent(bool silent);
  // Pseudo-terminal only: at any other speed the receiver hears noise and
  // answers nothing (0 = any speed).
  void OnlyAtBaud(int baud);
  // Output now, from any thread.
  void Send(const std::string& bytes);
  // Output every period on the platform clock, first one a period from now.
  void Every(DWORD periodMs, std::function<std::string()> producer);
  void StopPeriodic();

  // Transcript.
  plat::testing::Lines Lines() const;  // complete lines received, terminators kept
  std::string Received() const;    // every byte received
  std::string SentBytes() const;   // every byte the simulator sent
  int Count(const std::string& line) const;
  void ClearTranscript();
  // The current speed of the pseudo-terminal (0 for a socket pair).
  int Baud() const;

  // A STATUS line from its fields: "STATUS," + fields joined by ',' + CR LF.
  static std::string StatusLine(const std::vector<std::string>& fields);

 private:
  struct Rule {
    enum Kind { Exact, Prefix } kind;
    std::string match;
    std::vector<std::string> replies;
    std::size_t used = 0;
  };
  void Start(int fd, bool pty);
  void Run();
  void HandleBytes(const char* data, std::size_t n);
  void HandleLine(const std::string& line);
  void WriteOut(const std::string& bytes);

  mutable std::mutex lock_;
  int fd_ = -1;          // our end
  int ptySlave_ = -1;    // kept open so the terminal never hangs up between opens
  int stopFd_ = -1;  // wakes the thread: to stop, or to see a new period
  std::atomic<bool> stopping_{false};
  bool pty_ = false;
  HANDLE thread_ = nullptr;
  std::vector<Rule> rules_;
  std::vector<LineHandler> handlers_;
  RawHandler raw_;
  std::string defaultAnswer_;
  bool silent_ = false;
  int onlyBaud_ = 0;
  std::string partial_;
  std::vector<std::string> lines_;
  std::string received_, sent_;
  struct Periodic {
    DWORD period;
    std::uint64_t next;
    std::function<std::string()> producer;
  };
  std::vector<Periodic> periodic_;
};

}  // namespace plat::testing
