#pragma once
// Straights joining points taken one after another: one alignment record a
// point, with the running station and the direction of the straight that
// leaves it, and a grade line through the points' elevations. Both files
// are composed first and then written whole, so that a failure leaves both
// as they were.
#include <vector>

#include "road/fichero_eje.h"

struct DestinoRectas {
  const char* rutaEje = nullptr;
  const char* rutaRasante = nullptr;  // null or empty: no grade line is written
  // The alignment file's lines stay before the new records (taking points
  // into an alignment continues it); false: the file holds only the new ones.
  bool continuarEje = true;
  double pkInicial = 0.0;
};

struct RectasEscritas {
  std::vector<int> puntos;  // the points that got a record and a vertex, in order
  std::vector<double> pks;  // their stations
  double pkFinal = 0.0;     // the running station at the last point
};

// A point whose station (to three decimals) is already in the alignment, or
// that repeats the station of the point before it, gets no record and no
// vertex; the grade-line file is always written afresh. 1 done; 0 after
// (1,8,76) when the alignment cannot be read or written, or (1,9,16) when
// the grade line cannot be written: neither file has changed then.
int EscribirRectasYRasante(const DestinoRectas& destino, const VerticeXYZ* puntos, int n,
                           RectasEscritas* escritas = nullptr);
