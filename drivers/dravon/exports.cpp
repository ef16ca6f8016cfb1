// What the library exports by name: the driver object and the three entries
// of driver-specific commands (this driver has none).
#include <cstdint>

#include "drivers/dravon/objeto_gps_dravon.h"

#define EXPORTAR extern "C" __attribute__((visibility("default")))

EXPORTAR CObjetoGPSDravon gObjetoGPS;
CObjetoGPSDravon gObjetoGPS;

EXPORTAR int numComandosEspeciales() { return 0; }
EXPORTAR const char* nombreComando() { return "No hay comandos"; }
EXPORTAR std::intptr_t ejecutaComandoEspecial(std::intptr_t argumento) { return argumento; }
