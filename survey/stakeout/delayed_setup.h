#pragma once
// The set-up a map screen does once it shows: a worker waits, then asks the
// screen by a posted message, so the set-up itself (strip, loader, views)
// runs on the UI thread. Stopping joins the worker.
#include "platform/core/sync.h"
#include "platform/ui/types.h"

class PreparacionDiferida {
 public:
  static constexpr UINT kMensaje = 0x8000 + 58;  // WM_APP + 58, to the screen

  PreparacionDiferida() = default;
  ~PreparacionDiferida() { Parar(); }
  PreparacionDiferida(const PreparacionDiferida&) = delete;
  PreparacionDiferida& operator=(const PreparacionDiferida&) = delete;

  void Iniciar(HWND pantalla, DWORD esperaMs = 500);
  void Parar();

 private:
  plat::Worker trabajador_;
};
