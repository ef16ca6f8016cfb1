#include "rovlink/modem_state.h"

#include "rovlink/answer_waits.h"

namespace rovlink {

const char* NetworkName(int type) {
  switch (type) {
    case 2: return "GPRS";
    case 4: return "EDGE";
    case 6: return "3G/UMTS";
    case 8: return "HSDPA";
  }
  return "";
}

void EndRoverNtrip() {
  ReceiverLink& L = Link(kRover);
  L.busy = 1;
  Pause(100);
  if (L.receiverKind.load() == 2) {
    SendCmdWaitLong(kRover, "#STOPCONNECTION\r\n", "<OK", 5, 0);
  } else {
    SendCmdWaitLong(kRover, "$SETSOURCE 0\r\n", "<OK", 10, 0);
    Pause(100);
    SendCmdWaitLong(kRover, "$SETKNTRIP\r\n", "<OK", 5, 0);
    Pause(1000);
  }
  L.status.field[13] = 0;
  L.busy = 0;
}

}  // namespace rovlink
