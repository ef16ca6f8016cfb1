/*
 * Starts and stops the thread that posts refresh turns, using atomic flags shared with the
 * screen's thread.
 */
#include "survey/stakeout/refresh_worker.h"

#include "platform/ui/window.h"

void TrabajadorRefresco::Iniciar(HWND pantalla, DWORD intervaloMs) {
  Finalizar();
  ejecutar_ = true;
  terminado_ = false;
  pendiente_ = false;
  trabajador_.Start([this, pantalla, intervaloMs](plat::Worker& w) {
    while (ejecutar_ && !w.StopRequested()) {
      if (!pendiente_.exchange(true)) PostMessage(pantalla, kMensaje, 0, 0);
      if (!w.SleepFor(intervaloMs)) break;
    }
    terminado_ = true;
  });
}

void TrabajadorRefresco::Finalizar() {
  ejecutar_ = false;
  trabajador_.RequestStop();
  // The UI thread keeps pumping messages while it waits, so the window still responds until the
  // worker ends.
  if (trabajador_.handle() && plat::ui::IsUiThread()) plat::ui::WaitPumping(trabajador_.handle(), INFINITE);
  trabajador_.Join();
  if (trabajador_.handle()) terminado_ = true;
}
