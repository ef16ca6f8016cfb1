/*
 * Runs one thread over one descriptor, playing the far end of a serial or Bluetooth link. Run
 * sleeps until bytes, a wake-up on the event descriptor or a due period arrives; bytes go through
 * HandleBytes, which cuts them into lines, to HandleLine, where handlers and then rules choose the
 * reply, and WriteOut sends it. Tests change the script and read the transcript from other
 * threads, so both sit behind one mutex, which is released before handlers, producers and writes
 * run. An endpoint has to be served before anything can arrive, and Stop joins the thread before
 * the descriptors are closed.
 */
#include "platform/testing/receiver_sim/receiver_sim.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "platform/core/clock.h"
#include "platform/core/iowait.h"
#include "platform/core/sync.h"
#include "platform/devices/serial_port.h"

namespace plat::testing {

ReceiverSim::ReceiverSim() : stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

// The flag is set before the event is written, so the woken thread finds it. Clearing the handle
// makes a second call, such as the destructor's after a test's own, do nothing more.
void ReceiverSim::Stop() {
  stopping_ = true;
  if (thread_) {
    std::uint64_t one = 1;
    ssize_t r = write(stopFd_, &one, sizeof one);
    (void)r;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }
}

ReceiverSim::~ReceiverSim() {
  Stop();
  if (fd_ >= 0) close(fd_);
  if (ptySlave_ >= 0) close(ptySlave_);
  close(stopFd_);
}

// The caller gets the program's end and the simulator keeps the other as fd_. On failure it
// returns -1 and no thread is started.
int ReceiverSim::ServeSocketPair() {
  int programFd = -1, peerFd = -1;
  if (!plat::devices::MakeSocketPair(programFd, peerFd)) return -1;
  Start(peerFd, false);
  return programFd;
}

std::unique_ptr<plat::devices::ByteStream> ReceiverSim::ServeStream() {
  int fd = ServeSocketPair();
  if (fd < 0) return nullptr;
  return std::make_unique<plat::devices::FdStream>(fd);
}

// Returns an empty path, with no thread started, when the terminal cannot be created or unlocked.
std::string ReceiverSim::ServePty() {
  int m = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m < 0 || grantpt(m) != 0 || unlockpt(m) != 0) {
    if (m >= 0) close(m);
    return {};
  }
  std::string path = ptsname(m);
  ptySlave_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  termios t{};
  if (ptySlave_ >= 0 && tcgetattr(ptySlave_, &t) == 0) {
    // Raw mode stops the terminal from echoing or translating bytes, which would spoil a
    // transcript compared byte for byte. The speed set here is what Baud() reports until the
    // program sets its own.
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    tcsetattr(ptySlave_, TCSANOW, &t);
  }
  // Without this a full terminal would block the writer inside write(); now it gets EAGAIN, and
  // WriteOut can limit the wait.
  fcntl(m, F_SETFL, fcntl(m, F_GETFL) | O_NONBLOCK);
  Start(m, true);
  return path;
}

void ReceiverSim::Start(int fd, bool pty) {
  // Both fields are set before the thread exists, so Run can read them without the lock.
  fd_ = fd;
  pty_ = pty;
  thread_ = plat::StartThread([this]() {
    Run();
    return DWORD{0};
  });
}

void ReceiverSim::Hangup() {
  std::lock_guard<std::mutex> g(lock_);
  if (fd_ >= 0) shutdown(fd_, SHUT_RDWR);
}

ReceiverSim& ReceiverSim::Answer(const std::string& line, const std::string& reply) {
  return AnswerSequence(line, {reply});
}

ReceiverSim& ReceiverSim::AnswerSequence(const std::string& line, std::vector<std::string> replies) {
  std::lock_guard<std::mutex> g(lock_);
  // An exact rule for the same line is replaced where it stands, so it keeps its place in the
  // search order and its replies start again from the first.
  for (auto& r : rules_)
    if (r.kind == Rule::Exact && r.match == line) {
      r.replies = std::move(replies);
      r.used = 0;
      return *this;
    }
  rules_.push_back(Rule{Rule::Exact, line, std::move(replies)});
  return *this;
}

ReceiverSim& ReceiverSim::AnswerPrefix(const std::string& prefix, const std::string& reply) {
  std::lock_guard<std::mutex> g(lock_);
  rules_.push_back(Rule{Rule::Prefix, prefix, {reply}});
  return *this;
}

