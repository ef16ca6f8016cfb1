// A laser rangefinder driver for the tests.
#include "gnss/tests/fakes/puerto_prueba.h"

EstadoDispositivoPrueba gEstadoPrueba = {0, 0, -1, 0, 1, 12.345, 0, 0.0};

EXPORTAR int Medir(double* d) {
  if (!gEstadoPrueba.medir) return 0;
  *d = gEstadoPrueba.valor;
  return 1;
}
