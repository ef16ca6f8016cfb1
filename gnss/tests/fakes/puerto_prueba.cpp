#include "gnss/tests/fakes/puerto_prueba.h"

EXPORTAR EstadoDispositivoPrueba* EstadoPrueba() { return &gEstadoPrueba; }
EXPORTAR int AbrirPuerto(const char*, int puerto, int, int, int, int, int) {
  ++gEstadoPrueba.aperturas;
  gEstadoPrueba.puerto = puerto;
  if (gEstadoPrueba.fallosAntesDeAbrir > 0) {
    --gEstadoPrueba.fallosAntesDeAbrir;
    return 0;
  }
  return 1;
}
EXPORTAR int CerrarPuerto() {
  ++gEstadoPrueba.cierres;
  return 1;
}
