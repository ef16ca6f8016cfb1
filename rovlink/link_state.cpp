#include "rovlink/link_state.h"

#include "platform/core/clock.h"
#include "platform/core/sync.h"

namespace rovlink {

Library& Lib() {
  static Library lib;
  return lib;
}

namespace {
thread_local const plat::Worker* tWorker = nullptr;
}

void SetThreadWorker(const plat::Worker* worker) { tWorker = worker; }

bool WaitsCancelled() { return Lib().stopping.load() || (tWorker && tWorker->StopRequested()); }

bool Pause(unsigned ms) {
  Library& lib = Lib();
  if (WaitsCancelled()) return false;
  HANDLE stop = lib.stopEvent.load();
  // A worker's pause is cut into short slices so its stop is seen soon.
  const unsigned slice = tWorker ? 100u : ms;
  for (unsigned left = ms; left > 0;) {
    unsigned step = left < slice ? left : slice;
    if (!stop) Sleep(step);
    else if (WaitForSingleObject(stop, step) != WAIT_TIMEOUT) return false;
    left -= step;
    if (WaitsCancelled()) return false;
  }
  return true;
}

std::shared_ptr<plat::devices::ByteStream> ReceiverLink::Stream() {
  std::lock_guard<std::mutex> g(streamLock_);
  return stream_;
}

void ReceiverLink::SetStream(std::shared_ptr<plat::devices::ByteStream> s) {
  std::shared_ptr<plat::devices::ByteStream> old;
  {
    std::lock_guard<std::mutex> g(streamLock_);
    old = std::move(stream_);
    stream_ = std::move(s);
  }
  if (old) old->Close();
}

void ReceiverLink::CloseStream() { SetStream(nullptr); }

}  // namespace rovlink
