#pragma once
// Program text is single-byte Windows-1252; these convert at Linux's edges
// (file names, drawing, terminal) and give the handheld's case rules.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

std::string Cp1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view utf8);
std::wstring Cp1252ToWide(std::string_view text);
std::string WideToCp1252(std::wstring_view wide);

unsigned char ToUpper1252(unsigned char c);
unsigned char ToLower1252(unsigned char c);

// Case-insensitive comparisons over Windows-1252 letters (accented included).
int CompareNoCase(std::string_view a, std::string_view b);
inline bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }
// Position of needle in haystack ignoring case, or npos.
std::size_t FindNoCase(std::string_view haystack, std::string_view needle);
// '*' and '?' wildcard match, case-insensitive ("*.*" matches names without a point too).
bool WildcardMatch(std::string_view pattern, std::string_view name);

// Bounded copy into a fixed-size field: always terminated, never overruns.
// Returns false when the text had to be cut.
bool CopyBounded(char* dst, std::size_t dstSize, std::string_view src);

}  // namespace plat

inline int lstrcmpi(const char* a, const char* b) { return plat::CompareNoCase(a, b); }
