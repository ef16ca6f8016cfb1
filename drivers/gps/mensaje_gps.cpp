#include "drivers/gps/mensaje_gps.h"

#include <mutex>

namespace {
std::mutex gMutex;
PublicadorMensajesGPS gPublicador;
}  // namespace

// First number of the range the window system hands out for registered names.
UINT MensajeGPSGenerico() { return 0xC000u; }

bool PublicarMensajeGPS(HWND ventana, WPARAM wParam, LPARAM lParam) {
  PublicadorMensajesGPS publicador;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    publicador = gPublicador;
  }
  if (!ventana || !publicador) return false;
  return publicador(ventana, MensajeGPSGenerico(), wParam, lParam);
}

void FijarPublicadorMensajesGPS(PublicadorMensajesGPS publicador) {
  std::lock_guard<std::mutex> lock(gMutex);
  gPublicador = std::move(publicador);
}
