#pragma once
// A base and a rover receiver on simulated Bluetooth links, stored as the
// receiver link library's devices so that its supervisor connects them when
// the driver starts; on the virtual clock.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/clock.h"
#include "platform/devices/bluetooth.h"
#include "platform/testing/receiver_sim/fake_bluetooth.h"
#include "platform/testing/receiver_sim/receiver_sim.h"
#include "platform/testing/temp_root.h"

namespace plat::testing {

class LinkedReceivers {
 public:
  static constexpr std::uint64_t kBaseAddress = 0xB1, kRoverAddress = 0xB2;

  explicit LinkedReceivers(const TempRoot& root)
      : bt_(std::make_shared<FakeBluetooth>()) {
    base.DefaultAnswer("<OK\r\n");
    rover.DefaultAnswer("<OK\r\n");
    // Each receiver serves one connection.
    bt_->SetConnector([this](std::uint64_t a) -> std::unique_ptr<plat::devices::ByteStream> {
      if (a == kBaseAddress && !baseServed_.exchange(true)) return base.ServeStream();
      if (a == kRoverAddress && !roverServed_.exchange(true)) return rover.ServeStream();
      return nullptr;
    });
    plat::devices::SetBluetoothBackend(bt_);
    root.Write("\\btaddrs", Le(kBaseAddress, 8) + Le(kRoverAddress, 8) + Le(0, 4) + Le(0, 4) + Name("BASE") +
                                Name("ROVER"));
  }
  ~LinkedReceivers() { plat::devices::SetBluetoothBackend(nullptr); }

  ReceiverSim base, rover;

 private:
  static std::string Le(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  }
  // The stored name: 12 UTF-16 units.
  static std::string Name(const std::string& n) {
    std::string s;
    for (std::size_t i = 0; i < 12; ++i) s += Le(i < n.size() ? static_cast<unsigned char>(n[i]) : 0, 2);
    return s;
  }
  std::shared_ptr<FakeBluetooth> bt_;
  std::atomic<bool> baseServed_{false}, roverServed_{false};
};

// The virtual clock for the whole of a test.
struct VirtualClockScope {
  VirtualClockScope() { plat::EnableVirtualClock(true); }
  ~VirtualClockScope() { plat::EnableVirtualClock(false); }
};

}  // namespace plat::testing
