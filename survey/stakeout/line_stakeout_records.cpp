/*
 * Turns a two-point line into four straight records in order of station, one at each end of the
 * line and one beyond each end, so that a rover short of P1 or past P2 can still be projected.
 */
#include "survey/stakeout/line_stakeout_records.h"

#include <cmath>
#include <new>

#include "shell/geometry/angulos.h"

namespace {
// 200 gons make half a circle, so 100 gons become about 1.5708 radians.
constexpr double kGonARad = 3.14159265358979323846 / 200.0;

CPunto3D Avanzar(const CPunto3D& p, double distancia, double gons) {
  // Azimuths run clockwise from the y axis, hence sine for x and cosine for y: 5 m at 100 gons
  // adds 5 to x and nothing to y.
  return CPunto3D(p.x + distancia * std::sin(gons * kGonARad), p.y + distancia * std::cos(gons * kGonARad), 0.0);
}

RegistroEje Recta(double pk, const CPunto3D& p, double z, double acimut, double longitud) {
  RegistroEje r;
  r.Tipo = kEjeRecta;
  r.PK = pk;
  r.X = p.x;
  r.Y = p.y;
  r.Z = z;
  r.Acimut = acimut;
  r.Longitud = longitud;
  return r;
}
}  // namespace

int CrearRegistrosLinea(std::vector<RegistroEje>& registros, const CPunto3D& p1, const CPunto3D& p2) {
  registros.clear();
  try {
    registros.assign(kRegistrosLinea + 1, RegistroEje{});
  } catch (const std::bad_alloc&) {
    return 0;
  }
  const double a = AcimutEntrePuntos(p1, p2);
  const double l = std::hypot(p2.x - p1.x, p2.y - p1.y);
  const CPunto3D atras = Avanzar(p1, kProlongacionLinea, AcimutEntrePuntos(p2, p1));
  const CPunto3D delante = Avanzar(p2, kProlongacionLinea, a);
  // For a 50 m line the stations are -1000, 0, 50 and 1050, and each length reaches to the next
  // record. The outer heights are plain zeros: the screens take the grade from their own slope,
  // not from these records.
  registros[0] = Recta(-kProlongacionLinea, atras, 0.0, a, kProlongacionLinea);
  registros[1] = Recta(0.0, p1, p1.z, a, l);
  registros[2] = Recta(l, p2, p2.z, a, kProlongacionLinea);
  registros[3] = Recta(l + kProlongacionLinea, delante, 0.0, a, 0.0);
  return 1;
}
