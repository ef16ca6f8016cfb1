#include "platform/core/iowait.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/scheduler.h"

using namespace plat::detail;

namespace {

int PollNow(pollfd* fds, int count) {
  for (int i = 0; i < count; ++i) fds[i].revents = 0;
  int r;
  do r = poll(fds, static_cast<nfds_t>(count), 0);
  while (r < 0 && errno == EINTR);
  return r;
}

int PollReal(pollfd* fds, int count, DWORD timeoutMs, bool pumping) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    int slice = -1;
    if (timeoutMs != INFINITE) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      slice = left.count() < 0 ? 0 : static_cast<int>(left.count());
    }
    // The UI thread keeps handling messages sent to it while it waits.
    if (pumping && (slice < 0 || slice > 2)) slice = 2;
    for (int i = 0; i < count; ++i) fds[i].revents = 0;
    int r = poll(fds, static_cast<nfds_t>(count), slice);
    if (r < 0 && errno == EINTR) continue;
    if (r != 0) return r;
    if (timeoutMs != INFINITE && std::chrono::steady_clock::now() >= deadline) return 0;
    if (pumping) plat::RunIdlePump();
  }
}

}  // namespace

namespace plat {

int PollFds(pollfd* fds, int count, DWORD timeoutMs) {
  if (count <= 0 || !fds) return -1;
  Scheduler& s = Sched();
  bool pumping;
  {
    std::lock_guard<std::mutex> lock(s.m);
    pumping = !tManaged && static_cast<bool>(s.idlePump);
  }
  if (!VirtualClockEnabled()) return PollReal(fds, count, timeoutMs, pumping);

  int r = PollNow(fds, count);
  if (r != 0 || timeoutMs == 0) return r;

  int efd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (efd < 0) return -1;
  Waiter w;
  w.wakeFd = efd;
  IoWait io{fds, count, &w};
  std::unique_lock<std::mutex> lock(s.m);
  w.deadline = timeoutMs == INFINITE ? UINT64_MAX : NowLocked(s) + timeoutMs;
  w.managed = tManaged;
  s.ioWaits.push_back(&io);
  if (w.deadline != UINT64_MAX) s.timed.push_back(&w);
  if (w.managed) {
    --s.runnable;
    s.quiet.notify_all();
    std::vector<pollfd> all(fds, fds + count);
    all.push_back(pollfd{efd, POLLIN, 0});
    while (!w.woken) {
      lock.unlock();
      for (auto& p : all) p.revents = 0;
      int pr = poll(all.data(), all.size(), -1);
      int err = errno;
      lock.lock();
      if (w.woken) break;
      if (pr < 0 && err != EINTR) {
        WakeLocked(s, &w, WAIT_FAILED);
        break;
      }
      bool ready = false;
      for (int i = 0; i < count; ++i) ready = ready || all[i].revents != 0;
      if (ready) WakeLocked(s, &w, WAIT_OBJECT_0);
    }
  } else {
    // A test thread waiting in virtual time moves the clock itself; the
    // clock's quiet check wakes it when a descriptor becomes ready.
    lock.unlock();
    DriveVirtual(&w);
    lock.lock();
  }
  s.ioWaits.remove(&io);
  DWORD result = w.result;
  lock.unlock();
  close(efd);
  if (result == WAIT_FAILED) return -1;
  return PollNow(fds, count);
}

int WaitForFd(int fd, short events, DWORD timeoutMs) {
  pollfd p{fd, events, 0};
  int r = PollFds(&p, 1, timeoutMs);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

}  // namespace plat
