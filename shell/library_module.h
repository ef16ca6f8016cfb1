#pragma once
// One run-time loaded library, with lookup of its exports by name.
#include "platform/core/library.h"

class CModuloDLL {
 public:
  CModuloDLL() = default;
  virtual ~CModuloDLL();
  CModuloDLL(const CModuloDLL&) = delete;
  CModuloDLL& operator=(const CModuloDLL&) = delete;

  // Unloads a held library first; 1 loaded, 0 after (0,8,94) with none held.
  int Cargar(const char* ruta);
  // 1 when nothing is held or it was unloaded; 0 when unloading failed (kept).
  int Descargar();
  void Liberar();
  bool Cargado() const { return modulo_ != nullptr; }
  // The export of that name; null when it or the library is missing.
  FARPROC ObtenerFuncion(const char* nombre) const;

 private:
  HMODULE modulo_ = nullptr;
};
