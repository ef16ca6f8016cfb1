/*
 * Drives a serial device through a non-blocking descriptor. Open must succeed before the line
 * settings and transfers can work, and each of those takes one copy of the atomic fd_ and refuses
 * a negative one. Read and Write try the system call first and sleep in WaitForFd only when no
 * byte can move. Read copies the time-outs under their mutex as it starts, so a change made
 * meanwhile applies from the next read.
 */
#include "platform/devices/serial_port.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/iowait.h"
#include "platform/devices/serial_names.h"

namespace plat::devices {

// The result 0 marks a rate outside the table; SetLine and SetBaud refuse it before touching the
// port.
unsigned BaudConstant(int baud) {
  switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return 0;
  }
}

bool SerialPort::Open(std::string_view name) {
  Close();
  // A leading slash marks a device path, which bypasses the port table.
  std::string path = name.starts_with("/") ? std::string(name) : SerialDevicePath(name);
  if (path.empty()) return false;
  // O_NOCTTY keeps the port from becoming the controlling terminal. O_NONBLOCK keeps the open from
  // waiting for a carrier, and Read and Write depend on it to keep their own time.
  int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  // Not shared: a second opener of the same device is refused.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || (isatty(fd) && ioctl(fd, TIOCEXCL) != 0 && errno != ENOTTY)) {
    close(fd);
    return false;
  }
  termios t{};
  if (tcgetattr(fd, &t) == 0) {
    // Raw mode turns off echo, line editing and newline translation, so binary data passes
    // unchanged. CLOCAL then ignores the modem status lines and CREAD enables the receiver.
    cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
    baud_ = 0;
    // termios reports a speed constant, not a rate, so the table is searched backwards. A speed
    // outside the list leaves baud_ at 0.
    speed_t sp = cfgetispeed(&t);
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 460800, 921600})
      if (BaudConstant(b) == sp) baud_ = b;
  }
  fd_ = fd;
  return true;
}

void SerialPort::Close() {
  // The exchange hands the descriptor to one caller only, so a repeated Close finds -1 and does
  // not close a number the system may have reused.
  int fd = fd_.exchange(-1);
  if (fd >= 0) close(fd);
}

bool SerialPort::SetLine(const SerialLine& line) {
  int fd = fd_;
  unsigned sp = BaudConstant(line.baud);
  if (fd < 0 || sp == 0) return false;
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  cfmakeraw(&t);
  // The old bits must go before new ones are set: cfmakeraw has just chosen CS8, and CS7 combined
  // with it would still read as eight bits.
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD;
  switch (line.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
  }
  // PARENB alone means even parity; PARODD turns it to odd.
  if (line.parity != Parity::None) t.c_cflag |= PARENB | (line.parity == Parity::Odd ? PARODD : 0);
  if (line.stopBits == StopBits::Two) t.c_cflag |= CSTOPB;
  if (line.rtsCtsFlow) t.c_cflag |= CRTSCTS;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY | INPCK);
  if (line.xonXoff) t.c_iflag |= IXON | IXOFF;
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  cfsetispeed(&t, sp);
  cfsetospeed(&t, sp);
  if (tcsetattr(fd, TCSANOW, &t) != 0) return false;
  baud_ = line.baud;
  return true;
}

bool SerialPort::SetBaud(int baud) {
  int fd = fd_;
  unsigned sp = BaudConstant(baud);
  if (fd < 0 || sp == 0) return false;
  termios t{};
  if (tcgetattr(fd, &t) != 0) return false;
  cfsetispeed(&t, sp);
  cfsetospeed(&t, sp);
  if (tcsetattr(fd, TCSANOW, &t) != 0) return false;
  baud_ = baud;
  return true;
}

// TIOCMBIS and TIOCMBIC change just the bit given, so switching DTR leaves RTS as it was.
static bool SetModemBit(int fd, int bit, bool on) {
  if (fd < 0) return false;
  int r = ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bit);
  // A pseudo-terminal has no modem lines; that is not an error of ours.
  return r == 0 || errno == ENOTTY || errno == EINVAL;
}

bool SerialPort::SetDtr(bool on) { return SetModemBit(fd_, TIOCM_DTR, on); }
bool SerialPort::SetRts(bool on) { return SetModemBit(fd_, TIOCM_RTS, on); }

void SerialPort::SetTimeouts(const SerialTimeouts& t) {
  std::lock_guard<std::mutex> lock(timeoutsLock_);
  timeouts_ = t;
}

