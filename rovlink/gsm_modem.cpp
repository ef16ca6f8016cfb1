#include "rovlink/gsm_modem.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "rovlink/answer_waits.h"
#include "rovlink/debug_text.h"
#include "rovlink/link_io.h"
#include "rovlink/modem_params.h"

namespace rovlink {

namespace {

constexpr const char* kOk = "\r\nOK\r\n";

bool Marker1(Role r) { return Link(r).protocolMarker.load() == 1; }

int Fail(Role r, StatusSink* sink, const char* text) {
  Show(sink, text);
  ModemOff(r);
  return 0;
}

// Rover progress texts carry step numbers; the base shows none.
void Step(Role r, StatusSink* sink, int n) {
  if (r != kRover) return;
  std::string t = "Configurando GSM... (" + std::to_string(n) + "/10)";
  Show(sink, t.c_str());
}

}  // namespace

void SendRaw(Role r, const char* text, int n) {
  int len = n < 0 ? static_cast<int>(std::strlen(text)) : n;
  int ok = LinkSend(r, text, len);
  if (n < 0) DebugF("%s CMD: %s", ok ? "OK" : "ERROR", text);
}

int RouteToModem(Role r) {
  if (r == kBase) {
    if (Marker1(r)) return SendCmdWait2(r, "$VRS+9\r\n", "Device  ON", "Wavecom ON\r\n") != 0;
    return SendCmdWait(r, "$VRS+\r\n", "Wavecom ON\r\n") != 0;
  }
  if (Marker1(r)) return SendCmdWait2(r, "$VRS+\r\n", "Wavecom ON\r\n", "Device  ON") != 0;
  return SendCmdWait(r, "$VRS+\r\n", "Wavecom ON\r\n") != 0;
}

void ModemOff(Role r) {
  if (Marker1(r)) SendCmdWait2(r, "$VRS-\r\n", "Device  OFF\r\n", "Wavecom OFF\r\n");
  else SendCmdWait(r, "$VRS-\r\n", "Wavecom OFF\r\n");
}

int StartGsmModem(Role r, StatusSink* sink) {
  ModemParams& m = Modem();
  if (!m.operatorSet.load() || !m.casterSet.load()) return 0;
  Show(sink, "Conectando con el GPS...");
  if (!RouteToModem(r)) return Fail(r, sink, "ERROR 1");
  SendRaw(r, "\x03\r\n", 3);
  if (r == kBase) {
    Show(sink, "Configurando GSM...");
    SendCmdWait(r, "ATE0\r\n", "OK\r\n");
  } else {
    Step(r, sink, 1);
    SendCmdWaitLong(r, "ATE0\r\n", "OK\r\n", 1, 3);
    Step(r, sink, 2);
  }
  if (!Pause(1000)) return Fail(r, sink, "ERROR 2");
  SendCmd(r, "$+\r\n");
  if (!Pause(1000)) return Fail(r, sink, "ERROR 2");
  SendCmd(r, "\r\n");
  if (!SendCmdWait(r, "AT+CSQ\r\n", "\r\n+CSQ: ")) return Fail(r, sink, "ERROR 2");
  // The signal value up to the comma; the rest of the line is read away.
  std::string value;
  bool shown = false;
  for (;;) {
    char c;
    if (!ReadExact(r, &c, 1)) {
      Show(sink, "ERROR 3");
      ModemOff(r);
      return 0;
    }
    if (c == '\n') break;
    if (shown) continue;
    if (c == ',') {
      int v = std::atoi(value.c_str());
      int icon = v == 99 ? 1030 : v <= 7 ? 1031 : v <= 15 ? 1032 : v <= 23 ? 1033 : 1034;
      if (sink) sink->SignalIcon(icon);
      shown = true;
    } else if (value.size() < 8) {
      value.push_back(c);
    }
  }
  Step(r, sink, 3);
  if (!SendCmdWait(r, "AT+WOPEN=1\r\n", kOk)) return Fail(r, sink, "ERROR 5");
  Step(r, sink, 4);
  std::string cgdcont = "AT+CGDCONT=1,\"IP\",\"" + m.apn + "\",,0,0\r\n";
  if (!SendCmdWait(r, cgdcont.c_str(), kOk)) return Fail(r, sink, "ERROR 6");
  Step(r, sink, 5);
  if (!SendCmdWait(r, "AT+CGATT=1\r\n", kOk) || !SendCmdWait(r, "AT+CGATT=1\r\n", kOk))
    return Fail(r, sink, "ERROR 7");
  Step(r, sink, 6);
  int version = SendCmdWait3(r, "AT+WOPEN=2\r\n", "\r\n+WOPEN: 2,\"AT  v03", "\r\n+WOPEN: 2,\"AT  v04",
                             "\r\n+WOPEN: 2,\"AT  v06");
  if (version == 1) return OpenTcpSocket(r, sink);
  if (version == 2 || version == 3) return OpenWipSocket(r, sink);
  return Fail(r, sink, "ERROR 5b");
}

int OpenWipSocket(Role r, StatusSink* sink) {
  ModemParams& m = Modem();
  Step(r, sink, 7);
  int cfg = SendCmdWait2(r, "AT+WIPCFG=1\r\n", kOk, "\r\nERROR\r\n");
  if (cfg == 0) return Fail(r, sink, "ERROR 8");
  if (cfg == 2) {
    SendCmdWait(r, "AT+WIPCFG=0\r\n", kOk);
    SendCmdWait(r, "AT+WIPCFG=1\r\n", kOk);
  }
  Step(r, sink, 8);
  if (!SendCmdWait(r, "AT+WIPBR=1,6\r\n", kOk)) return Fail(r, sink, "ERROR 9");
  Step(r, sink, 9);
  std::string line = "AT+WIPBR=2,6,11,\"" + m.apn + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 10");
  Step(r, sink, 10);
  line = "AT+WIPBR=2,6,0,\"" + m.opUser + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 11");
  line = "AT+WIPBR=2,6,1,\"" + m.opPassword + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 12");
  Show(sink, "Estableciendo conexi\xF3n con el operador...");
  if (!SendCmdWait(r, "AT+WIPBR=4,6,0\r\n", kOk)) return Fail(r, sink, "ERROR 13");
  line = "at+wipcreate=2,1,\"" + m.host + "\"," + m.port + "\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 15");
  const char* data = m.rtcm3.load() ? "AT+WIPDATA=2,1,2\r\n" : "AT+WIPDATA=2,1,1\r\n";
  if (!SendCmdWait(r, data, "CONNECT\r\n")) return Fail(r, sink, "ERROR 17");
  return 1;
}

