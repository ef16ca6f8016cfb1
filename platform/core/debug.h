#pragma once
// Debug output and the program's exit, both interceptable by tests.
#include <functional>
#include <string>
#include <vector>

void OutputDebugString(const char* text);

namespace plat {

// Debug texts go to a sink; stderr when FIELDORA_DEBUG is set.
void SetDebugSink(std::function<void(const std::string&)> sink);
// Ends the program (fatal start-up conditions). In tests the exit handler
// is replaced so the test observes the code instead of dying.
[[noreturn]] void ExitProcess(int code);
void SetExitHandler(std::function<void(int)> handler);  // must not return

// Thrown by the test exit handler; carries the code.
struct ProcessExit {
  int code;
};

}  // namespace plat
