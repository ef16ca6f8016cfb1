#pragma once
// The coordinate-entry dialog that asks for a point by name and X, Y, Z. The
// stake-out screens install it; until one is installed asking shows
// (0,11,1) and is answered as cancelled.
#include <cstddef>

struct EntradaCoordenadas {
  const char* titulo = "";
  char nombre[256] = "";
  char fuente[64] = "";  // where a point without a name came from (typed, the receiver...)
  double x = 0.0, y = 0.0, z = 0.0;  // preset in, the entered point out
  int permitirReceptor = 0;          // 0: the point cannot be taken from the receiver
};

// IDOK with the point filled, IDCANCEL.
using FnEntradaCoordenadas = int (*)(EntradaCoordenadas& punto);
void FijarEntradaCoordenadas(FnEntradaCoordenadas entrada);

int PedirCoordenadas(EntradaCoordenadas& punto);
