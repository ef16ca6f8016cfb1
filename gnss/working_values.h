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

// Start values of the tolerances, antenna and base name.
void IniciarValoresTrabajoGPS();
