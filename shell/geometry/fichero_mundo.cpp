#include "shell/geometry/fichero_mundo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

bool Abre(const char* ruta) {
  FILE* f = plat::FOpen(ruta, "r");
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

}  // namespace

int ExisteFicheroMundo(char* ruta, std::size_t tamano) {
  if (ruta == nullptr || tamano == 0) return 0;
  const std::string base(ruta, strnlen(ruta, tamano));
  if (plat::CopyBounded(ruta, tamano, base + ".jpgw") && Abre(ruta)) return 1;
  if (!plat::CopyBounded(ruta, tamano, base + ".jgw")) return 0;
  return Abre(ruta) ? 1 : 0;
}
