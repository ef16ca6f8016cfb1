#pragma once
// The library's diagnostics go to the platform's debug output, with every
// credential masked: user:password pairs, Basic authorisation and the
// modem's password commands never appear in the clear.
#include <string>
#include <string_view>

namespace rovlink {

std::string RedactCredentials(std::string_view text);
void Debug(std::string_view text);
// printf-style; the result is redacted too.
void DebugF(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace rovlink
