#pragma once
// The caster and access-profile values one modem connection uses. They go
// into AT commands and the NTRIP request as they stand, so a value that
// could end a command line or a quoted value is refused. Every connection
// clears them afterwards: the next one must set them afresh, so one
// caster's credentials never go to another.
#include <atomic>
#include <string>

namespace rovlink {

struct ModemParams {
  std::string host, port, credentials;              // credentials: "user:password"
  std::string opName, apn, opUser, opPassword;
  std::atomic<bool> casterSet{false}, credentialsSet{false}, operatorSet{false};
  std::atomic<bool> rtcm3{false};  // the chosen stream is RTCM 3 (set with its format word)
};

ModemParams& Modem();

// 1 set, 0 refused (the group is then cleared, not kept from before).
int setCaster(const char* host, const char* port);
int setCredentials(const char* user, const char* password);
int setOperator(const char* name, const char* apn, const char* user, const char* password);
void ClearModemParameters();

// A value that may go between the quotes of an AT command: no CR, LF or '"'.
bool SafeAtValue(const char* v, std::size_t maxChars);
// A caster host, port or mountpoint: printable, no blanks, no CR, LF or
// quotes, 1 to maxChars characters.
bool SafeToken(const char* v, std::size_t maxChars);

}  // namespace rovlink
