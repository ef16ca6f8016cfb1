// DISTANCIOMETRO's entries. The program passes the whole port set-up to
// AbrirPuerto; the instrument keeps the line settings the port has, so only
// the prefix and the number are used.
#include "drivers/distanciometro/distanciometro.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

namespace {
CDistanciometro gDistanciometro;
}

EXPORTAR int AbrirPuerto(const char* prefijo, int numero, int, int, int, int, int) {
  return gDistanciometro.Abrir(prefijo, numero) ? 1 : 0;
}
EXPORTAR int CerrarPuerto() { return gDistanciometro.Cerrar() ? 1 : 0; }
EXPORTAR int Medir(double* distancia) { return gDistanciometro.Medir(distancia) ? 1 : 0; }
