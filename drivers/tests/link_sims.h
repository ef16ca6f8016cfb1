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

namespace prueba {

class EnlacesSimulados {
 public:
  static constexpr std::uint64_t kDireccionBase = 0xB1, kDireccionMovil = 0xB2;

  explicit EnlacesSimulados(const plat::testing::TempRoot& root)
      : bt_(std::make_shared<plat::testing::FakeBluetooth>()) {
    base.DefaultAnswer("<OK\r\n");
    movil.DefaultAnswer("<OK\r\n");
    // Each receiver serves one connection.
    bt_->SetConnector([this](std::uint64_t a) -> std::unique_ptr<plat::devices::ByteStream> {
      if (a == kDireccionBase && !baseServida_.exchange(true)) return base.ServeStream();
      if (a == kDireccionMovil && !movilServida_.exchange(true)) return movil.ServeStream();
      return nullptr;
    });
    plat::devices::SetBluetoothBackend(bt_);
    root.Write("\\btaddrs", Le(kDireccionBase, 8) + Le(kDireccionMovil, 8) + Le(0, 4) + Le(0, 4) + Nombre("BASE") +
                                Nombre("ROVER"));
  }
  ~EnlacesSimulados() { plat::devices::SetBluetoothBackend(nullptr); }

  plat::testing::ReceiverSim base, movil;

 private:
  static std::string Le(std::uint64_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  }
  // The stored name: 12 UTF-16 units.
  static std::string Nombre(const std::string& n) {
    std::string s;
    for (std::size_t i = 0; i < 12; ++i) s += Le(i < n.size() ? static_cast<unsigned char>(n[i]) : 0, 2);
    return s;
  }
  std::shared_ptr<plat::testing::FakeBluetooth> bt_;
  std::atomic<bool> baseServida_{false}, movilServida_{false};
};

// The virtual clock for the whole of a test.
struct RelojVirtual {
  RelojVirtual() { plat::EnableVirtualClock(true); }
  ~RelojVirtual() { plat::EnableVirtualClock(false); }
};

}  // namespace prueba
