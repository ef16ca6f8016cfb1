#include "platform/core/msgbox.h"

#include <mutex>

#include "platform/core/debug.h"

namespace {
std::mutex gMutex;
plat::MessageBoxHandler gHandler;
plat::MessageBoxHandler gImplementation;
std::vector<plat::MessageBoxRecord> gRecords;

int DefaultAnswer(UINT type) {
  switch (type & 0xF) {
    case MB_YESNO:
    case MB_YESNOCANCEL: return (type & MB_DEFBUTTON2) ? IDNO : IDYES;
    default: return IDOK;
  }
}
}  // namespace

int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  std::string t = text ? text : "";
  std::string c = caption ? caption : "";
  plat::MessageBoxHandler handler;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    handler = gHandler ? gHandler : gImplementation;
  }
  int answer = handler ? handler(owner, t, c, type) : DefaultAnswer(type);
  if (!handler) OutputDebugString(("message box: " + c + ": " + t + "\n").c_str());
  std::lock_guard<std::mutex> lock(gMutex);
  gRecords.push_back({t, c, type, answer});
  return answer;
}

namespace plat {
void SetMessageBoxHandler(MessageBoxHandler handler) {
  std::lock_guard<std::mutex> lock(gMutex);
  gHandler = std::move(handler);
}
void SetMessageBoxImplementation(MessageBoxHandler box) {
  std::lock_guard<std::mutex> lock(gMutex);
  gImplementation = std::move(box);
}
std::vector<MessageBoxRecord> RecordedMessageBoxes() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gRecords;
}
void ClearRecordedMessageBoxes() {
  std::lock_guard<std::mutex> lock(gMutex);
  gRecords.clear();
}
}  // namespace plat