bool SerialPort::Read(void* buf, DWORD n, DWORD* got) {
  if (got) *got = 0;
  int fd = fd_;
  if (fd < 0 || !buf) return false;
  if (n == 0) return true;
  SerialTimeouts t;
  {
    std::lock_guard<std::mutex> lock(timeoutsLock_);
    t = timeouts_;
  }
  // Polling mode needs both totals at 0; with either one set, the read waits for that total
  // instead.
  bool atOnce = t.readInterval == kReadAtOnce && t.readTotalMultiplier == 0 && t.readTotalConstant == 0;
  // Widened to 64 bits before multiplying, so a large request cannot wrap. A multiplier of 10, a
  // constant of 100 and 20 bytes give 300 ms. A sum of 0 means no total limit, not an immediate
  // end.
  std::uint64_t total = std::uint64_t{t.readTotalMultiplier} * n + t.readTotalConstant;
  bool hasTotal = total > 0;
  std::uint64_t deadline = plat::NowMs() + total;
  bool hasInterval = t.readInterval != 0 && t.readInterval != kReadAtOnce;
  char* p = static_cast<char*>(buf);
  DWORD done = 0;
  while (done < n) {
    ssize_t r = read(fd, p + done, n - done);
    if (r > 0) {
      done += static_cast<DWORD>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    // An empty port may answer 0 instead of EAGAIN because VMIN and VTIME are 0. Both mean that
    // nothing waits yet, so both go on to the wait below.
    if (r < 0 && errno != EAGAIN) {
      if (got) *got = done;
      return false;
    }
    if (atOnce) break;
    // Nothing waits: sleep on the descriptor until the nearer limit.
    DWORD wait = INFINITE;
    if (hasTotal) {
      std::uint64_t now = plat::NowMs();
      // Running out of time is a success: the read returns true with the bytes collected so far.
      if (now >= deadline) break;
      wait = static_cast<DWORD>(deadline - now);
    }
    // The gap limit starts after the first byte, so the first may take the whole total. With a gap
    // of 50 ms and 200 ms left the wait is 50; with 20 ms left it is 20.
    if (hasInterval && done > 0 && (wait == INFINITE || t.readInterval < wait)) wait = t.readInterval;
    int w = WaitForFd(fd, POLLIN, wait);
    if (w < 0) {
      if (got) *got = done;
      return false;
    }
    // A wait that ended without data is checked against both limits. If neither applies, the loop
    // tries again.
    if (w == 0) {
      if (hasTotal && plat::NowMs() >= deadline) break;
      if (hasInterval && done > 0) break;
    }
  }
  if (got) *got = done;
  return true;
}

bool SerialPort::Write(const void* data, DWORD n, DWORD* written) {
  if (written) *written = 0;
  int fd = fd_;
  if (fd < 0) return false;
  const char* p = static_cast<const char*>(data);
  DWORD done = 0;
  while (done < n) {
    ssize_t r = write(fd, p + done, n - done);
    if (r > 0) {
      done += static_cast<DWORD>(r);
      continue;
    }
    if (r < 0 && errno == EINTR) continue;
    if (r < 0 && errno == EAGAIN) {
      // The output buffer is full. Each such wait may last 5000 ms and starts afresh after
      // progress, so this bounds a stall and not the whole write. Giving up returns false, with
      // the bytes already accepted in *written.
      if (WaitForFd(fd, POLLOUT, 5000) <= 0) break;
      continue;
    }
    break;
  }
  if (written) *written = done;
  return done == n;
}

bool SerialPort::Purge(bool input, bool output) {
  int fd = fd_;
  if (fd < 0) return false;
  int which = input && output ? TCIOFLUSH : (input ? TCIFLUSH : TCOFLUSH);
  // Without this test, a call with both flags false would flush the output, since the choice above
  // falls through to TCOFLUSH.
  if (!input && !output) return true;
  return tcflush(fd, which) == 0;
}

int SerialPort::Waiting() const {
  int fd = fd_;
  int n = 0;
  if (fd < 0) return -1;
  // A terminal hands bytes on to its reader lazily; a poll settles them first.
  pollfd p{fd, POLLIN, 0};
  poll(&p, 1, 0);
  if (ioctl(fd, FIONREAD, &n) != 0) return -1;
  return n;
}

}  // namespace plat::devices
