#include "platform/core/library.h"

#include <dirent.h>
#include <dlfcn.h>

#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"

namespace {
thread_local std::string tError;
}

namespace plat {

std::string LibraryFileFor(const char* programPath) {
  std::string p = programPath ? programPath : "";
  std::size_t cut = p.find_last_of("\\/");
  std::string name = cut == std::string::npos ? p : p.substr(cut + 1);
  std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && EqualsNoCase(name.substr(dot), ".dll")) name = name.substr(0, dot);
  name += ".so";
  std::string folder = LibraryFolder();
  // The handheld's names ignore case; the installed file keeps its own.
  if (DIR* d = ::opendir(folder.c_str())) {
    while (dirent* e = ::readdir(d)) {
      if (EqualsNoCase(Utf8ToCp1252(e->d_name), name)) {
        std::string found = folder + "/" + e->d_name;
        ::closedir(d);
        return found;
      }
    }
    ::closedir(d);
  }
  return folder + "/" + Cp1252ToUtf8(name);
}

std::string LastLibraryError() { return tError; }

}  // namespace plat

HMODULE LoadLibrary(const char* path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::string file = plat::LibraryFileFor(path);
  void* h = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!h) {
    const char* e = ::dlerror();
    tError = e ? e : "dlopen failed";
    SetLastError(ERROR_FILE_NOT_FOUND);
  }
  return h;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (!module || !name) return nullptr;
  ::dlerror();
  void* sym = ::dlsym(module, name);
  return reinterpret_cast<FARPROC>(sym);
}

BOOL FreeLibrary(HMODULE module) {
  if (!module) return FALSE;
  return ::dlclose(module) == 0 ? TRUE : FALSE;
}
