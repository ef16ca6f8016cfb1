#pragma once
// File-name helpers of the local-system report (CTransformacionLocal::
// GenerarInformeHTML writes the report itself).
#include <cstddef>

// Overwrites the last characters of texto with cola; the text keeps its length.
void ReemplazarFinalTexto(char* texto, const char* cola);
// Cuts the path at its last '.' (after the last backslash).
void QuitarExtensionTRF(char* ruta);
// The part after the last backslash; the part up to and including it (empty
// when there is none). Cut to the size given.
void NombreFicheroDeRutaTRF(char* salida, std::size_t tamano, const char* ruta);
void CarpetaDeRutaTRF(char* salida, std::size_t tamano, const char* ruta);
