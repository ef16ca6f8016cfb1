#include "rovlink/receiver_tables.h"

#include "rovlink/answer_waits.h"
#include "rovlink/text_match.h"

namespace rovlink {

namespace {

void Store(std::vector<std::string>& list, int at, const std::string& v) {
  if (at < 0 || at >= static_cast<int>(list.size())) return;  // more records than the list holds
  list[static_cast<size_t>(at)] = v.substr(0, kMaxTableField);
}

// Reads "PREFIX,a,b" records up to the end text.
int ReadTable(Role r, const char* prefix, const char* end, int capacity, ReceiverTable& t) {
  t.first.assign(static_cast<size_t>(capacity), std::string());
  t.second.assign(static_cast<size_t>(capacity), std::string());
  t.count = 0;
  TextMatch pre(prefix), fin(end);
  bool inRecord = false, skipping = false;
  int field = 0, misses = 0;
  std::string cur;
  while (misses < 5) {
    char c;
    if (!ReadExact(r, &c, 1)) {
      ++misses;
      continue;
    }
    if (fin.Feed(c)) return t.count;
    if (!inRecord) {
      if (pre.Feed(c)) {
        inRecord = true;
        skipping = false;
        field = 1;
        cur.clear();
      }
      continue;
    }
    if (c == '\r' || c == '\n') {
      if (!skipping) {
        Store(t.second, t.count, cur);
        if (t.count < capacity) ++t.count;
      }
      inRecord = false;
      continue;
    }
    if (skipping) continue;
    if (c == ',') {
      if (field == 1) {
        Store(t.first, t.count, cur);
        field = 2;
      } else {
        // A third field: the record does not count; the next takes its place.
        Store(t.second, t.count, cur);
        skipping = true;
      }
      cur.clear();
      continue;
    }
    if (cur.size() < static_cast<size_t>(kMaxTableField)) cur.push_back(c);
  }
  t = ReceiverTable{};
  return 0;
}

int TableQuery(Role r, unsigned pauseMs, int kind, const char* prefix, const char* end, int capacity,
          ReceiverTable& t) {
  ReceiverLink& L = Link(r);
  L.busy = 1;
  t = ReceiverTable{};
  int answer = 0;
  if (Pause(pauseMs)) {
    if (kind == 0) answer = SendCmdWait2Long(r, "$GETUSR\r\n", "<OK", "<ERROR", 5, 1);
    else if (kind == 1) answer = SendCmdWait2(r, "$LISTCHN\r\n", "<OK", "<ERROR");
    else answer = SendCmdWait2Long(r, "$LISTCHN\r\n", "<OK", "<ERROR", 10, 0);
  }
  int n = answer == 1 ? ReadTable(r, prefix, end, capacity, t) : 0;
  L.busy = 0;
  return n;
}

struct ProtocolRow {
  int code, index;
};
constexpr ProtocolRow kProtocols[] = {{0, 4}, {1, 0}, {2, 2}, {5, 3}, {6, 1}, {7, 5}, {8, 6}, {9, 7}};

}  // namespace

int BGetUserList(ReceiverTable& t) { return TableQuery(kBase, 500, 0, "USER,", "ENDUSER", kMaxUsers, t); }
int BGetChannelList(ReceiverTable& t) { return TableQuery(kBase, 200, 1, "CHN,", "ENDTABLE", kMaxChannels, t); }
// The rover's table ends at the "END" of its end line.
int RGetChannelList(ReceiverTable& t) { return TableQuery(kRover, 200, 2, "CHN,", "END", kMaxChannels, t); }

int radioProtocolToIndex(int code) {
  for (const auto& p : kProtocols)
    if (p.code == code) return p.index;
  return code;
}

int indexToRadioProtocol(int index) {
  for (const auto& p : kProtocols)
    if (p.index == index) return p.code;
  return index;
}

}  // namespace rovlink
