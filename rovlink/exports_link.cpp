// The state, read and command exports.
#include <cstring>

#include "rovlink/answer_waits.h"
#include "rovlink/command_codes.h"
#include "rovlink/link_io.h"
#include "rovlink/link_read.h"
#include "rovlink/link_state.h"
#include "rovlink/rovlink.h"

using namespace rovlink;

extern "C" {

void DllVersion(char* out) {
  if (!out) return;
  std::memset(out, 0, 10);
  std::memcpy(out, "2.0.387", 8);
}

int checkBaseStatus() { return Link(kBase).state.load(); }
int checkRoverStatus() { return Link(kRover).state.load(); }
int checkInternalGPS() { return Lib().useInternal.load(); }
void selectDevice(int role) { Lib().selectedRole = role == 1 ? 1 : 0; }

int BRead(char* buf, int len) { return ReadLink(kBase, buf, len); }

int RRead(char* buf, int len) {
  if (!buf || len <= 0) return 1;
  std::memset(buf, 0, static_cast<size_t>(len) + 1);
  Library& lib = Lib();
  ReceiverLink& rover = Link(kRover);
  if (lib.useInternal.load()) {
    if (lib.internalPortReady.load() == 1 && rover.state.load() == kCableReady) {
      lib.internalReading = 1;
      DWORD got = 0;
      lib.serial.Read(buf, static_cast<DWORD>(len), &got);
      buf[got] = 0;
      lib.internalReading = 0;
    }
  } else if (lib.externalRoverReading.load() == 1 &&
             (rover.state.load() == kBtReady || rover.state.load() == kCableReady)) {
    rover.reading = 1;
    ReadLink(kRover, buf, len);
    rover.reading = 0;
  }
  return 1;
}

void clearBaseBuffer() { LinkWaiting(kBase); }

void BSendCmd(char* text) {
  if (text) SendCmd(kBase, text);
}
void RSendCmd(char* text) {
  if (text) SendCmd(kRover, text);
}

int BSetCommand(char* codes) { return RunCommandCodes(kBase, codes); }
int RSetCommand(char* codes) { return RunCommandCodes(kRover, codes); }

}  // extern "C"
