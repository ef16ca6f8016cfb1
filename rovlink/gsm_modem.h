#pragma once
// The receiver's GSM modem behind its data port: route the port to the
// modem, configure it with AT commands (the WIP family or the "#" family,
// as its firmware answers), open a TCP connection to the caster and leave
// the modem in data mode.
#include "rovlink/link_state.h"
#include "rovlink/status_sink.h"

namespace rovlink {

// 1: the modem holds an open connection to the caster in data mode. 0 on
// any failure, after its text was shown and the port routed back.
int StartGsmModem(Role r, StatusSink* sink);
int OpenWipSocket(Role r, StatusSink* sink);
int OpenTcpSocket(Role r, StatusSink* sink);
// Routes the port to the modem (1 done) and back to the receiver.
int RouteToModem(Role r);
void ModemOff(Role r);
// A command line without the exchanges' pause (request lines, raw bytes).
void SendRaw(Role r, const char* text, int n = -1);

}  // namespace rovlink
