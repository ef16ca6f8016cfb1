#pragma once
// Element records for the alignment element tests, in one call.
#include "road/elementos/registro_elemento_eje.h"
#include "shell/geometry/punto3d.h"

inline RegistroElementoEje Reg(int tipo, const CPunto3D& p, double az, double radio, double A, double L) {
  RegistroElementoEje r;
  r.Tipo = tipo;
  r.X = p.x;
  r.Y = p.y;
  r.Acimut = az;
  r.Radio = radio;
  r.Parametro = A;
  r.Longitud = L;
  return r;
}