int OpenTcpSocket(Role r, StatusSink* sink) {
  ModemParams& m = Modem();
  if (!SendCmdWait(r, "AT#PPPmode=1\r\n", kOk)) return Fail(r, sink, "ERROR 8");
  if (!SendCmdWait(r, "AT#GPRSMODE=1\r\n", kOk)) return Fail(r, sink, "ERROR 9");
  std::string line = "AT#APNSERV=\"" + m.apn + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 10");
  line = "AT#APNUN=\"" + m.opUser + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 11");
  line = "AT#APNPW=\"" + m.opPassword + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 12");
  if (!SendCmdWait(r, "AT#CONNECTIONSTOP\r\n", kOk)) return Fail(r, sink, "ERROR 13");
  Show(sink, "Estableciendo conexi\xF3n con el operador...");
  SendCmd(r, "AT#CONNECTIONSTART\r\n");
  static const char kActive[] = "Ok_Info_GprsActivation\r\n";
  std::size_t pos = 0;
  while (kActive[pos]) {
    char c;
    if (!ReadExact(r, &c, 1)) return Fail(r, sink, "ERROR: Operador saturado");
    pos = c == kActive[pos] ? pos + 1 : 0;
  }
  const char* dle = m.rtcm3.load() ? "AT#DLEMODE=1,0\r\n" : "AT#DLEMODE=1,1\r\n";
  if (!SendCmdWait(r, dle, kOk)) return Fail(r, sink, "ERROR 14");
  line = "AT#TCPSERV=1,\"" + m.host + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 15");
  line = "AT#TCPPORT=1,\"" + m.port + "\"\r\n";
  if (!SendCmdWait(r, line.c_str(), kOk)) return Fail(r, sink, "ERROR 16");
  if (!SendCmdWait(r, "AT#OTCP=1\r\n", "Ok_Info_WaitingForData\r\n")) return Fail(r, sink, "ERROR 17");
  return 1;
}

}  // namespace rovlink
