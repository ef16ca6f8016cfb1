#include "rovlink/ntrip_client.h"

#include <cstring>
#include <memory>

#include "rovlink/answer_waits.h"
#include "rovlink/gsm_modem.h"
#include "rovlink/modem_params.h"
#include "rovlink/ntrip_config.h"
#include "rovlink/text_match.h"
#include "rovlink/ui_texts.h"

namespace rovlink {

std::atomic<int> gCancelDownload{0};

namespace {

void ShowUi(StatusSink* sink, int entry) {
  if (!sink) return;
  std::wstring w = UiText(entry);
  std::string t;
  for (wchar_t c : w) t.push_back(c < 256 ? static_cast<char>(c) : '?');
  sink->StatusText(t.c_str());
}

bool Cancelled() { return gCancelDownload.load() != 0; }

void StatusOn(Role r) { SendCmdWait(r, "$STATUS,ON,10\r\n", "<OK"); }

}  // namespace

bool SafeMountpoint(const char* mountpoint) { return SafeToken(mountpoint, kMaxMountpoint); }

const char* ReceiverFormatWord(const std::string& format) {
  if (format == "RTCM 3" || format == "RTCM 3.0" || format == "RTCM 3.1") {
    Modem().rtcm3 = true;
    return "RTCMV3";
  }
  if (format == "CMR" || format == "CMR+") return "CMR";
  return "RTCM";
}

int ParseSourcetable(Role r, StatusSink* sink, Sourcetable& t, bool pauseAfterRecords) {
  t = Sourcetable{};
  for (auto* list : {&t.mountpoint, &t.identifier, &t.format, &t.solution, &t.authentication})
    list->assign(kMaxSourceRecords, std::string());
  TextMatch str("STR;"), end("ENDSOURCETABLE");
  bool inRecord = false, dropped = false;
  int field = 0, misses = 0;
  std::string cur;
  auto keep = [&](std::vector<std::string>& list) {
    if (t.count < kMaxSourceRecords) list[static_cast<size_t>(t.count)] = cur;
  };
  while (misses < 5) {
    if (Cancelled()) return 0;
    char c;
    if (!ReadExact(r, &c, 1)) {
      ++misses;
      continue;
    }
    if (end.Feed(c)) return 1;
    if (!inRecord) {
      if (str.Feed(c)) {
        inRecord = true;
        dropped = false;
        field = 1;
        cur.clear();
      }
      continue;
    }
    if (c == '\r' || c == '\n') {
      inRecord = false;  // a record that ends before its authentication is not counted
      continue;
    }
    if (c != ';') {
      if (!dropped && cur.size() < static_cast<size_t>(kMaxSourceField)) cur.push_back(c);
      continue;
    }
    if (!dropped) {
      switch (field) {
        case 1: keep(t.mountpoint); break;
        case 2: keep(t.identifier); break;
        case 3:
          if (!cur.empty() && (cur[0] == 'R' || cur[0] == 'C')) keep(t.format);
          else dropped = true;
          break;
        case 12: keep(t.solution); break;
        case 15: {
          keep(t.authentication);
          if (t.count < kMaxSourceRecords) {
            std::string text = "Servidor: " + t.mountpoint[static_cast<size_t>(t.count)] + "," +
                               t.format[static_cast<size_t>(t.count)];
            Show(sink, text.c_str());
            ++t.count;
          }
          inRecord = false;
          if (pauseAfterRecords && !Pause(100)) return 0;
          break;
        }
        default: break;
      }
    }
    cur.clear();
    ++field;
  }
  return 0;
}

int GetSourcetable(Role r, StatusSink* sink, Sourcetable& t) {
  ReceiverLink& L = Link(r);
  L.busy = 1;
  t = Sourcetable{};
  if (r == kRover) Show(sink, "Iniciando configuraci\xF3n...");
  SendCmdWait(r, "$STATUS,OFF\r\n", "<OK");
  SendCmdWait(r, "FIX NONE\r\n", "<OK");
  if (!StartGsmModem(r, sink)) {
    StatusOn(r);
    L.busy = 0;
    ClearModemParameters();
    return 0;
  }
  Show(sink, "Descargando lista de servidores...");
  Pause(300);
  // The request goes out whole: a caster may read it in one piece and drop
  // a connection whose first read holds only part of it.
  std::string request = std::string("GET / HTTP/1.0\r\nUser-Agent: NTRIP ") + kClientName + "\r\n\r\n";
  SendRaw(r, request.c_str());
  int ok = ParseSourcetable(r, sink, t, false);
  if (ok) Show(sink, "Descarga completada. Generando Lista...");
  else t.count = 0;
  ModemOff(r);
  Pause(300);
  StatusOn(r);
  L.busy = 0;
  if (!ok) Show(sink, "ERROR");
  ClearModemParameters();
  return t.count;
}

int ConnectCaster(Role r, const char* mountpoint, StatusSink* sink, const char* formatWord) {
  std::string word = formatWord ? formatWord : "";
  if (!SafeMountpoint(mountpoint) || (word != "RTCMV3" && word != "CMR" && word != "RTCM")) {
    ClearModemParameters();
    return 0;
  }
  ReceiverLink& L = Link(r);
  L.busy = 1;
  Pause(300);
  SendCmdWait(r, "$STATUS,OFF\r\n", "<OK");
  if (!StartGsmModem(r, sink)) {
    L.busy = 0;
    ClearModemParameters();
    return 0;
  }
  Show(sink, "Conectando al servidor...");
  ModemParams& m = Modem();
  std::string lines[5];
  int n = 0;
  lines[n++] = std::string("GET /") + mountpoint + " HTTP/1.0\r\n";
  lines[n++] = std::string("User-Agent: NTRIP ") + kClientName + "\r\n";
  if (m.credentialsSet.load()) {
    std::unique_ptr<char[]> b64(base64Encode(m.credentials.c_str()));
    lines[n++] = std::string("Authorization: Basic ") + b64.get() + "\r\n";
  }
  lines[n++] = "Accept: */* \r\n";
  lines[n++] = "Connection: close\t\r\n";
  // One write for the whole request, ended by its blank line (see above).
  std::string request;
  for (int i = 0; i < n; ++i) request += lines[i];
  request += "\r\n";
  int answer = SendCmdWait2Long(r, request.c_str(), "ICY 200 OK\r\n", "HTTP/1.0 401 Unauthorized\r\n", 30, 0);
  ClearModemParameters();
  if (answer != 1) {
    Show(sink, "Error de conexi\xF3n. Configurando GPS...");
    ModemOff(r);
    L.busy = 0;
    return answer == 2 ? 2 : 0;
  }
  if (r == kBase) {
    Pause(300);
    ModemOff(r);
  } else {
    Show(sink, "Conexi\xF3n completada. Configurando GPS...");
    ModemOff(r);
    Show(sink, "Enviando Comandos...");
  }
  const std::string commands[] = {
      "INTERFACEMODE COM2 " + word + " NOVATEL OFF\r\n",
      "LOG COM2 GPGGA ONCE\r\n",
      "LOG GPGGALONG ONTIME 1\r\n",
      "LOG COM2 GPGGA ONTIME 10\r\n",
      "LOG GPGSA ONTIME 1\r\n",
      "LOG GPGST ONTIME 1\r\n",
      "LOG GPGSV ONTIME 1\r\n",
      "$STATUS,ON,10\r\n",
      "RTKSOURCE AUTO ANY\r\n",
      "SAVECONFIG\r\n",
      "LOG REFSTATIONA ONTIME 10\r\n",
  };
  for (const auto& c : commands) {
    Pause(300);
    SendCmdWait(r, c.c_str(), "<OK");
  }
  Pause(300);
  SendCmdWait2(r, "NMEATALKER AUTO\r\n", "<OK", "ERROR");
  L.busy = 0;
  return 1;
}

namespace {

bool SafeHostPort(const char* host, const char* port) { return SafeToken(host, 49) && SafeToken(port, 9); }

}  // namespace

int getServicesListRv2_Thread(StatusSink* sink, Sourcetable& t, const char* host, const char* port) {
  t = Sourcetable{};
  if (Cancelled() || !SafeHostPort(host, port)) return 0;
  ReceiverLink& L = Link(kRover);
  int kind = L.receiverKind.load();
  L.busy = 1;
  if (!Pause(500) || Cancelled()) return 0;
  ShowUi(sink, 78);
  if (kind == 3) {
    if (!SendCmdWait(kRover, "$STATUS,OFF\r\n", "<OK")) {
      L.busy = 0;
      ShowUi(sink, 79);
      return 0;
    }
    if (Cancelled()) return 0;
    if (L.status.field[13].load() == 2) {
      SendCmdWaitLong(kRover, "$SETSOURCE 0\r\n", "<OK", 10, 0);
      Pause(100);
    }
    if (Cancelled()) return 0;
    SendCmdWaitLong(kRover, "$SETKNTRIP\r\n", "<OK", 5, 0);
    Pause(1000);
    if (Cancelled()) return 0;
  }
  ShowUi(sink, 80);
  std::string line = (kind == 2 ? std::string("#LIST ") + host + ":" + port : std::string("$LIST ") + host + " " + port) + "\r\n";
  int answer = SendCmdWait2Long(kRover, line.c_str(), "<OK", "<ERROR", 15, 0);
  if (Cancelled()) return 0;
  if (answer != 1) {
    if (kind == 3) StatusOn(kRover);
    L.busy = 0;
    ShowUi(sink, 81);
    return 0;
  }
  ShowUi(sink, 82);
  Pause(300);
  int ok = ParseSourcetable(kRover, sink, t, true);
  if (Cancelled()) return 0;
  if (!ok) t.count = 0;
  if (kind == 3) StatusOn(kRover);
  L.busy = 0;
  if (!ok) Show(sink, "ERROR");
  return t.count;
}

int getServicesListHash(StatusSink* sink, Sourcetable& t, const char* host, const char* port) {
  t = Sourcetable{};
  if (Cancelled() || !SafeHostPort(host, port)) return 0;
  ReceiverLink& L = Link(kRover);
  L.busy = 1;
  if (!Pause(500) || Cancelled()) return 0;
  ShowUi(sink, 80);
  std::string line = std::string("#LIST ") + host + ":" + port + "\r\n";
  int answer = SendCmdWait2Long(kRover, line.c_str(), "<OK", "<ERROR", 15, 0);
  if (Cancelled()) return 0;
  if (answer != 1) {
    L.busy = 0;
    ShowUi(sink, 81);
    return 0;
  }
  ShowUi(sink, 82);
  Pause(300);
  if (!ParseSourcetable(kRover, sink, t, true)) {
    t.count = 0;
    L.busy = 0;
    if (!Cancelled()) Show(sink, "ERROR");
    return 0;
  }
  // The receiver closes the listing with "<OK".
  TextMatch ok("<OK");
  int misses = 0;
  for (;;) {
    if (Cancelled()) return 0;
    char c;
    if (!ReadExact(kRover, &c, 1)) {
      if (++misses >= 5) {
        t = Sourcetable{};
        L.busy = 0;
        Show(sink, "ERROR");
        return 0;
      }
      continue;
    }
    if (ok.Feed(c)) break;
  }
  L.busy = 0;
  return t.count;
}

namespace {

// The rover kept from the readers (busy set) and, when of kind 3, out of
// its fix so it takes a connect line; false, with the link given back, when
// it would not leave the fix.
bool ReadyToConnect(ReceiverLink& L, int kind, StatusSink* sink, int firstText) {
  L.busy = 1;
  ShowUi(sink, firstText);
  if (kind == 3 && !SendCmdWait(kRover, "FIX NONE\r\n", "<OK")) {
    L.busy = 0;
    ShowUi(sink, 84);
    return false;
  }
  ShowUi(sink, 85);
  return true;
}

}  // namespace

int receiverConnect(const char* mountpoint, StatusSink* sink, const char* host, const char* port) {
  if (!SafeMountpoint(mountpoint) || !SafeHostPort(host, port)) return 0;
  ReceiverLink& L = Link(kRover);
  int kind = L.receiverKind.load();
  if (!ReadyToConnect(L, kind, sink, 83)) return 0;
  std::string line = kind == 2 ? std::string("#CONNECT ") + host + ":" + port + "/" + mountpoint + "\r\n"
                               : std::string("$CONNECT ") + host + " " + port + " " + mountpoint + "\r\n";
  int answer = SendCmdWait2Long(kRover, line.c_str(), "<OK", "<ERROR", 15, 0);
  L.busy = 0;
  return answer == 1 ? 1 : 0;
}

namespace {

int ConnectOutcome(const char* prefix) {
  char text[512];
  if (!WaitAnswerRet(kRover, prefix, "<OK", text, sizeof text, 35)) return 0;
  if (std::strstr(text, "ICY 200")) return 1;
  if (std::strstr(text, "UNAUTHORIZED")) return 2;
  return 0;
}

}  // namespace

int receiverConnectWait(const char* line) {
  if (!line || !SendCmdWaitLong(kRover, line, "<OK", 10, 0)) return 0;
  return ConnectOutcome("#CONNECT,");
}

int receiverConnectAuth(const char* mountpoint, StatusSink* sink, const char* host, const char* port,
                        const char* user, const char* password) {
  // Every value goes into one command line, blank-separated.
  if (!mountpoint || std::strlen(mountpoint) > kMaxMountpoint || !SafeMountpoint(mountpoint) ||
      !SafeHostPort(host, port) || !SafeToken(user, kMaxCredential) || !SafeToken(password, kMaxCredential))
    return 0;
  ReceiverLink& L = Link(kRover);
  int kind = L.receiverKind.load();
  if (!ReadyToConnect(L, kind, sink, 78)) return 0;
  int result;
  if (kind == 2) {
    std::string line = std::string("#CONNECT ") + host + ":" + port + "/" + mountpoint + " " + user + ":" + password + "\r\n";
    result = receiverConnectWait(line.c_str());
  } else {
    std::string line = std::string("$CONNECT ") + host + " " + port + " " + mountpoint + " " + user + " " + password + "\r\n";
    result = SendCmdWait2Long(kRover, line.c_str(), "<OK", "<ERROR", 15, 0) == 1 ? 1 : 0;
  }
  L.busy = 0;
  return result;
}

int receiverSetSource() {
  if (!SendCmdWaitLong(kRover, "$SETSOURCE 1\r\n", "<OK", 10, 0)) return 0;
  return ConnectOutcome("$SETSOURCE,");
}

}  // namespace rovlink
