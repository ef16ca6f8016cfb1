#include "rovlink/serial_link.h"

#include <cstdio>

#include "rovlink/debug_text.h"
#include "rovlink/link_state.h"

namespace rovlink {

int BaudOfIndex(int index) {
  static constexpr int kBauds[] = {9600, 19200, 38400, 57600, 115200};
  return index >= 0 && index < 5 ? kBauds[index] : 38400;
}

int openSerialPort(int port, int baudIndex) {
  char name[16];
  std::snprintf(name, sizeof name, "COM%d:", port);
  auto& serial = Lib().serial;
  serial.Close();
  bool ok = serial.Open(name);
  if (ok) {
    plat::devices::SerialLine line;
    line.baud = BaudOfIndex(baudIndex);
    ok = serial.SetLine(line);
    serial.SetDtr(false);
    serial.SetRts(false);
    plat::devices::SerialTimeouts t;
    t.readTotalConstant = 500;
    serial.SetTimeouts(t);
  }
  Debug(ok ? "COMPORT OPEN = TRUE\r\n" : "COMPORT OPEN = FALSE\r\n");
  return ok ? 1 : 0;
}

int closeSerialPort() {
  bool wasOpen = Lib().serial.IsOpen();
  Lib().serial.Close();
  Debug(wasOpen ? "\r\nCLOSEPORT=1\r\n" : "\r\nCLOSEPORT=0\r\n");
  return wasOpen ? 1 : 0;
}

}  // namespace rovlink
