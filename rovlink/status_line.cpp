#include "rovlink/status_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/core/iowait.h"
#include "rovlink/link_io.h"

namespace rovlink {

namespace {

constexpr char kStatus[] = "STATUS,";
constexpr int kStatusLen = 7;

struct Field {
  int begin = 0, len = 0;
};

bool EndsField(char c) { return c == ',' || c == '\r' || c == '\n' || c == '*' || c == 0; }

// Fields after "STATUS," up to the line's end; count returned. end receives
// the index of the character that ended the last field read.
int SplitFields(const char* line, int size, Field* f, int maxFields, int* lastEnd = nullptr) {
  int i = kStatusLen, n = 0;
  while (n < maxFields && i <= size) {
    f[n].begin = i;
    while (i < size && !EndsField(line[i])) ++i;
    f[n].len = i - f[n].begin;
    ++n;
    if (lastEnd) *lastEnd = i;
    if (i >= size || line[i] != ',') break;
    ++i;
  }
  return n;
}

int LineLength(const char* line, int size) {
  int n = 0;
  while (n < size && line[n]) ++n;
  return n;
}

int FieldInt(const char* line, const Field& f) {
  char tmp[kStatusFieldChars + 1];
  int n = f.len < kStatusFieldChars ? f.len : kStatusFieldChars;
  std::memcpy(tmp, line + f.begin, static_cast<size_t>(n));
  tmp[n] = 0;
  return std::atoi(tmp);
}

double FieldDouble(const char* line, const Field& f) {
  char tmp[kStatusFieldChars + 1];
  int n = f.len < kStatusFieldChars ? f.len : kStatusFieldChars;
  std::memcpy(tmp, line + f.begin, static_cast<size_t>(n));
  tmp[n] = 0;
  return std::strtod(tmp, nullptr);
}

// Writes s into line (bounded, terminated).
void Replace(char* line, int lineSize, const std::string& s) {
  int n = static_cast<int>(s.size()) < lineSize - 1 ? static_cast<int>(s.size()) : lineSize - 1;
  std::memcpy(line, s.data(), static_cast<size_t>(n));
  line[n] = 0;
}

}  // namespace

int FindStatusStart(ReceiverLink& L, const char* data, int length) {
  static constexpr char kLfS[] = "\nS";
  for (int i = 0; i < length && data[i]; ++i) {
    char c = data[i];
    L.matchLfS = c == kLfS[L.matchLfS] ? L.matchLfS + 1 : (c == kLfS[0] ? 1 : 0);
    L.matchStatus = c == kStatus[L.matchStatus] ? L.matchStatus + 1 : (c == kStatus[0] ? 1 : 0);
    int found = -1;
    if (L.matchLfS == 2) found = i;
    else if (L.matchStatus == kStatusLen) found = i - (kStatusLen - 1);
    if (L.matchLfS == 2 || L.matchStatus == kStatusLen) {
      L.matchLfS = 0;
      L.matchStatus = 0;
      // A line that began in the previous chunk is delivered as it came.
      if (found >= 0) return found;
    }
  }
  return -1;
}

int ExtractStatusLine(Role r, const char* data, int length, int start, char* line, int lineSize) {
  int n = 0;
  for (int i = start; i < length && data[i]; ++i) {
    if (n >= lineSize - 1) return -2;
    line[n++] = data[i];
    if (data[i] == '\n') {
      line[n] = 0;
      return i + 1;
    }
  }
  // The chunk ended inside the line: complete it from the link.
  for (;;) {
    if (n >= lineSize - 1) {
      line[n] = 0;
      return -2;
    }
    char c;
    if (OnCable(r)) {
      DWORD got = 0;
      if (!Lib().serial.Read(&c, 1, &got) || got != 1) {
        ++Link(r).quiet;
        line[n] = 0;
        return -2;
      }
      Link(r).quiet = 0;
    } else {
      auto s = Link(r).Stream();
      // A receiver that stops in mid-line does not hold the reader for ever.
      if (!s || s->WaitReadable(2000) != 1 || s->Waiting() <= 0 || s->Receive(&c, 1) != 1) {
        if (!s || s->Waiting() < 0) LinkBreak(r);
        line[n] = 0;
        return -2;
      }
    }
    line[n++] = c;
    if (c == '\n') {
      line[n] = 0;
      return -1;
    }
  }
}

void FilterStatusLine(Role r, char* line, int lineSize) {
  int len = LineLength(line, lineSize);
  if (len < kStatusLen) return;
  if (std::strncmp(line, kStatus, kStatusLen) != 0) {
    line[0] = 0;
    return;
  }
  Field f[kStatusFields];
  int lastEnd = 0;
  int n = SplitFields(line, len, f, kStatusFields, &lastEnd);
  auto field9Ends3 = [&] { return n > 9 && f[9].len > 0 && line[f[9].begin + f[9].len - 1] == '3'; };
  if (len >= 40) {
    if (n > 9 && field9Ends3()) {
      std::string s(line, static_cast<size_t>(f[5].begin));
      s += "64";
      s.append(line + f[5].begin + f[5].len, static_cast<size_t>(len - f[5].begin - f[5].len));
      Replace(line, lineSize, s);
    }
    return;
  }
  if (n < 9) return;  // too few fields to normalise: passed on as it came
  int end8 = f[8].begin + f[8].len;
  bool nineFields = (end8 < len && line[end8] == '\n') || (end8 + 1 < len && line[end8] == '\r' && line[end8 + 1] == '\n');
  if (nineFields && n == 9) {
    Link(r).protocolMarker = 0;
    return;
  }
  bool to64 = field9Ends3();
  std::string s = kStatus;
  for (int i = 0; i < 9; ++i) {
    if (i) s += ',';
    if (i == 5 && to64) s += "64";
    else if (f[i].len == 0) s += i < 2 ? "0.0" : "0";
    else s.append(line + f[i].begin, static_cast<size_t>(f[i].len));
  }
  s += "\r\n";
  Replace(line, lineSize, s);
}

void AppendStatusChecksum(char* line, int lineSize) {
  int len = LineLength(line, lineSize);
  int end = 0;
  while (end < len && line[end] != '\r' && line[end] != '\n') ++end;
  unsigned x = 0;
  for (int i = 0; i < end; ++i) x ^= static_cast<unsigned char>(line[i]);
  if (end + 6 > lineSize) return;
  std::snprintf(line + end, static_cast<size_t>(lineSize - end), "*%02X\r\n", x & 0xFF);
}

void ParseStatusLine(Role r, const char* line, int defaultKind) {
  int len = LineLength(line, kLineBuffer + 1);
  if (len < kStatusLen) return;
  Field f[kStatusFields];
  int n = SplitFields(line, len, f, kStatusFields);
  ReceiverLink& L = Link(r);
  StatusValues& st = L.status;
  if (n > 0) st.f0 = FieldDouble(line, f[0]);
  if (n > 1) st.f1 = FieldDouble(line, f[1]);
  for (int i = 2; i < n && i <= 8; ++i) st.field[i] = FieldInt(line, f[i]);
  if (n <= 9 || f[9].len == 0) {
    L.receiverKind = defaultKind;
    return;
  }
  for (int i = 9; i < n; ++i) {
    if (i == 10 || i == 12 || i == 22) continue;
    st.field[i] = FieldInt(line, f[i]);
  }
  if (n > 11) {
    int kind = st.field[11];
    L.receiverKind = kind > 3 ? 2 : kind;
  }
  if (n > 5 && st.field[5] == 64 && n > 23) st.field[5] = st.field[23].load();
}

}  // namespace rovlink
