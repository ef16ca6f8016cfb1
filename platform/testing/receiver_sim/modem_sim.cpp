/*
 * Plays a modem attached to a simulated receiver. OnLine sees the command lines and leaves them to
 * the receiver until a "$VRS+" line switches modem mode on; then it answers AT commands from the
 * settings a test has made. A connect command leads to OpenData, which gets a socket from the
 * connector; after that OnData carries bytes to the socket and Bridge, on its own thread, carries
 * them back. lock_ guards the settings and the recorded bytes, and CloseCaster ends the bridge
 * before a new connection or destruction.
 */
#include "platform/testing/receiver_sim/modem_sim.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/iowait.h"
#include "platform/core/sync.h"

namespace plat::testing {

namespace {

constexpr const char* kOk = "\r\nOK\r\n";
constexpr const char* kError = "\r\nERROR\r\n";

bool Starts(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// The text between the first pair of quotes.
std::string Quoted(const std::string& s) {
  std::size_t a = s.find('"');
  // With fewer than two quotes b ends up npos and the result is empty.
  std::size_t b = a == std::string::npos ? a : s.find('"', a + 1);
  return b == std::string::npos ? std::string() : s.substr(a + 1, b - a - 1);
}

}  // namespace

ModemSim::ModemSim(ReceiverSim& rx) : rx_(rx) {
  rx_.OnLine([this](const std::string& line, ReceiverSim&) { return OnLine(line); });
}

ModemSim::~ModemSim() {
  rx_.Stop();  // its thread calls into this object
  CloseCaster();
}

void ModemSim::SetFamily(Family f) {
  std::lock_guard<std::mutex> g(lock_);
  family_ = f;
  // Choosing a family resets the version, so SetVersion has to come after SetFamily to last.
  version_ = f == Family::Wip ? "v04" : "v03";
}
void ModemSim::SetVersion(const std::string& v) {
  std::lock_guard<std::mutex> g(lock_);
  version_ = v;
}
void ModemSim::SetSignal(int csq) {
  std::lock_guard<std::mutex> g(lock_);
  csq_ = csq;
}
void ModemSim::FailFirstWipCfg(bool on) {
  std::lock_guard<std::mutex> g(lock_);
  failWipCfg_ = on;
}
void ModemSim::SetGprsActivation(bool on) {
  std::lock_guard<std::mutex> g(lock_);
  gprsActivation_ = on;
}
void ModemSim::RefuseCommand(const std::string& prefix) {
  std::lock_guard<std::mutex> g(lock_);
  refused_ = prefix;
}
void ModemSim::SetConnector(Connector c) {
  std::lock_guard<std::mutex> g(lock_);
  connector_ = std::move(c);
}
std::string ModemSim::Host() const {
  std::lock_guard<std::mutex> g(lock_);
  return host_;
}
std::string ModemSim::Port() const {
  std::lock_guard<std::mutex> g(lock_);
  return port_;
}
std::string ModemSim::SecondPortBytes() const {
  std::lock_guard<std::mutex> g(lock_);
  return secondPort_;
}
std::string ModemSim::SentToCaster() const {
  std::lock_guard<std::mutex> g(lock_);
  return toCaster_;
}

// Returns true when the line has been dealt with here, even if nothing was sent in reply.
bool ModemSim::OnLine(const std::string& line) {
  if (!modemMode_) {
    if (line == "$VRS+\r\n" || line == "$VRS+9\r\n") {
      modemMode_ = true;
      rx_.Send("Wavecom ON\r\n");
      return true;
    }
    return false;  // the receiver itself answers
  }
  if (line == "$VRS-\r\n") {
    modemMode_ = false;
    rx_.Send("Wavecom OFF\r\n");
    return true;
  }
  if (line == "\r\n" || line == "\x03\r\n" || line == "$+\r\n") return true;
  std::string reply;
  {
    std::lock_guard<std::mutex> g(lock_);
    // Tested before the other AT commands so that a refusal overrides their normal replies. An
    // empty prefix means none, as it would match every line.
    if (!refused_.empty() && Starts(line, refused_.c_str())) {
      reply = kError;
    } else if (Starts(line, "ATE0")) {
      reply = kOk;
    } else if (Starts(line, "AT+CSQ")) {
      reply = "\r\n+CSQ: " + std::to_string(csq_) + ",0\r\n\r\nOK\r\n";
    } else if (Starts(line, "AT+WOPEN=2")) {
      reply = "\r\n+WOPEN: 2,\"AT  " + version_ + ".00\",\"AT  " + version_ + "\"\r\n\r\nOK\r\n";
    } else if (Starts(line, "AT+WOPEN=1") || Starts(line, "AT+CGDCONT=") || Starts(line, "AT+CGATT=1")) {
      reply = kOk;
    } else if (family_ == Family::Wip && Starts(line, "AT+WIPCFG=1")) {
      reply = failWipCfg_ ? kError : kOk;
      // The failure is used up by the first try, so repeating the command succeeds.
      failWipCfg_ = false;
    } else if (family_ == Family::Wip && (Starts(line, "AT+WIPCFG=0") || Starts(line, "AT+WIPBR="))) {
      reply = kOk;
    } else if (family_ == Family::Wip && Starts(line, "at+wipcreate=2,1,")) {
      host_ = Quoted(line);
      std::size_t comma = line.rfind(',');
      // Drops the comma and the closing "\r\n": from the comma on, ",2101\r\n" has 7 characters,
      // and 7 - 3 leaves the 4 digits.
      port_ = line.substr(comma + 1, line.size() - comma - 3);
      reply = kOk;
    } else if (family_ == Family::Wip && Starts(line, "AT+WIPDATA=2,1,")) {
      reply = "\x01";  // opened below, outside the lock
    } else if (family_ == Family::Hash && Starts(line, "AT#CONNECTIONSTART")) {
      reply = gprsActivation_ ? "Ok_Info_GprsActivation\r\n" : "";
      // With activation off the command is met with silence, not with an error.
      if (reply.empty()) return true;
    } else if (family_ == Family::Hash && Starts(line, "AT#TCPSERV=1,")) {
      host_ = Quoted(line);
      reply = kOk;
    } else if (family_ == Family::Hash && Starts(line, "AT#TCPPORT=1,")) {
      port_ = Quoted(line);
      reply = kOk;
    } else if (family_ == Family::Hash && Starts(line, "AT#OTCP=1")) {
      reply = "\x02";
    } else if (family_ == Family::Hash && Starts(line, "AT#")) {
      // This general prefix has to come after the specific "AT#" commands, which it would match as
      // well.
      reply = kOk;
    } else {
      // Commands of the family not chosen end up here too.
      reply = kError;
    }
  }
  // The one-byte replies are markers, never sent. OpenData takes lock_ itself, so calling it from
  // inside the block above would deadlock.
  if (reply == "\x01") OpenData("CONNECT\r\n");
  else if (reply == "\x02") OpenData("Ok_Info_WaitingForData\r\n");
  else rx_.Send(reply);
  return true;
}

void ModemSim::OpenData(const char* reply) {
  Connector c;
  std::string host, port;
  {
    std::lock_guard<std::mutex> g(lock_);
    c = connector_;
    host = host_;
    port = port_;
  }
  // Called without lock_, on copies. A negative descriptor means failure: ERROR is sent and an
  // earlier connection is left as it was.
  int fd = c ? c(host, port) : -1;
  if (fd < 0) {
    rx_.Send(kError);
    return;
  }
  // The old bridge has to end before casterFd_ and bridge_ are overwritten, or its socket and
  // thread handle would be lost.
  CloseCaster();
  {
    std::lock_guard<std::mutex> g(lock_);
    casterFd_ = fd;
    dataTail_.clear();
  }
  // Mode and raw handler are in place before the reply goes out, so data sent in response to it
  // reaches OnData. The bridge starts last, which keeps the caster's bytes behind the reply.
  dataMode_ = true;
  rx_.SetRawHandler([this](const std::string& bytes, ReceiverSim&) { OnData(bytes); });
  rx_.Send(reply);
  bridge_ = plat::StartThread([this, fd] {
    Bridge(fd);
    return DWORD{0};
  });
}

void ModemSim::OnData(const std::string& bytes) {
  // "$VRS-" is the receiver's own command even in data mode.
  std::string all;
  int fd;
  {
    std::lock_guard<std::mutex> g(lock_);
    all = dataTail_ + bytes;
    fd = casterFd_;
  }
  std::size_t at = all.find("$VRS-\r\n");
  std::string forward = at == std::string::npos ? all : all.substr(0, at);
  // Keep a possible start of "$VRS-" for the next chunk.
  std::string keep;
  if (at == std::string::npos) {
    std::size_t d = forward.rfind('$');
    // A chunk "abc$VR" forwards "abc" and keeps "$VR"; if "S-\r\n" follows, the joined text holds
    // the whole command. If something else follows, the kept part is forwarded with it. At most 6
    // characters are held, one less than the full command.
    if (d != std::string::npos && forward.size() - d < 7 && std::string("$VRS-\r\n").rfind(forward.substr(d), 0) == 0) {
      keep = forward.substr(d);
      forward.resize(d);
    }
  }
  if (fd >= 0 && !forward.empty()) {
    ssize_t w = send(fd, forward.data(), forward.size(), MSG_NOSIGNAL);
    (void)w;
    std::string seen;
    {
      std::lock_guard<std::mutex> g(lock_);
      // Earlier bytes are included so that a blank line split over two chunks is still recognised.
      seen = toCaster_ + forward;
    }
    if (external_ && seen.size() >= 4 && seen.compare(seen.size() - 4, 4, "\r\n\r\n") == 0) {
      // A plain poll: this thread stays busy for the clock meanwhile.
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 3000);
    }
  }
  {
    std::lock_guard<std::mutex> g(lock_);
    toCaster_ += forward;
    dataTail_ = keep;
  }
  if (at != std::string::npos) {
    // Both modes end, so the receiver answers its own lines again. The socket and the bridge stay,
    // and Bridge collects what still arrives in secondPort_.
    dataMode_ = false;
    modemMode_ = false;
    rx_.SetRawHandler(nullptr);
    rx_.Send("Wavecom OFF\r\n");
  }
}

void ModemSim::Bridge(int fd) {
  char buf[2048];
  for (;;) {
    bool ready = false;
    if (external_) {
      // While a caster in another process is talking, a plain poll keeps
      // this thread busy for the clock, so no wait times out between two
      // pieces of its answer; after 200 ms of quiet it waits like any other.
      pollfd p{fd, POLLIN, 0};
      int r = poll(&p, 1, 200);
      if (r < 0 && errno != EINTR) return;
      ready = r > 0;
    }
    // Waits without limit; the shutdown in CloseCaster is what wakes it when the connection is to
    // end.
    if (!ready && plat::WaitForFd(fd, POLLIN, INFINITE) < 0) return;
    ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) {
      // Interrupted or empty reads are tried again; 0 means the stream has ended, by the caster or
      // by CloseCaster.
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      return;
    }
    std::string bytes(buf, static_cast<size_t>(n));
    if (dataMode_) {
      rx_.Send(bytes);
    } else {
      std::lock_guard<std::mutex> g(lock_);
      secondPort_ += bytes;
    }
  }
}

void ModemSim::CloseCaster() {
  int fd;
  {
    std::lock_guard<std::mutex> g(lock_);
    fd = casterFd_;
    // Cleared first, so a later OnData finds no socket and a second call here has nothing left to
    // do.
    casterFd_ = -1;
  }
  // shutdown makes the bridge's recv return 0 so that the wait below can finish. close comes only
  // after that, since the descriptor number could otherwise be reused while the bridge still reads
  // from it.
  if (fd >= 0) shutdown(fd, SHUT_RDWR);
  if (bridge_) {
    WaitForSingleObject(bridge_, INFINITE);
    CloseHandle(bridge_);
    bridge_ = nullptr;
  }
  if (fd >= 0) close(fd);
}

}  // namespace plat::testing
