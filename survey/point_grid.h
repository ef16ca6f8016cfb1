#pragma once
// A regular mesh of points between a start and an end point: rows along
// P-Q, each row moved north by the row spacing, every other row shifted by
// half a cell when staggered, and only the points inside a contour when one
// of 3 or more vertices is given.
#include <vector>

#include "project/data_records.h"
#include "shell/geometry/punto3d.h"

inline constexpr int kMaxPuntosMalla = 2000;

struct ParametrosMalla {
  PuntoXYZ p, q;
  int filas = 0;
  double h = 0.0, v = 0.0;  // along a row and between rows, m
  bool tresbolillo = false;
  std::vector<PuntoXYZ> contorno;
};

// 1 with the points appended to `puntos`, named from `primero`'s name on
// (its number, then one more for each point) and coded `codigo`; 0 when the
// parameters give no grid: fewer than 1 row, a cell not above 0, P and Q
// together in plan, or rows that would fall on one another because P-Q
// runs north-south. At most kMaxPuntosMalla points.
int GenerarMalla(const ParametrosMalla& m, const RegistroPunto& primero, const char* codigo,
                 std::vector<RegistroPunto>& puntos);
