#pragma once
// Calls a format plug-in the way the program does: load the library by its
// ".dll" name from the formats folder, look the entry up by name, call it
// with the two paths, unload.
#include <string>

#include "platform/core/files.h"
#include "platform/core/library.h"
#include "platform/testing/temp_root.h"
#include "plugins/plugin_entries.h"

namespace plugtest {

// -1 when the library is missing, -2 when the entry is; else the entry's result.
inline int Llamar(const char* libreria, const char* entrada, const std::string& origen,
                  const std::string& destino) {
  std::string ruta = std::string("\\Fmt\\") + libreria + ".dll";
  HMODULE m = LoadLibrary(ruta.c_str());
  if (!m) return -1;
  auto f = reinterpret_cast<EntradaPlugin>(GetProcAddress(m, entrada));
  int r = f ? f(origen.c_str(), destino.c_str()) : -2;
  FreeLibrary(m);
  return r;
}

// Runs an entry on a source text; `salida` gets the file it wrote, "<none>"
// when it wrote none.
inline int Convertir(plat::testing::TempRoot& root, const char* libreria, const char* entrada,
                     const std::string& fuente, std::string& salida) {
  root.Write("\\fuente.txt", fuente);
  DeleteFile("\\salida.txt");
  int r = Llamar(libreria, entrada, "\\fuente.txt", "\\salida.txt");
  salida = plat::FileExists("\\salida.txt") ? root.Read("\\salida.txt") : "<none>";
  return r;
}

}  // namespace plugtest
