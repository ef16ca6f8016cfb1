#pragma once
// The command-code language: "2,3,4,5", "7[10]", "15[COM2,NONE,CMR],17".
// Each code becomes one receiver command and its exchange.
#include <string>
#include <vector>

#include "rovlink/link_state.h"

namespace rovlink {

inline constexpr int kMaxCodeChars = 7;
inline constexpr int kMaxArgChars = 19;

struct ParsedCode {
  int code = -1;
  std::vector<std::string> args;
  bool valid = false;  // false: malformed, or arguments that could break the line
};

// Splits a list into codes; stops at the first malformed code (which is
// returned with valid = false).
std::vector<ParsedCode> ParseCommandCodes(const char* list);
// The command line of a code, or "" for a code outside the table or with
// the wrong number of arguments.
std::string CommandLineFor(const ParsedCode& c);
// Runs the list on the link holding its busy flag. 1 when every command was
// sent and acknowledged and the link stayed up; 0 otherwise.
int RunCommandCodes(Role r, const char* list);

}  // namespace rovlink
