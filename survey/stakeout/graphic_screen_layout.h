#pragma once
// Where a map screen puts its map and its status lines: the map across the
// whole width between the top margin and the text lines, the text lines
// above the bottom margin.
#include "platform/ui/types.h"

inline constexpr int kAltoLineaEstado = 18;  // pixels a status line

struct DisposicionGrafica {
  int xVista = 0, yVista = 0, anchoVista = 0, altoVista = 0;
  RECT estado{0, 0, 0, 0};
};

DisposicionGrafica CalcularDisposicion(int anchoPantalla, int altoPantalla, int arriba, int abajo, int lineas);
