#include "rovlink/answer_fields.h"

#include <cstring>
#include <string>
#include <vector>

#include "platform/core/text.h"

namespace rovlink {

namespace {

// Fields of text up to its first CR or LF, at most maxFields, each cut to
// maxChars; false when the text is shorter than minChars or has fewer
// than minCommas commas before its end.
bool Split(const char* text, int maxFields, int maxChars, int minChars, int minCommas,
           std::vector<std::string>& fields) {
  if (!text) return false;
  std::string copy = std::string(text) + "\r\n";
  std::size_t end = copy.find_first_of("\r\n");
  copy.resize(end);
  if (static_cast<int>(copy.size()) < minChars) return false;
  int commas = 0;
  for (char c : copy) commas += c == ',';
  if (commas < minCommas) return false;
  fields.assign(static_cast<size_t>(maxFields), std::string());
  int f = 0;
  for (char c : copy) {
    if (c == ',') {
      if (++f >= maxFields) break;
      continue;
    }
    if (static_cast<int>(fields[static_cast<size_t>(f)].size()) < maxChars) fields[static_cast<size_t>(f)].push_back(c);
  }
  return true;
}

void Put(char* out, int size, const std::string& s) {
  if (out) plat::CopyBounded(out, static_cast<std::size_t>(size), s);
}

}  // namespace

int splitNtripAnswer(const char* text, char* f0, char* f4, char* f2, char* f5) {
  std::vector<std::string> f;
  if (!Split(text, 25, 24, 7, 5, f)) return 0;
  Put(f0, kAnswerField, f[0]);
  Put(f4, kAnswerField, f[4]);
  Put(f2, kAnswerField, f[2]);
  Put(f5, kAnswerField, f[5]);
  return 1;
}

int splitInfoAnswer(const char* text, char* f0, char* f1, char* f2, char* f3, char* f4, char* f5) {
  std::vector<std::string> f;
  if (!Split(text, 25, 24, 7, 3, f)) return 0;
  char* outs[] = {f0, f1, f2, f3, f4, f5};
  for (int i = 0; i < 6; ++i) Put(outs[i], kAnswerField, f[static_cast<size_t>(i)]);
  return 1;
}

int splitCarrierAnswer(const char* text, char* f0, char* f1, char* f2) {
  std::vector<std::string> f;
  if (!Split(text, 5, 49, 2, 2, f)) return 0;
  bool allNull = f[0] == "null" && f[1] == "null" && f[2] == "null";
  Put(f0, kCarrierField, allNull ? "" : f[0]);
  Put(f1, kCarrierField, allNull ? "" : f[1]);
  Put(f2, kCarrierField, allNull ? "" : f[2]);
  return 1;
}

int splitBroadcastAnswer(const char* text, char* f0, char* f1, char* f2, char* f3) {
  std::vector<std::string> f;
  if (!Split(text, 5, 24, 4, 3, f)) return 0;
  char* outs[] = {f0, f1, f2, f3};
  for (int i = 0; i < 4; ++i) Put(outs[i], kAnswerField, f[static_cast<size_t>(i)]);
  return 1;
}

int splitPostAnswer(const char* text, char* f0, char* f2, char* f3, char* f4, char* f9, char* f10) {
  std::vector<std::string> f;
  if (!Split(text, 11, 24, 4, 6, f)) return 0;
  Put(f0, kAnswerField, f[0]);
  Put(f2, kAnswerField, f[2]);
  Put(f3, kAnswerField, f[3]);
  Put(f4, kAnswerField, f[4]);
  Put(f9, kAnswerField, f[9]);
  Put(f10, kAnswerField, f[10]);
  return 1;
}

}  // namespace rovlink
