#pragma once
// The two receiver links (base and rover) and the library-wide values they
// share. Every value other threads look at is atomic; the reading side's
// buffers belong to the link's reader thread alone.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/devices/byte_stream.h"
#include "platform/devices/serial_port.h"

namespace plat {
class Worker;
}

namespace rovlink {

enum Role : int { kBase = 0, kRover = 1 };

// Link states (the values of checkBaseStatus / checkRoverStatus).
enum LinkState : int {
  kNoReceiver = 0,
  kBtToConnect = 1,
  kBtReady = 2,
  kCommError = 3,
  kCableReady = 4,
  kCableToInit = 5,
};

inline constexpr int kStatusFields = 25;
inline constexpr int kStatusFieldChars = 24;
inline constexpr int kReadChunk = 500;     // most bytes one read takes from the link
inline constexpr int kLineBuffer = 500;    // a STATUS line and its completion
inline constexpr int kQueueSize = 1100;    // what a read could not hand over yet

// The fields of the receiver's last STATUS line.
struct StatusValues {
  std::atomic<double> f0{0}, f1{0};
  std::atomic<int> field[kStatusFields] = {};
};

struct ReceiverLink {
  std::atomic<int> state{kNoReceiver};
  std::atomic<int> cable{0};
  std::atomic<std::uint64_t> address{0};
  std::atomic<int> protocolMarker{0};
  std::atomic<int> receiverKind{-1};
  std::atomic<int> busy{0};
  std::atomic<int> quiet{0};
  std::atomic<int> reading{0};  // rover: a read of the external link is under way
  StatusValues status;

  // Device name: 11 UTF-16 units and the terminator.
  std::mutex nameLock;
  char16_t name[12] = {};

  // The RFCOMM stream while on Bluetooth. Readers take a copy of the
  // pointer, so closing it never frees what another thread is using.
  std::shared_ptr<plat::devices::ByteStream> Stream();
  void SetStream(std::shared_ptr<plat::devices::ByteStream> s);
  void CloseStream();

  // Reading side (the link's reader thread only).
  char queue[kQueueSize] = {};
  int queueLen = 0;
  std::int64_t lastReadSecs = 0;
  int matchLfS = 0, matchStatus = 0;

 private:
  std::mutex streamLock_;
  std::shared_ptr<plat::devices::ByteStream> stream_;
};

struct Library {
  ReceiverLink links[2];
  std::atomic<int> useInternal{0}, internalPort{1}, internalBaudIndex{0};
  std::atomic<int> externalReceivers{0}, internalConfigured{0}, internalPortReady{0};
  std::atomic<int> externalRoverReading{0}, internalReading{0};
  std::atomic<int> selectedRole{0}, dialogOpen{0}, dialogRole{0}, supervisorPause{0};
  std::atomic<int> supervisorInTurn{0};  // the supervisor is serving the links
  std::atomic<int> stopping{0};          // the library is unloading: every wait ends
  std::atomic<HANDLE> stopEvent{nullptr};  // set while unloading
  // The handheld's one serial port, shared by whichever link is on cable.
  plat::devices::SerialPort serial;
};

Library& Lib();
// Waits end early when the library unloads and, on a screen's worker
// thread, when its screen asks the worker to stop (so closing a screen
// never waits for a receiver that does not answer).
void SetThreadWorker(const plat::Worker* worker);
bool WaitsCancelled();
// A pause that ends early as above; false then.
bool Pause(unsigned ms);
inline ReceiverLink& Link(Role r) { return Lib().links[r]; }
inline const char* RoleName(Role r) { return r == kBase ? "B" : "R"; }

}  // namespace rovlink
