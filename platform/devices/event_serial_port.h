#pragma once
// The event-driven serial port the device drivers use: open, set up, read
// without blocking, and a listener thread that hands every chunk received
// to a callback until the port is closed.
#include <functional>
#include <string_view>

#include "platform/core/sync.h"
#include "platform/devices/serial_port.h"

namespace plat::devices {

class EventSerialPort {
 public:
  using ReceiveHandler = std::function<void(const char* data, std::size_t n)>;

  EventSerialPort() = default;
  ~EventSerialPort() { Close(); }
  EventSerialPort(const EventSerialPort&) = delete;
  EventSerialPort& operator=(const EventSerialPort&) = delete;

  bool Open(std::string_view name);
  bool Setup(int baud, int dataBits = 8, Parity parity = Parity::None, StopBits stopBits = StopBits::One);
  bool SetupHandshaking(bool rtsCts, bool xonXoff);
  // Reads return at once with what waits (the default after Open).
  void SetNonBlocking();
  // Reads wait up to timeoutMs for the bytes asked for.
  void SetBlocking(DWORD timeoutMs);
  bool Read(void* buf, DWORD n, DWORD* got) { return port_.Read(buf, n, got); }
  bool Write(const void* data, DWORD n, DWORD* written = nullptr) { return port_.Write(data, n, written); }
  bool Write(std::string_view text) { return port_.Write(text.data(), static_cast<DWORD>(text.size()), nullptr); }
  bool Purge() { return port_.Purge(true, true); }
  bool IsOpen() const { return port_.IsOpen(); }
  // Stops the listener first.
  void Close();

  // Starts the listener thread; false when the port is closed or one runs.
  bool StartListener(ReceiveHandler onReceive);
  // Ends the listener and waits for it (never from inside the callback).
  void StopListener();
  bool Listening() const { return listener_.Running(); }

  SerialPort& port() { return port_; }

 private:
  SerialPort port_;
  SerialLine line_;  // the line as last set up, so handshaking keeps the rest
  plat::Worker listener_;
  int stopFd_ = -1;
};

}  // namespace plat::devices
