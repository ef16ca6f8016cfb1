#pragma once
// Bluetooth for the receiver links: RFCOMM stream sockets found through a
// service lookup, the radio's mode, and a device inquiry. A back end does the
// work: BlueZ by default; tests install one that hands out socket pairs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/devices/byte_stream.h"

namespace plat::devices {

// The Serial Port Profile service class 00001101-0000-1000-8000-00805F9B34FB.
inline constexpr std::uint16_t kSerialPortService = 0x1101;

enum class RadioMode { Off = 0, Connectable = 1, Discoverable = 2 };

struct BtDevice {
  std::uint64_t address = 0;
  std::string name;  // empty when the device gave none
};

class BluetoothBackend {
 public:
  virtual ~BluetoothBackend() = default;
  // Connects an RFCOMM stream to the device. channel 0 looks the channel up
  // from the device's service records for the 16-bit service class. The
  // link asks for authentication and encryption (medium security at least).
  // Null on failure.
  virtual std::unique_ptr<ByteStream> Connect(std::uint64_t address, std::uint16_t serviceClass, int channel,
                                              int receiveBuffer) = 0;
  virtual bool SetRadioMode(RadioMode mode) = 0;
  // False when the radio cannot be asked.
  virtual bool GetRadioMode(RadioMode& mode) = 0;
  // Devices in range, at most max; false when no inquiry could begin.
  virtual bool Inquiry(int max, std::vector<BtDevice>& found) = 0;
};

// The back end in use (BlueZ unless a test installed another).
BluetoothBackend& Bluetooth();
// Installs a back end; null restores BlueZ.
void SetBluetoothBackend(std::shared_ptr<BluetoothBackend> backend);
std::shared_ptr<BluetoothBackend> CurrentBluetoothBackend();

// "00:11:22:33:44:55" for 0x001122334455 and back (0 when malformed).
std::string FormatBtAddress(std::uint64_t address);
std::uint64_t ParseBtAddress(const std::string& text);

}  // namespace plat::devices
