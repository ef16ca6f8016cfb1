#include "platform/core/shapelib_hooks.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/paths.h"

namespace plat {

namespace {

SAFile Abrir(const char* path, const char* modo) {
  bool crea = std::strchr(modo, 'w') != nullptr || std::strchr(modo, 'a') != nullptr;
  std::string real;
  if (!ResolvePath(path, real, crea ? Resolve::Create : Resolve::Existing))
    return nullptr;
  if (!crea && FolderExists(path)) return nullptr;
  return reinterpret_cast<SAFile>(std::fopen(real.c_str(), modo));
}

int Borrar(const char* path) {
  std::string real;
  if (!ResolvePath(path, real)) return -1;
  return std::remove(real.c_str());
}

void Callar(const char*) {}

SAHooks Construir() {
  SAHooks h;
  SASetupDefaultHooks(&h);
  h.FOpen = Abrir;
  h.Remove = Borrar;
  h.Error = Callar;
  return h;
}

}  // namespace

SAHooks* GanchosPrograma() {
  static SAHooks ganchos = Construir();
  return &ganchos;
}

}  // namespace plat
