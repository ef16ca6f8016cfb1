#pragma once
// A Bluetooth back end for tests: connections come from a test's factory
// (usually a scripted receiver's socket pair), radio mode changes are
// recorded. Install it with plat::devices::SetBluetoothBackend.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/devices/bluetooth.h"

namespace plat::testing {

class FakeBluetooth : public plat::devices::BluetoothBackend {
 public:
  using Connector = std::function<std::unique_ptr<plat::devices::ByteStream>(std::uint64_t address)>;

  // Null from the connector (or no connector) is a failed connect.
  void SetConnector(Connector c);
  void SetDevices(std::vector<plat::devices::BtDevice> devices);

  std::unique_ptr<plat::devices::ByteStream> Connect(std::uint64_t address, std::uint16_t serviceClass, int channel,
                                                     int receiveBuffer) override;
  bool SetRadioMode(plat::devices::RadioMode mode) override;
  bool GetRadioMode(plat::devices::RadioMode& mode) override;
  bool Inquiry(int max, std::vector<plat::devices::BtDevice>& found) override;

  int Connects() const { return connects_.load(); }
  std::vector<plat::devices::RadioMode> ModeChanges() const;
  void ClearModeChanges();

 private:
  mutable std::mutex lock_;
  Connector connector_;
  std::vector<plat::devices::BtDevice> devices_;
  std::vector<plat::devices::RadioMode> modes_;
  plat::devices::RadioMode mode_ = plat::devices::RadioMode::Connectable;
  std::atomic<int> connects_{0};
};

}  // namespace plat::testing
