#pragma once
// The stake-out refresh: a worker that, while it runs, asks the screen for
// one refresh turn every interval by a posted message (never a second while
// one is waiting); the turn itself runs on the UI thread.
#include <atomic>

#include "platform/core/sync.h"
#include "platform/ui/types.h"

class TrabajadorRefresco {
 public:
  static constexpr UINT kMensaje = 0x8000 + 59;  // WM_APP + 59, to the screen

  TrabajadorRefresco() = default;
  ~TrabajadorRefresco() { Finalizar(); }
  TrabajadorRefresco(const TrabajadorRefresco&) = delete;
  TrabajadorRefresco& operator=(const TrabajadorRefresco&) = delete;

  void Iniciar(HWND pantalla, DWORD intervaloMs);
  // Clears the run flag and waits for the worker's end.
  void Finalizar();
  bool Ejecutando() const { return ejecutar_.load(); }
  bool Terminado() const { return terminado_.load(); }
  // The screen took the posted turn.
  void TurnoRecibido() { pendiente_ = false; }

 private:
  std::atomic<bool> ejecutar_{false};
  std::atomic<bool> terminado_{false};
  std::atomic<bool> pendiente_{false};
  plat::Worker trabajador_;
};
