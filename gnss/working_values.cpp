#include "gnss/working_values.h"

#include "gnss/receiver_services.h"
#include "platform/core/text.h"

double gPDOPMaximo = 30.0;
int gSatelitesMinimos = 4;
int gMascaraElevacion = 10;
int gNumeroEpocas = 1;
double gHpMaximo = 0.02;
double gVpMaximo = 0.04;
int gSolucionesAceptadas = 1;
double gDesfaseAntena = 0.0;
char gNombreBase[64] = "-";

void IniciarValoresTrabajoGPS() {
  gPDOPMaximo = 30.0;
  gSatelitesMinimos = 4;
  gMascaraElevacion = 10;
  gNumeroEpocas = 1;
  gHpMaximo = 0.02;
  gVpMaximo = 0.04;
  gSolucionesAceptadas = 1;
  gAlturaAntena = 0.0;
  gDesfaseAntena = 0.0;
  plat::CopyBounded(gNombreBase, sizeof gNombreBase, "-");
}
