/*
 * Turns measured distances and azimuths in gons into points, with X growing by the sine and Y by
 * the cosine of the azimuth, so azimuth 0 runs along +Y. Desde builds the coordinates for the
 * polar, line and two-circle cases, and the three-distance case picks one of the two-circle
 * results. Functions that return 0 leave their output points untouched.
 */
#include "survey/offset_points.h"

#include <cmath>

#include "shell/geometry/angulos.h"

namespace {

PuntoXYZ Desde(const PuntoXYZ& o, double distancia, double acimut, double z) {
  const double a = NormalizarAngulo(acimut) * kGonARad;
  return PuntoXYZ(o.x + distancia * std::sin(a), o.y + distancia * std::cos(a), z);
}

double DistanciaPlana(const PuntoXYZ& a, const PuntoXYZ& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

PuntoXYZ PuntoPorAcimutDistancia(const PuntoXYZ& ref, double distancia, double acimut, double desnivel) {
  return Desde(ref, distancia, acimut, ref.z + desnivel);
}

int PuntosDosDistancias(const PuntoXYZ& p1, const PuntoXYZ& p2, double d1, double d2, PuntoXYZ& izquierda,
                        PuntoXYZ& derecha) {
  if (d1 == 0.0 || d2 == 0.0) return 0;
  const double b = DistanciaPlana(p1, p2);
  if (std::fabs(2.0 * d1 * b) < kToleranciaGeometrica) return 0;
  // Law of cosines for the angle at P1: d1 = 3, d2 = 4 and b = 5 give k = 18 / 30 = 0.6, about 59
  // gons to each side of P1-P2.
  const double k = (d1 * d1 - d2 * d2 + b * b) / (2.0 * d1 * b);
  // The angle at P1 may be right or obtuse: only a touch or a miss fails.
  if (!(std::fabs(k) <= 0.9999)) return 0;
  const double t = std::acos(k) * kRadAGon, v = AcimutEntrePuntos(p1, p2);
  izquierda = Desde(p1, d1, v - t, 0.0);
  derecha = Desde(p1, d1, v + t, 0.0);
  return 1;
}

int PuntoTresDistancias(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& p3, double d1, double d2, double d3,
                        PuntoXYZ& punto) {
  if (d3 == 0.0) return 0;
  PuntoXYZ i, d;
  if (!PuntosDosDistancias(p1, p2, d1, d2, i, d)) return 0;
  const double ei = std::fabs(DistanciaPlana(i, p3) - d3), ed = std::fabs(DistanciaPlana(d, p3) - d3);
  // P3 on the line P1-P2 cannot tell the two apart.
  if (std::fabs(ei - ed) < 0.001) return 0;
  punto = ei < ed ? i : d;
  return 1;
}

PuntoXYZ PuntoEnLinea(const PuntoXYZ& p1, const PuntoXYZ& p2, double distancia, double desnivel) {
  // A distance of -2 walks 2 from P2 along the azimuth from P2 to P1.
  const double direccion = distancia >= 0.0 ? AcimutEntrePuntos(p1, p2) : AcimutEntrePuntos(p2, p1);
  return Desde(p2, std::fabs(distancia), direccion, p2.z + desnivel);
}
