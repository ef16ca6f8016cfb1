#pragma once
// The exchange formats the import screen offers and one conversion through
// the plug-in that reads or writes a format.
#include <cstddef>

// A format is named by the catalogue text (0,9,n) of its name.
enum FormatoIntercambio {
  kFormatoShapefile = 132,
  kFormatoTextoPuntos = 133,
  kFormatoTextoComas = 134,
  kFormatoTextoTabuladores = 135,
  kFormatoTextoEspacios = 136,
  kFormatoInroads = 137,
  kFormatoClip = 138,
  kFormatoIvial = 139,
  kFormatoLandXML = 140,
  kFormatoClipTRV = 141,
  kFormatoClipPRNPlataforma = 142,
  kFormatoClipPRNSubrasante = 143,
};

// The formats of a data kind (job component kind) and mode (0 import, 1
// export), in list order; how many, at most `maximo`.
int FormatosDeTipo(int tipo, int modo, int* formatos, int maximo);

// What the file chooser gets for one side of a conversion.
struct EleccionFichero {
  const char* carpeta;
  const char* extension;
  int filtro;
};
EleccionFichero EleccionOrigen(int tipo, int modo, int formato);
EleccionFichero EleccionDestino(int tipo, int modo, int formato);

// Runs the format's entry for the kind and mode: 1 done, 0 failed. One file
// as source and destination is refused before anything is loaded. The
// destination is written beside itself and takes its place only when the
// entry succeeds, so a failed conversion leaves an existing file as it was.
int ConvertirFormato(int formato, int tipo, int modo, const char* origen, const char* destino);
