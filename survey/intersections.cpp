#include "survey/intersections.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The cosine of a crossing's half angle, or NaN when the figures miss by
// more than the touching tolerance. `hueco` is how far they miss (negative
// when they overlap): within the tolerance either way they touch.
double CosenoToque(double k, double hueco) {
  if (std::fabs(hueco) < kToqueInterseccion) return k < 0 ? -1.0 : 1.0;
  if (std::fabs(k) > 1.0) return std::nan("");
  return k;
}

}  // namespace

int InterseccionCirculos(const CPunto3D& c1, double r1, const CPunto3D& c2, double r2,
                         SolucionInterseccion soluciones[2]) {
  soluciones[0] = soluciones[1] = SolucionInterseccion();
  // Relative to centre 1, so grid coordinates lose no digits.
  const double dx = c2.x - c1.x, dy = c2.y - c1.y;
  const double d = std::hypot(dx, dy);
  if (d < kToqueInterseccion) return kInterseccionMismoCentro;
  if (r1 <= 0.0 || r2 <= 0.0) return kInterseccionNinguna;
  const double k = (r1 * r1 + d * d - r2 * r2) / (2.0 * d * r1);
  // Apart (d beyond r1 + r2) or nested (d short of |r1 - r2|): the smaller
  // miss decides whether they touch.
  const double fuera = d - (r1 + r2), dentro = std::fabs(r1 - r2) - d;
  const double hueco = std::fabs(fuera) < std::fabs(dentro) ? fuera : dentro;
  const double c = CosenoToque(k, hueco);
  if (std::isnan(c)) return kInterseccionNinguna;
  const double w = std::atan2(dx, dy);  // azimuth, clockwise from +Y
  const double z = std::acos(c);
  const double a[2] = {w + z, w - z};
  for (int i = 0; i < 2; ++i)
    soluciones[i] = {1, c1.x + r1 * std::sin(a[i]), c1.y + r1 * std::cos(a[i]), 0.0};
  return kInterseccionEncontrada;
}

bool PuntoEnTramo(const CPunto3D& p1, const CPunto3D& p2, double x, double y) {
  const double ux = p2.x - p1.x, uy = p2.y - p1.y;
  const double l = std::hypot(ux, uy);
  const double px = x - p1.x, py = y - p1.y;
  if (l < kToqueInterseccion) return std::hypot(px, py) < kToqueInterseccion;
  // Off the line and along it, in metres whatever the line's direction.
  const double fuera = (ux * py - uy * px) / l;
  const double a = (ux * px + uy * py) / l;
  return std::fabs(fuera) < kToqueInterseccion && a > -kToqueInterseccion && a < l + kToqueInterseccion;
}

int InterseccionRectaCirculo(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& centro, double radio,
                             SolucionInterseccion soluciones[2]) {
  soluciones[0] = soluciones[1] = SolucionInterseccion();
  const double ux = p2.x - p1.x, uy = p2.y - p1.y;
  const double l = std::hypot(ux, uy);
  if (l < kToqueInterseccion || radio <= 0.0) return kInterseccionNinguna;
  const double t = std::atan2(uy, ux);  // counter-clockwise from +X
  // The centre's signed distance from the line, left positive; a centre on
  // point 1 lies on the line.
  const double cx = centro.x - p1.x, cy = centro.y - p1.y;
  const double h = (ux * cy - uy * cx) / l;
  double x[2], y[2];
  if (std::fabs(std::fabs(h) - radio) < kToqueInterseccion) {
    // Touching: the foot of the centre on the line, so the point lies on it.
    const double a = (ux * cx + uy * cy) / l;
    x[0] = x[1] = p1.x + ux * a / l;
    y[0] = y[1] = p1.y + uy * a / l;
  } else {
    if (std::fabs(h) > radio) return kInterseccionNinguna;
    const double r = std::acos(h / radio), v = t - kPi / 2.0;
    const double a[2] = {v - r, v + r};
    for (int i = 0; i < 2; ++i) x[i] = centro.x + radio * std::cos(a[i]), y[i] = centro.y + radio * std::sin(a[i]);
  }
  int n = 0;
  for (int i = 0; i < 2; ++i) {
    if (!PuntoEnTramo(p1, p2, x[i], y[i])) continue;
    const double s = std::clamp(std::hypot(x[i] - p1.x, y[i] - p1.y), 0.0, l);
    soluciones[i] = {1, x[i], y[i], p1.z + (p2.z - p1.z) * s / l};
    ++n;
  }
  return n ? kInterseccionEncontrada : kInterseccionNinguna;
}
