#include "rovlink/link_state.h"

#include "platform/core/clock.h"
#include "platform/core/sync.h"

namespace rovlink {

Library& Lib() {
  static Library lib;
  return lib;
}

bool Pause(unsigned ms) {
  Library& lib = Lib();
  if (lib.stopping.load()) return false;
  HANDLE stop = lib.stopEvent.load();
  if (!stop) {
    Sleep(ms);
    return !lib.stopping.load();
  }
  return WaitForSingleObject(stop, ms) == WAIT_TIMEOUT && !lib.stopping.load();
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
