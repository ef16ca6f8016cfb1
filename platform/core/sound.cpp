#include "platform/core/sound.h"

#include <mutex>

#include "platform/core/paths.h"

namespace {
std::mutex gMutex;
plat::SoundBackend gBackend;
std::vector<plat::SoundEvent> gRecorded;

BOOL Play(const char* path, UINT flags) {
  std::string real;
  if (path && !plat::ResolvePath(path, real)) return FALSE;
  plat::SoundBackend backend;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    gRecorded.push_back({path ? path : "", flags, false});
    backend = gBackend;
  }
  if (!backend) return TRUE;
  return backend(real, flags) ? TRUE : FALSE;
}
}  // namespace

BOOL PlaySound(const char* path, HMODULE, UINT flags) { return Play(path, flags); }
BOOL sndPlaySound(const char* path, UINT flags) { return Play(path, flags); }

BOOL MessageBeep(UINT type) {
  std::lock_guard<std::mutex> lock(gMutex);
  gRecorded.push_back({"", type, true});
  return TRUE;
}

namespace plat {
void SetSoundBackend(SoundBackend backend) {
  std::lock_guard<std::mutex> lock(gMutex);
  gBackend = std::move(backend);
}
std::vector<SoundEvent> RecordedSounds() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gRecorded;
}
void ClearRecordedSounds() {
  std::lock_guard<std::mutex> lock(gMutex);
  gRecorded.clear();
}
}  // namespace plat
