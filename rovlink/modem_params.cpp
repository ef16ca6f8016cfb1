#include "rovlink/modem_params.h"

#include <cstring>

namespace rovlink {

ModemParams& Modem() {
  static ModemParams m;
  return m;
}

bool SafeAtValue(const char* v, std::size_t maxChars) {
  if (!v || std::strlen(v) > maxChars) return false;
  for (const char* p = v; *p; ++p)
    if (*p == '\r' || *p == '\n' || *p == '"') return false;
  return true;
}

bool SafeToken(const char* v, std::size_t maxChars) {
  if (!v || !*v || std::strlen(v) > maxChars) return false;
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(v); *p; ++p)
    if (*p <= ' ' || *p == 0x7F || *p == '"' || *p == '\'') return false;
  return true;
}

int setCaster(const char* host, const char* port) {
  ModemParams& m = Modem();
  m.casterSet = false;
  m.host.clear();
  m.port.clear();
  if (!SafeToken(host, 49) || !SafeToken(port, 9)) return 0;
  for (const char* p = port; *p; ++p)
    if (*p < '0' || *p > '9') return 0;
  m.host = host;
  m.port = port;
  m.casterSet = true;
  return 1;
}

int setCredentials(const char* user, const char* password) {
  ModemParams& m = Modem();
  m.credentialsSet = false;
  m.credentials.clear();
  if (!user || !password || std::strlen(user) + std::strlen(password) >= 99) return 0;
  if (!SafeAtValue(user, 98) || !SafeAtValue(password, 98) || std::strchr(user, ':')) return 0;
  m.credentials = std::string(user) + ":" + password;
  m.credentialsSet = true;
  return 1;
}

int setOperator(const char* name, const char* apn, const char* user, const char* password) {
  ModemParams& m = Modem();
  m.operatorSet = false;
  m.opName.clear();
  m.apn.clear();
  m.opUser.clear();
  m.opPassword.clear();
  for (const char* v : {name, apn, user, password})
    if (!SafeAtValue(v, 49)) return 0;
  m.opName = name;
  m.apn = apn;
  m.opUser = user;
  m.opPassword = password;
  m.operatorSet = true;
  return 1;
}

void ClearModemParameters() {
  ModemParams& m = Modem();
  m.casterSet = false;
  m.credentialsSet = false;
  m.operatorSet = false;
  m.rtcm3 = false;
  m.host.clear();
  m.port.clear();
  m.credentials.clear();
  m.opName.clear();
  m.apn.clear();
  m.opUser.clear();
  m.opPassword.clear();
}

}  // namespace rovlink