ReceiverSim& ReceiverSim::DefaultAnswer(const std::string& reply) {
  std::lock_guard<std::mutex> g(lock_);
  defaultAnswer_ = reply;
  return *this;
}

ReceiverSim& ReceiverSim::OnLine(LineHandler handler) {
  std::lock_guard<std::mutex> g(lock_);
  handlers_.push_back(std::move(handler));
  return *this;
}

void ReceiverSim::SetRawHandler(RawHandler handler) {
  std::lock_guard<std::mutex> g(lock_);
  raw_ = std::move(handler);
}

void ReceiverSim::SetSilent(bool silent) {
  std::lock_guard<std::mutex> g(lock_);
  silent_ = silent;
}

void ReceiverSim::OnlyAtBaud(int baud) {
  std::lock_guard<std::mutex> g(lock_);
  onlyBaud_ = baud;
}

void ReceiverSim::Send(const std::string& bytes) { WriteOut(bytes); }

void ReceiverSim::Every(DWORD periodMs, std::function<std::string()> producer) {
  {
    std::lock_guard<std::mutex> g(lock_);
    periodic_.push_back(Periodic{periodMs, plat::NowMs() + periodMs, std::move(producer)});
  }
  // Run may be asleep with no timeout, or with one longer than the new period.
  std::uint64_t one = 1;  // wake the thread so it takes the new period into account
  ssize_t r = write(stopFd_, &one, sizeof one);
  (void)r;
}

void ReceiverSim::StopPeriodic() {
  std::lock_guard<std::mutex> g(lock_);
  periodic_.clear();
}

plat::testing::Lines ReceiverSim::Lines() const {
  std::lock_guard<std::mutex> g(lock_);
  return lines_;
}

std::string ReceiverSim::Received() const {
  std::lock_guard<std::mutex> g(lock_);
  return received_;
}

std::string ReceiverSim::SentBytes() const {
  std::lock_guard<std::mutex> g(lock_);
  return sent_;
}

int ReceiverSim::Count(const std::string& line) const {
  std::lock_guard<std::mutex> g(lock_);
  int n = 0;
  for (const auto& l : lines_) n += l == line;
  return n;
}

void ReceiverSim::ClearTranscript() {
  std::lock_guard<std::mutex> g(lock_);
  // A half-received line in partial_ survives, as do the rules' reply counts, so a line begun
  // before the call still completes afterwards.
  lines_.clear();
  received_.clear();
  sent_.clear();
}

int ReceiverSim::Baud() const {
  // Takes no lock, because Run and HandleBytes call it while holding the mutex, which is not
  // recursive.
  if (!pty_ || fd_ < 0) return 0;
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return 0;
  speed_t sp = cfgetospeed(&t);
  for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600})
    if (plat::devices::BaudConstant(b) == sp) return b;
  return 0;
}

std::string ReceiverSim::StatusLine(const std::vector<std::string>& fields) {
  std::string s = "STATUS";
  for (const auto& f : fields) s += "," + f;
  return s + "\r\n";
}

void ReceiverSim::WriteOut(const std::string& bytes) {
  if (bytes.empty()) return;
  int fd;
  {
    std::lock_guard<std::mutex> g(lock_);
    sent_ += bytes;
    fd = fd_;
  }
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t r = write(fd, bytes.data() + done, bytes.size() - done);
    if (r > 0) {
      done += static_cast<std::size_t>(r);
    } else if (r < 0 && errno == EINTR) {
      continue;
    } else if (r < 0 && errno == EAGAIN) {
      // The reader has not made room; after a second without any, the rest of the bytes is dropped
      // so that the thread cannot hang here.
      if (plat::WaitForFd(fd, POLLOUT, 1000) <= 0) return;
    } else {
      return;
    }
  }
}

