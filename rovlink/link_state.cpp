#include "rovlink/link_state.h"

namespace rovlink {

Library& Lib() {
  static Library lib;
  return lib;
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
