#pragma once
// One point of a design cross section and its line in a section file:
// station, offset (negative left), elevation and an optional code.
#include <cstddef>

struct PuntoTransversal {
  double PK = 0.0;
  double Desplazamiento = 0.0;
  double Cota = 0.0;
  char Codigo[256] = {};  // at most 255 characters; compared without case
  int Orden = 0;          // position before a sort; never stored
};

inline constexpr std::size_t kLongitudLineaTransversal = 256;

// Three numbers (blank or tab separated; text that is no number gives 0) and
// the code, the next token up to a blank, tab or line end. 1 when the line
// has three tokens.
int LeerLineaTransversal(PuntoTransversal& punto, char* linea);
// "%8.3lf %8.3lf %8.3lf %s\n" into a buffer of kLongitudLineaTransversal;
// 0 (empty text) when the line would not fit a line of the file.
int FormatearTransversal(char* texto, const PuntoTransversal& punto);

// By station, then by offset: -1, 0 or 1 (qsort-shaped).
int CompararPuntosTransversal(const void* a, const void* b);
