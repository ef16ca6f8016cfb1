#include "gnss/working_values.h"

#include "gnss/receiver_services.h"
#include "platform/core/text.h"
#include "shell/settings_record.h"

double gPDOPMaximo = 30.0;
int gSatelitesMinimos = 4;
int gMascaraElevacion = 10;
int gNumeroEpocas = 1;
double gHpMaximo = 0.02;
double gVpMaximo = 0.04;
int gSolucionesAceptadas = 1;
double gDesfaseAntena = 0.0;
char gNombreBase[64] = "-";
int gPuntosGrabados = 0;
ModoTrabajoReplanteo gModoTrabajoReplanteo{8, 4096, 4096};
PuntoReferenciaReplanteo gPuntoReferenciaReplanteo{"", -99999999.0, -99999999.0, -99999999.0};
PuntoReplanteado gUltimoPuntoReplanteado{-99999999.0, -99999999.0, -99999999.0};

void IniciarValoresTrabajoGPS() {
  gPuntosGrabados = 0;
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
  const RegistroConfiguracion& c = gConfiguracion;
  gModoTrabajoReplanteo = {c.RepPtModNum, c.RepPtModGrCer, c.RepPtModGrLej};
  gPuntoReferenciaReplanteo = {"", -99999999.0, -99999999.0, -99999999.0};
  gUltimoPuntoReplanteado = {-99999999.0, -99999999.0, -99999999.0};
}
