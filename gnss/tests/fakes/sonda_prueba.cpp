// An echo sounder driver with the entry names the binding looks up.
#include "gnss/tests/fakes/puerto_prueba.h"

EstadoDispositivoPrueba gEstadoPrueba = {0, 0, -1, 0, 1, 2.5, 1, 0.0};

EXPORTAR int ObtenerProfundidadA(double* p) {
  *p = gEstadoPrueba.valor;
  return 1;
}
EXPORTAR int ObtenerProfundidadB(double* p) {
  if (gEstadoPrueba.valorB == 0.0) return 0;
  *p = gEstadoPrueba.valorB;
  return 1;
}
EXPORTAR int SegundosSinComunicacion(int* s) {
  *s = gEstadoPrueba.silencio;
  return 1;
}
