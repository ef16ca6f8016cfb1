#include "rovlink/debug_text.h"

#include <cstdarg>
#include <cstdio>

#include "platform/core/debug.h"

namespace rovlink {

namespace {

constexpr std::string_view kMask = "****";

bool StartsWithNoCase(std::string_view s, std::size_t at, std::string_view prefix) {
  if (s.size() - at < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char a = s[at + i], b = prefix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 32);
    if (b >= 'a' && b <= 'z') b = static_cast<char>(b - 32);
    if (a != b) return false;
  }
  return true;
}

std::size_t LineEnd(std::string_view s, std::size_t from) {
  std::size_t e = s.find_first_of("\r\n", from);
  return e == std::string_view::npos ? s.size() : e;
}

}  // namespace

std::string RedactCredentials(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool lineStart = i == 0 || text[i - 1] == '\n' || text[i - 1] == ' ';
    // "Authorization: Basic <token>"
    if (StartsWithNoCase(text, i, "Authorization:")) {
      std::size_t e = LineEnd(text, i);
      out += "Authorization: ";
      out += kMask;
      i = e;
      continue;
    }
    // Modem password commands: AT+WIPBR=2,6,1,"..." and AT#APNPW="...".
    if (lineStart && (StartsWithNoCase(text, i, "AT+WIPBR=2,6,1,") || StartsWithNoCase(text, i, "AT#APNPW="))) {
      std::size_t cut = i + (StartsWithNoCase(text, i, "AT#") ? 9 : 15);
      std::size_t e = LineEnd(text, i);
      out.append(text.substr(i, cut - i));
      out += "\"";
      out += kMask;
      out += "\"";
      i = e;
      continue;
    }
    // Receiver client connect lines: "#CONNECT host:port/mount user:pass"
    // and "$CONNECT host port mount user pass": what follows the mountpoint.
    if (lineStart && (StartsWithNoCase(text, i, "#CONNECT ") || StartsWithNoCase(text, i, "$CONNECT "))) {
      bool hash = text[i] == '#';
      std::size_t e = LineEnd(text, i);
      std::string_view line = text.substr(i, e - i);
      // Fields after the command word: "#" has one before the credentials, "$" three.
      int keep = hash ? 1 : 3;
      std::size_t pos = line.find(' ');
      for (int f = 0; f < keep && pos != std::string_view::npos; ++f) pos = line.find(' ', pos + 1);
      if (pos == std::string_view::npos) {
        out.append(line);
      } else {
        out.append(line.substr(0, pos + 1));
        out += kMask;
      }
      i = e;
      continue;
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

void Debug(std::string_view text) { OutputDebugString(RedactCredentials(text).c_str()); }

void DebugF(const char* format, ...) {
  char buf[1024];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  Debug(buf);
}

}  // namespace rovlink