void ReceiverSim::Run() {
  char buf[4096];
  for (;;) {
    DWORD timeout = INFINITE;
    {
      std::lock_guard<std::mutex> g(lock_);
      std::uint64_t now = plat::NowMs();
      for (const auto& p : periodic_) {
        std::uint64_t left = p.next > now ? p.next - now : 0;
        // The nearest period sets the sleep: at 1000, periods due at 1250 and 1100 give 250 and
        // then 100. An overdue one gives 0, so the poll returns at once.
        if (left < timeout) timeout = static_cast<DWORD>(left);
      }
    }
    pollfd p[2] = {{fd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    int r = plat::PollFds(p, 2, timeout);
    if (r < 0 || stopping_) return;
    if (p[1].revents & POLLIN) {
      std::uint64_t v;
      // Reading resets the event counter; left set, it would make each later poll return
      // immediately.
      ssize_t d = read(stopFd_, &v, sizeof v);
      (void)d;
    }
    if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      ssize_t n = read(fd_, buf, sizeof buf);
      if (n > 0) {
        HandleBytes(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        // The program closed its end; wait to be stopped.
        while (!stopping_) {
          pollfd s{stopFd_, POLLIN, 0};
          if (plat::PollFds(&s, 1, INFINITE) < 0) return;
          std::uint64_t v;
          ssize_t d = read(stopFd_, &v, sizeof v);
          (void)d;
        }
        return;
      }
    }
    // Periodic output that has fallen due; producers run without the lock,
    // so they may use the simulator themselves.
    std::vector<std::function<std::string()>> due;
    {
      std::lock_guard<std::mutex> g(lock_);
      std::uint64_t now = plat::NowMs();
      bool wrongBaud = onlyBaud_ != 0 && Baud() != onlyBaud_;
      for (auto& per : periodic_) {
        if (per.next > now) continue;
        // Counted from now, not from the missed time, so late output is not made up in a burst: a
        // 1000 ms period due at 5000 but handled at 5300 is next due at 6300. It also advances
        // while silent or at the wrong speed.
        per.next = now + per.period;
        if (!silent_ && !wrongBaud) due.push_back(per.producer);
      }
    }
    for (auto& produce : due) WriteOut(produce());
  }
}

void ReceiverSim::HandleBytes(const char* data, std::size_t n) {
  {
    std::lock_guard<std::mutex> g(lock_);
    received_.append(data, n);
    if (onlyBaud_ != 0 && Baud() != onlyBaud_) return;  // noise at the wrong speed: nothing to understand
  }
  std::size_t i = 0;
  while (i < n) {
    RawHandler raw;
    std::string line;
    {
      std::lock_guard<std::mutex> g(lock_);
      // Looked up again for each byte, since a line handler may switch to raw mode in the middle
      // of a buffer. With "A\r\nxy", a handler that does so on the first line leaves "xy" for the
      // raw handler.
      raw = raw_;
      if (raw) {
        // Data mode: the transcript still shows the lines, the handler gets
        // the bytes as they came.
        for (std::size_t k = i; k < n; ++k) {
          partial_.push_back(data[k]);
          if (data[k] == '\n') {
            lines_.push_back(partial_);
            partial_.clear();
          }
        }
      } else {
        partial_.push_back(data[i]);
        if (data[i] == '\n') {
          line.swap(partial_);
          lines_.push_back(line);
        }
      }
    }
    if (raw) {
      raw(std::string(data + i, n - i), *this);
      return;
    }
    ++i;
    if (!line.empty()) HandleLine(line);
  }
}

void ReceiverSim::HandleLine(const std::string& line) {
  std::vector<LineHandler> handlers;
  {
    std::lock_guard<std::mutex> g(lock_);
    if (silent_) return;
    // Copied so that handlers run without the lock and can call Send() or change the script
    // themselves.
    handlers = handlers_;
  }
  for (auto& h : handlers)
    if (h(line, *this)) return;
  if (line == "\r\n" || line == "\n") return;
  std::string reply;
  {
    std::lock_guard<std::mutex> g(lock_);
    bool matched = false;
    // The first matching rule in order of addition wins, so a prefix rule added early hides a
    // later exact one. Rules with no replies are passed over.
    for (auto& r : rules_) {
      bool hit = r.kind == Rule::Exact ? line == r.match : line.compare(0, r.match.size(), r.match) == 0;
      if (!hit || r.replies.empty()) continue;
      // With two replies, used = 0, 1, 2 picks index 0, 1, 1.
      reply = r.replies[std::min(r.used, r.replies.size() - 1)];
      ++r.used;
      matched = true;
      break;
    }
    if (!matched) reply = defaultAnswer_;
  }
  WriteOut(reply);
}

}  // namespace plat::testing
