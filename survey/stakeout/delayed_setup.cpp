/*
 * A worker posts one message to the screen after the wait, unless it is stopped first; starting
 * again drops the earlier wait.
 */
#include "survey/stakeout/delayed_setup.h"

#include "platform/ui/window.h"

void PreparacionDiferida::Iniciar(HWND pantalla, DWORD esperaMs) {
  Parar();
  trabajador_.Start([pantalla, esperaMs](plat::Worker& w) {
    if (w.SleepFor(esperaMs)) PostMessage(pantalla, kMensaje, 0, 0);
  });
}

void PreparacionDiferida::Parar() {
  trabajador_.RequestStop();
  // The UI thread keeps pumping messages while it waits, so the screen goes on responding until
  // the worker ends.
  if (trabajador_.handle() && plat::ui::IsUiThread()) plat::ui::WaitPumping(trabajador_.handle(), INFINITE);
  trabajador_.Join();
}
