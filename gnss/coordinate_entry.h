#pragma once
// The coordinate-entry dialog that asks for a point by name and X, Y, Z. The
// program installs the survey's dialog at start-up; without one asking is
// answered as cancelled.
#include <cstddef>

struct EntradaCoordenadas {
  const char* titulo = "";
  char nombre[256] = "";
  char fuente[256] = "";  // where a point without a name came from (typed, the receiver...)
  double x = 0.0, y = 0.0, z = 0.0;  // preset in (0, 0, 0: none), the entered point out
  // 0: the entry's receiver bar stays still; the position can still be taken.
  int permitirReceptor = 1;
  // Applied to a position taken from the receiver.
  int aplicarSistemaLocal = 1, aplicarDesplazamientos = 1;
};

// IDOK with the point filled, IDCANCEL.
using FnEntradaCoordenadas = int (*)(EntradaCoordenadas& punto);
void FijarEntradaCoordenadas(FnEntradaCoordenadas entrada);

int PedirCoordenadas(EntradaCoordenadas& punto);
