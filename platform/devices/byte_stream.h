#pragma once
// A connected byte stream (an RFCOMM socket, a socket pair in tests): the
// one interface the receiver links use, whatever carries the bytes.
#include <atomic>
#include <memory>

#include "platform/core/types.h"

namespace plat::devices {

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  // Bytes sent (all of them), or -1 on error.
  virtual int Send(const void* data, int n) = 0;
  // Bytes received (at most n, never blocks when Waiting() > 0); 0 when the
  // peer closed, -1 on error.
  virtual int Receive(void* buf, int n) = 0;
  // Bytes waiting to be received, -1 when the stream is broken or closed.
  virtual int Waiting() = 0;
  // 1 readable (data or end), 0 time-out, -1 error; on the platform clock.
  virtual int WaitReadable(DWORD timeoutMs) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
};

// A stream over a connected socket descriptor, which it owns. Close() may
// come from another thread while one waits: it shuts the socket down (the
// waiter wakes and sees an error) and the descriptor itself is released only
// with the object, so its number is never reused under a waiting thread.
class FdStream : public ByteStream {
 public:
  explicit FdStream(int fd) : fd_(fd) {}
  ~FdStream() override;
  FdStream(const FdStream&) = delete;
  FdStream& operator=(const FdStream&) = delete;

  int Send(const void* data, int n) override;
  int Receive(void* buf, int n) override;
  int Waiting() override;
  int WaitReadable(DWORD timeoutMs) override;
  void Close() override;
  bool IsOpen() const override { return fd_ >= 0 && !closed_; }
  int fd() const { return fd_; }

 private:
  const int fd_;
  std::atomic<bool> closed_{false};
};

// A connected pair of local stream sockets: first for the program, second
// for the peer (a simulated receiver in tests). False when none could be made.
bool MakeSocketPair(int& programFd, int& peerFd);

}  // namespace plat::devices
