#pragma once
// The manual section of the slope stake-out: every 5 m along the alignment a
// platform of half-width w at the axis height, and a slope run beyond each
// edge.
#include "road/elemento_rasante.h"
#include "road/transversales.h"
#include "shell/geometry/registro_eje.h"

struct SeccionManualTaludes {
  double cotaEje = 0.0;  // the axis height when not taken from the grade line
  int automatica = 0;    // the axis height from the grade line ("Aut.")
  double ancho = 0.01;   // platform half-width w, m
  double talud = 1.0;    // slope, horizontal over vertical, signed
};

// Empties the set and fills it from the first to the last station of the
// alignment: -(w + e), -w, 0, +w, +(w + e) with the codes "99" (or "79" for
// a negative slope), "40", "0", "40" and the run e 1.0 below w 1.0, else
// w / 2. With "Aut." and a grade line (nv > 0) a station the grade line
// misses has no points. 1 with the points; 0 after (0,3,21) when no station
// got any, so that the stake-out never starts on an empty set.
int CrearSeccionManual(CTransversales& secciones, const SeccionManualTaludes& seccion, const RegistroEje* eje, int nEje,
                       const ElementoRasante* rasante, int nv);
