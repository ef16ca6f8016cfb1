#pragma once
// A serial port over termios, with the handheld's read time-out rules: a
// read returns when it has all the bytes asked for or when its total time
// (multiplier x bytes + constant) or the gap between bytes runs out, timed
// on the platform clock.
#include <atomic>
#include <mutex>
#include <string_view>

#include "platform/core/types.h"

namespace plat::devices {

enum class Parity { None, Odd, Even };
enum class StopBits { One, Two };

struct SerialTimeouts {
  DWORD readInterval = 0;         // ms allowed between two bytes; 0 none
  DWORD readTotalMultiplier = 0;  // ms per byte asked for
  DWORD readTotalConstant = 0;    // ms added to the total
  DWORD writeTotalMultiplier = 0;
  DWORD writeTotalConstant = 0;
};
// readInterval = kReadAtOnce with both totals 0: a read takes what waits and
// returns at once.
inline constexpr DWORD kReadAtOnce = 0xFFFFFFFFu;

struct SerialLine {
  int baud = 9600;
  int dataBits = 8;
  Parity parity = Parity::None;
  StopBits stopBits = StopBits::One;
  bool rtsCtsFlow = false;
  bool xonXoff = false;
};

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort() { Close(); }
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens "COM<n>:" (through the port table) or a device path, exclusive,
  // in raw mode. False when it cannot be opened.
  bool Open(std::string_view name);
  void Close();
  bool IsOpen() const { return fd_.load() >= 0; }

  bool SetLine(const SerialLine& line);
  // Changes the speed of an open port in place (nothing else changes).
  bool SetBaud(int baud);
  int Baud() const { return baud_; }
  bool SetDtr(bool on);
  bool SetRts(bool on);
  void SetTimeouts(const SerialTimeouts& t);

  // False on an error or a closed port; *got holds the bytes read (0 when
  // the time ran out first).
  bool Read(void* buf, DWORD n, DWORD* got);
  bool Write(const void* data, DWORD n, DWORD* written);
  // Drops what waits to be read and/or written.
  bool Purge(bool input, bool output);
  // Bytes waiting to be read, -1 on error.
  int Waiting() const;
  int fd() const { return fd_.load(); }

 private:
  std::atomic<int> fd_{-1};
  int baud_ = 0;
  std::mutex timeoutsLock_;
  SerialTimeouts timeouts_;
};

// Termios speed constant for a baud rate; 0 when there is none.
unsigned BaudConstant(int baud);

}  // namespace plat::devices
