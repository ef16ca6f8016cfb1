/*
 * Interpolates a height along each of two lines at a given point and averages the two, passing an
 * unset height on instead of calculating with it.
 */
#include "survey/stakeout/intersection_elevation.h"

#include "shell/geometry/angulos.h"
#include "survey/stakeout/guidance.h"

double CotaSobreRecta(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& t) {
  if (p1.z == kSinValorReplanteo || p2.z == kSinValorReplanteo) return kSinValorReplanteo;
  const double dx = p2.x - p1.x, dy = p2.y - p1.y, largo = p1.Distancia(p2);
  if (largo < kToleranciaGeometrica) return kSinValorReplanteo;
  // Projects t on the line: with p1 (0,0), p2 (10,0) and largo 10, t (5,3) gives 5 and t (-2,0)
  // gives -2.
  const double s = ((t.x - p1.x) * dx + (t.y - p1.y) * dy) / largo;
  return InterpolarLineal(0.0, largo, p1.z, p2.z, s);
}

double CotaInterseccion(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& p3, const CPunto3D& p4,
                        const CPunto3D& t) {
  const double a = CotaSobreRecta(p1, p2, t), b = CotaSobreRecta(p3, p4, t);
  if (a == kSinValorReplanteo || b == kSinValorReplanteo) return kSinValorReplanteo;
  return (a + b) * 0.5;
}
