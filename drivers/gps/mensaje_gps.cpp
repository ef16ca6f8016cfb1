#include "drivers/gps/mensaje_gps.h"

#include <mutex>

#include "platform/ui/window.h"

namespace {
std::mutex gMutex;
PublicadorMensajesGPS gPublicador;
}  // namespace

// The window system hands every library of the process the same number.
UINT MensajeGPSGenerico() { return RegisterWindowMessage(kNombreMensajeGPS); }

bool PublicarMensajeGPS(HWND ventana, WPARAM wParam, LPARAM lParam) {
  PublicadorMensajesGPS publicador;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    publicador = gPublicador;
  }
  if (!ventana) return false;
  if (publicador) return publicador(ventana, MensajeGPSGenerico(), wParam, lParam);
  return PostMessage(ventana, MensajeGPSGenerico(), wParam, lParam) != FALSE;
}

void FijarPublicadorMensajesGPS(PublicadorMensajesGPS publicador) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPublicador = std::move(publicador);
}
