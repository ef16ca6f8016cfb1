// An echo sounder driver with the entry names the binding looks up.
#include <cstring>

#include "gnss/tests/fakes/dispositivos_prueba.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
EstadoDispositivoPrueba gEstado = {0, 0, -1, 0, 1, 2.5, 1, 0.0};
}

EXPORTAR EstadoDispositivoPrueba* EstadoPrueba() { return &gEstado; }
EXPORTAR int AbrirPuerto(const char*, int puerto, int, int, int, int, int) {
  ++gEstado.aperturas;
  gEstado.puerto = puerto;
  if (gEstado.fallosAntesDeAbrir > 0) {
    --gEstado.fallosAntesDeAbrir;
    return 0;
  }
  return 1;
}
EXPORTAR int CerrarPuerto() {
  ++gEstado.cierres;
  return 1;
}
EXPORTAR int ObtenerProfundidadA(double* p) {
  *p = gEstado.valor;
  return 1;
}
EXPORTAR int ObtenerProfundidadB(double* p) {
  if (gEstado.valorB == 0.0) return 0;
  *p = gEstado.valorB;
  return 1;
}
EXPORTAR int SegundosSinComunicacion(int* s) {
  *s = gEstado.silencio;
  return 1;
}
