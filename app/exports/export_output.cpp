#include "app/exports/export_output.h"

#include <cstdio>

bool SalidaExportacion::Abrir(const char* ruta) {
  if (!ruta || !ruta[0] || !fichero_.Open(ruta, false)) return false;
  // Exports run to many megabytes in small pieces: a large buffer keeps
  // the writes to the disk few.
  buffer_.resize(1 << 20);
  std::setvbuf(fichero_.file(), buffer_.data(), _IOFBF, buffer_.size());
  return true;
}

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
