#pragma once
// Sound playback. The audio back end (SDL2) plugs in behind this; until one
// is installed, and always in tests, calls are recorded.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/types.h"

inline constexpr UINT SND_SYNC = 0x0000;
inline constexpr UINT SND_ASYNC = 0x0001;
inline constexpr UINT SND_NODEFAULT = 0x0002;
inline constexpr UINT SND_LOOP = 0x0008;
inline constexpr UINT SND_FILENAME = 0x00020000;
inline constexpr UINT MB_OK_BEEP = 0x00000000;
inline constexpr UINT MB_ICONHAND_BEEP = 0x00000010;

// path: a program path of a WAV file; null stops the sound playing.
BOOL PlaySound(const char* path, HMODULE module, UINT flags);
BOOL sndPlaySound(const char* path, UINT flags);
BOOL MessageBeep(UINT type);

namespace plat {

struct SoundEvent {
  std::string path;  // empty for a beep or a stop
  UINT flags;
  bool beep;
};

// Back end: receives the Linux file (already resolved) and the flags.
using SoundBackend = std::function<bool(const std::string& linuxFile, UINT flags)>;
void SetSoundBackend(SoundBackend backend);
std::vector<SoundEvent> RecordedSounds();
void ClearRecordedSounds();

}  // namespace plat
