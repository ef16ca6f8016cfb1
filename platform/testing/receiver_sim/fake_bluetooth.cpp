/*
 * Stands in for a Bluetooth radio by passing connects to a stored connector and keeping devices
 * and radio modes in memory; lock_ guards all of it except the atomic connect counter.
 */
#include "platform/testing/receiver_sim/fake_bluetooth.h"

namespace plat::testing {

void FakeBluetooth::SetConnector(Connector c) {
  std::lock_guard<std::mutex> g(lock_);
  connector_ = std::move(c);
}

void FakeBluetooth::SetDevices(std::vector<plat::devices::BtDevice> devices) {
  std::lock_guard<std::mutex> g(lock_);
  devices_ = std::move(devices);
}

std::unique_ptr<plat::devices::ByteStream> FakeBluetooth::Connect(std::uint64_t address, std::uint16_t, int, int) {
  ++connects_;
  Connector c;
  {
    std::lock_guard<std::mutex> g(lock_);
    // Copied so that the call below runs without lock_; a connector may then use this object
    // without deadlock. Failed connects are counted too.
    c = connector_;
  }
  return c ? c(address) : nullptr;
}

bool FakeBluetooth::SetRadioMode(plat::devices::RadioMode mode) {
  std::lock_guard<std::mutex> g(lock_);
  modes_.push_back(mode);
  mode_ = mode;
  return true;
}

bool FakeBluetooth::GetRadioMode(plat::devices::RadioMode& mode) {
  std::lock_guard<std::mutex> g(lock_);
  mode = mode_;
  return true;
}

bool FakeBluetooth::Inquiry(int max, std::vector<plat::devices::BtDevice>& found) {
  std::lock_guard<std::mutex> g(lock_);
  // With three devices and max 2, the first two replace whatever found held.
  found.assign(devices_.begin(), devices_.begin() + std::min<std::size_t>(devices_.size(), static_cast<std::size_t>(max)));
  return true;
}

std::vector<plat::devices::RadioMode> FakeBluetooth::ModeChanges() const {
  std::lock_guard<std::mutex> g(lock_);
  return modes_;
}

void FakeBluetooth::ClearModeChanges() {
  std::lock_guard<std::mutex> g(lock_);
  modes_.clear();
}

}  // namespace plat::testing
