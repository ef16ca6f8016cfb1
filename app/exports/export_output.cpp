#include "app/exports/export_output.h"

#include <cstdio>

namespace {
constexpr std::size_t kBloque = 1 << 20;
}  // namespace

bool SalidaExportacion::Abrir(const char* ruta) {
  if (!ruta || !ruta[0] || !fichero_.Open(ruta, false)) return false;
  pendiente_.reserve(kBloque + 4096);
  return true;
}

bool SalidaExportacion::Vaciar() {
  if (!pendiente_.empty() &&
      std::fwrite(pendiente_.data(), 1, pendiente_.size(), fichero_.file()) != pendiente_.size())
    fallo_ = true;
  pendiente_.clear();
  return !fallo_;
}

bool SalidaExportacion::Escribir(std::string_view texto) {
  if (fallo_ || !fichero_.file()) return false;
  pendiente_.append(texto);
  return pendiente_.size() < kBloque || Vaciar();
}

bool SalidaExportacion::Terminar() {
  if (!fichero_.file()) return false;
  if (fallo_ || !Vaciar() || std::ferror(fichero_.file())) {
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
