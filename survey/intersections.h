#pragma once
// Crossings of two circles and of a segment with a circle, in plan (X east,
// Y north). Gaps and overlaps under kToqueInterseccion count as touching,
// so exactly tangent figures meet at one point (given twice) whatever the
// rounding at grid coordinates.
#include "shell/geometry/punto3d.h"

inline constexpr double kToqueInterseccion = 0.0001;

struct SolucionInterseccion {
  int existe = 0;
  double x = 0.0, y = 0.0, z = 0.0;
};

enum ResultadoInterseccion : int {
  kInterseccionNinguna = 0,      // the figures do not meet
  kInterseccionEncontrada = 1,   // at least one solution exists
  kInterseccionMismoCentro = -1, // circles: plan centres under kToqueInterseccion apart
};

// Solution 1 lies right of the direction from centre 1 to centre 2,
// solution 2 left of it; both at Z 0.
int InterseccionCirculos(const CPunto3D& c1, double r1, const CPunto3D& c2, double r2,
                         SolucionInterseccion soluciones[2]);

// Solution 1 is the crossing met first going from p1 to p2; a crossing
// counts only on the segment, with its Z interpolated along it. p1 = p2
// gives none.
int InterseccionRectaCirculo(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& centro, double radio,
                             SolucionInterseccion soluciones[2]);

// Whether (x, y) lies on the segment p1-p2, within kToqueInterseccion of its
// line and of its ends.
bool PuntoEnTramo(const CPunto3D& p1, const CPunto3D& p2, double x, double y);
