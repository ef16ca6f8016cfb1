#pragma once
// What the job data asks of the geodesy engine besides its own types: the
// codes of legacy systems stored by old job files, and whether a local
// system is in force.

// Maps the legacy system and geoid names of job files of format versions 3
// to 6 to the four codes (texts of up to 255 characters).
int SistemaLegadoAEPSG(char* crs, char* transformacion, char* crsVertical, char* transformacionVertical,
                       const char* sistemaLegado, const char* geoideLegado);

// 1 when a local system is active and has at least two forward parameters.
int HayLocalizacionDirecta();
