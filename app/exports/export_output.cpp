#include "app/exports/export_output.h"

#include <cstdio>

bool SalidaExportacion::Escribir(std::string_view texto) {
  if (fallo_ || !fichero_.file()) return false;
  if (!texto.empty() && std::fwrite(texto.data(), 1, texto.size(), fichero_.file()) != texto.size()) fallo_ = true;
  return !fallo_;
}

bool SalidaExportacion::Terminar() {
  if (!fichero_.file()) return false;
  if (fallo_ || std::ferror(fichero_.file())) {
    fallo_ = true;
    fichero_.Abort();
    return false;
  }
  if (!fichero_.Commit()) {
    fallo_ = true;
    return false;
  }
  return true;
}
