/*
 * Moves bytes over a connected socket, retrying sends and receives that a signal interrupts and
 * turning failures into -1. Every transfer or wait first checks IsOpen(), so once Close() has set
 * closed_ it fails without touching the descriptor. Close() shuts the socket down, and the
 * destructor releases the number.
 */
#include "platform/devices/byte_stream.h"

#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/iowait.h"

namespace plat::devices {

int FdStream::Send(const void* data, int n) {
  if (!IsOpen() || n < 0) return -1;
  const char* p = static_cast<const char*>(data);
  int sent = 0;
  while (sent < n) {
    // MSG_NOSIGNAL turns a vanished peer into an EPIPE error; without it SIGPIPE could end the
    // process.
    ssize_t r = send(fd_, p + sent, static_cast<size_t>(n - sent), MSG_NOSIGNAL);
    if (r < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        // A full socket buffer is waited out for up to 5000 ms at a time, not 5000 ms for the
        // whole send.
        if (WaitForFd(fd_, POLLOUT, 5000) <= 0) return -1;
        continue;
      }
      return -1;
    }
    sent += static_cast<int>(r);
  }
  return sent;
}

int FdStream::Receive(void* buf, int n) {
  if (!IsOpen() || n <= 0) return -1;
  for (;;) {
    ssize_t r = recv(fd_, buf, static_cast<size_t>(n), 0);
    if (r < 0 && errno == EINTR) continue;
    return r < 0 ? -1 : static_cast<int>(r);
  }
}

int FdStream::Waiting() {
  if (!IsOpen()) return -1;
  int n = 0;
  if (ioctl(fd_, FIONREAD, &n) < 0) return -1;
  if (n == 0) {
    // A peer that has gone shows as readable with nothing to read.
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) return -1;
  }
  return n;
}

int FdStream::WaitReadable(DWORD timeoutMs) {
  if (!IsOpen()) return -1;
  return WaitForFd(fd_, POLLIN, timeoutMs);
}

void FdStream::Close() {
  // The exchange lets one caller through, so shutdown runs once even when threads race.
  if (fd_ >= 0 && !closed_.exchange(true)) shutdown(fd_, SHUT_RDWR);
}

FdStream::~FdStream() {
  Close();
  if (fd_ >= 0) close(fd_);
}

bool MakeSocketPair(int& programFd, int& peerFd) {
  int sv[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return false;
  programFd = sv[0];
  peerFd = sv[1];
  return true;
}

}  // namespace plat::devices
