#pragma once
// NTRIP 1.0 for the receivers: the caster's sourcetable and the connection
// to a mountpoint, either spoken by the library through the receiver's GSM
// modem or by the receiver's own NTRIP client.
#include <atomic>
#include <string>
#include <vector>

#include "rovlink/link_state.h"
#include "rovlink/status_sink.h"

namespace rovlink {

inline constexpr int kMaxSourceRecords = 250;
inline constexpr int kMaxSourceField = 74;
inline constexpr int kMaxMountpoint = 50;
// The product token after "User-Agent: NTRIP ".
inline constexpr const char* kClientName = "Fieldora/2.0";

struct Sourcetable {
  std::vector<std::string> mountpoint, identifier, format, solution, authentication;
  int count = 0;
};

// Set by a dialog's cancel button; the receiver-client downloads stop at it.
extern std::atomic<int> gCancelDownload;

// A mountpoint that may go into a request line: printable, no blanks, CR,
// LF or quotes, 1 to 50 characters.
bool SafeMountpoint(const char* mountpoint);
// "RTCMV3", "CMR" or "RTCM" for a record's format (RTCM 3 also sets the
// modem's RTCM 3 flag).
const char* ReceiverFormatWord(const std::string& format);

// Parses the table from the link; 1 complete, 0 after five empty reads.
int ParseSourcetable(Role r, StatusSink* sink, Sourcetable& t, bool pauseAfterRecords);

// Through the modem: the count (0 none).
int GetSourcetable(Role r, StatusSink* sink, Sourcetable& t);
// 1 connected and receiver set up, 2 the caster answered 401, 0 otherwise.
int ConnectCaster(Role r, const char* mountpoint, StatusSink* sink, const char* formatWord);

// Through the rover receiver's own client.
int getServicesListRv2_Thread(StatusSink* sink, Sourcetable& t, const char* host, const char* port);
int getServicesListHash(StatusSink* sink, Sourcetable& t, const char* host, const char* port);
int receiverConnect(const char* mountpoint, StatusSink* sink, const char* host, const char* port);
int receiverConnectWait(const char* line);
// For a mountpoint that asks for a user: 1 connected, 2 refused, 0 failed.
inline constexpr int kMaxCredential = 49;
int receiverConnectAuth(const char* mountpoint, StatusSink* sink, const char* host, const char* port,
                        const char* user, const char* password);
int receiverSetSource();

}  // namespace rovlink
