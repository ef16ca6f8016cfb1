#pragma once
// Run-time loaded libraries. A program path such as "%sFmt\\Clip.dll" names
// the shared object "Clip.so" in the installed, read-only library folder:
// nothing dropped into a data folder is ever loaded as code.
#include <string>

#include "platform/core/types.h"

using FARPROC = void (*)();

HMODULE LoadLibrary(const char* path);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

namespace plat {
// The Linux file a ".dll" program path loads (whether or not it exists).
std::string LibraryFileFor(const char* programPath);
// dlerror() text of the last failed load on this thread.
std::string LastLibraryError();
}  // namespace plat
