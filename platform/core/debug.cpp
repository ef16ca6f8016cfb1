#include "platform/core/debug.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {
std::mutex gMutex;
std::function<void(const std::string&)> gSink;
std::function<void(int)> gExit;
}  // namespace

void OutputDebugString(const char* text) {
  if (!text) return;
  std::function<void(const std::string&)> sink;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    sink = gSink;
  }
  if (sink) sink(text);
  static const bool toStderr = std::getenv("FIELDORA_DEBUG") != nullptr;
  if (toStderr) std::fputs(text, stderr);
}

namespace plat {

void SetDebugSink(std::function<void(const std::string&)> sink) {
  std::lock_guard<std::mutex> lock(gMutex);
  gSink = std::move(sink);
}

void SetExitHandler(std::function<void(int)> handler) {
  std::lock_guard<std::mutex> lock(gMutex);
  gExit = std::move(handler);
}

void ExitProcess(int code) {
  std::function<void(int)> handler;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    handler = gExit;
  }
  if (handler) handler(code);
  std::fflush(nullptr);
  std::exit(code);
}

}  // namespace plat
