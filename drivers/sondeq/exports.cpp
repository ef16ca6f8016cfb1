// Sondeq's entries, under its own names and under the names the program's
// echo-sounder binding looks up (the same driver functions).
#include <cstring>

#include "drivers/sondeq/receptor_sonda.h"
#include "platform/core/text.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
CReceptorSonda gReceptor;
constexpr char kMensajes[] = "$SDDBT;$SDDPT;$INDPT;D3;$IIDPT;$SMDBT;Sonar Mite (1-7);$PELACSDS,A";
}  // namespace

EXPORTAR int abrePuertoSonda(const char* prefijo, int numero, int baudios, int bitsDatos, int handshake,
                             int paridad, int bitsParo) {
  return gReceptor.Abrir(prefijo, numero, baudios, bitsDatos, handshake, paridad, bitsParo) ? 1 : 0;
}
EXPORTAR int cierraPuertoSonda() { return gReceptor.Cerrar() ? 1 : 0; }
EXPORTAR int getCotaActual(double* profundidad) { return gReceptor.Profundidad(profundidad) ? 1 : 0; }
EXPORTAR int SegundosSinComunicacion(int* segundos) {
  if (segundos) *segundos = gReceptor.SegundosSinDatos();
  return 1;
}
EXPORTAR int MensajesSoportados(char* texto) {
  if (texto) std::memcpy(texto, kMensajes, sizeof kMensajes);
  return 1;
}

EXPORTAR int AbrirPuerto(const char* prefijo, int numero, int baudios, int bitsDatos, int handshake, int paridad,
                         int bitsParo) {
  return abrePuertoSonda(prefijo, numero, baudios, bitsDatos, handshake, paridad, bitsParo);
}
EXPORTAR int CerrarPuerto() { return cierraPuertoSonda(); }
EXPORTAR int ObtenerProfundidadA(double* profundidad) { return getCotaActual(profundidad); }
