#include "shell/library_module.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

CModuloDLL::~CModuloDLL() { Liberar(); }

int CModuloDLL::Cargar(const char* ruta) {
  if (!Descargar()) return 0;
  modulo_ = ruta && *ruta ? LoadLibrary(ruta) : nullptr;
  if (!modulo_) {
    MensajeError(ObtenerMensaje(0, 8, 94));
    return 0;
  }
  return 1;
}

int CModuloDLL::Descargar() {
  if (!modulo_) return 1;
  if (!FreeLibrary(modulo_)) return 0;
  modulo_ = nullptr;
  return 1;
}

void CModuloDLL::Liberar() {
  if (modulo_) Descargar();
}

FARPROC CModuloDLL::ObtenerFuncion(const char* nombre) const {
  return modulo_ && nombre ? GetProcAddress(modulo_, nombre) : nullptr;
}
