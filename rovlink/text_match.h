#pragma once
// Finds a text in a stream of characters fed one at a time (a character
// that breaks a partial match may start a new one).
#include <cstddef>
#include <cstring>

namespace rovlink {

struct TextMatch {
  const char* text;
  std::size_t len, pos = 0;
  explicit TextMatch(const char* t) : text(t), len(std::strlen(t)) {}
  // True on the character that completes the text; the search then starts over.
  bool Feed(char c) {
    pos = c == text[pos] ? pos + 1 : (c == text[0] ? 1 : 0);
    if (pos == len) {
      pos = 0;
      return true;
    }
    return false;
  }
};

}  // namespace rovlink
