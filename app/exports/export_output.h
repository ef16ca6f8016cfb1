#pragma once
// An export's output file: written beside the old one and put in its place
// only when every write went through.
#include <string>
#include <string_view>

#include "platform/core/files.h"

class SalidaExportacion {
 public:
  bool Abrir(const char* ruta);
  // False once any write failed; later writes are not tried.
  bool Escribir(std::string_view texto);
  // Replaces the old file; false (and the old file kept) after a failed write.
  bool Terminar();
  void Abandonar() { fichero_.Abort(); }
  bool Fallo() const { return fallo_; }

 private:
  bool Vaciar();

  // Exports run to many megabytes in small pieces: they gather here and go
  // to the file a megabyte at a time.
  std::string pendiente_;
  plat::AtomicFile fichero_;
  bool fallo_ = false;
};
