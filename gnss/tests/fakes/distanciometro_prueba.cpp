// A laser rangefinder driver for the tests.
#include "gnss/tests/fakes/dispositivos_prueba.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
EstadoDispositivoPrueba gEstado = {0, 0, -1, 0, 1, 12.345, 0, 0.0};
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
EXPORTAR int Medir(double* d) {
  if (!gEstado.medir) return 0;
  *d = gEstado.valor;
  return 1;
}
