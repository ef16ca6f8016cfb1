#pragma once
// The receiver tolerances and antenna values in force for the whole program,
// set from the current style; the base name and offsets of the job.
extern double gPDOPMaximo;
extern int gSatelitesMinimos;
extern int gMascaraElevacion;
extern int gNumeroEpocas;
extern double gHpMaximo;
extern double gVpMaximo;
extern int gSolucionesAceptadas;  // bit 1 fixed, 2 float, 4 DGPS, 8 autonomous
extern double gDesfaseAntena;
extern char gNombreBase[64];      // "-" when none
// Points recorded by the measuring screens since the receiver started.
extern int gPuntosGrabados;

// The stake-out screen in use: its numeric, near and far display codes, the
// reference point of numeric code 16 and the last staked point of code 64
// (coordinates -99999999.0 while unset).
struct ModoTrabajoReplanteo {
  int numerico, cercano, lejano;
};
struct PuntoReferenciaReplanteo {
  char nombre[256];
  double x, y, z;
};
struct PuntoReplanteado {
  double x, y, z;
};
extern ModoTrabajoReplanteo gModoTrabajoReplanteo;
extern PuntoReferenciaReplanteo gPuntoReferenciaReplanteo;
extern PuntoReplanteado gUltimoPuntoReplanteado;

// Start values of the tolerances, antenna and base name; the stake-out
// codes from the settings (those of point stake-out), both points unset.
void IniciarValoresTrabajoGPS();
