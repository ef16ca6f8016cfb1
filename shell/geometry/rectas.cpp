#include "shell/geometry/rectas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "shell/geometry/angulos.h"

namespace {
constexpr double kPendienteVertical = 9000000000.0;
constexpr std::size_t kMaxCortes = 256;
}  // namespace

void CopiarPunto3D(PuntoXYZ& dst, const PuntoXYZ& src) { dst = src; }

bool PuntosCoincidentes(const PuntoXYZ& p, const PuntoXYZ& q) {
  return std::fabs(p.x - q.x) < kToleranciaGeometrica && std::fabs(p.y - q.y) < kToleranciaGeometrica &&
         std::fabs(p.z - q.z) < kToleranciaGeometrica;
}

double PendienteRecta(const PuntoXYZ& p1, const PuntoXYZ& p2) {
  return DividirSeguro(p2.y - p1.y, p2.x - p1.x);
}

double EcuacionRecta(const PuntoXYZ& p1, const PuntoXYZ& p2, double& m, double& b) {
  if (std::fabs(p1.x - p2.x) < kToleranciaGeometrica)
    m = kPendienteVertical;
  else
    m = (p2.y - p1.y) / (p2.x - p1.x);
  b = p1.y - m * p1.x;
  return b;
}

bool PuntoEnRectaTolerancia(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q, double tol) {
  if (std::fabs(p1.x - p2.x) < tol) return std::fabs(p1.x - q.x) < tol;
  double m, b;
  EcuacionRecta(p1, p2, m, b);
  return std::fabs(m * q.x + b - q.y) < tol;
}

bool PuntoEnRecta(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q) {
  if (std::fabs(p1.x - p2.x) < 0.001) return std::fabs(p1.x - q.x) < 0.001;
  double m, b;
  EcuacionRecta(p1, p2, m, b);
  return std::fabs(m * q.x + b - q.y) < kToleranciaGeometrica;
}

bool PuntoSobreSegmento(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q) {
  return PuntoEnRecta(p1, p2, q) && ValorEntre(p1.x, q.x, p2.x, kToleranciaGeometrica) &&
         ValorEntre(p1.y, q.y, p2.y, kToleranciaGeometrica);
}

bool PuntoEnSegmento(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q, double tol) {
  return PuntoEnRectaTolerancia(p1, p2, q, tol) && ValorEntre(p1.x, q.x, p2.x, tol) &&
         ValorEntre(p1.y, q.y, p2.y, tol);
}

bool InterseccionPorPendientes(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& p3,
                               const PuntoXYZ& p4, PuntoXYZ& out) {
  double m1, b1, m2, b2;
  EcuacionRecta(p1, p2, m1, b1);
  EcuacionRecta(p3, p4, m2, b2);
  if (std::fabs(m1 - m2) < kToleranciaGeometrica) return false;
  double x = (b2 - b1) / (m1 - m2);
  double y = m2 * x + b2;
  // A vertical line's slope stands for infinity: take its x exactly so the
  // large stand-in slope does not cost precision.
  if (m1 == kPendienteVertical && m2 != kPendienteVertical) {
    x = p1.x;
    y = m2 * x + b2;
  } else if (m2 == kPendienteVertical && m1 != kPendienteVertical) {
    x = p3.x;
    y = m1 * x + b1;
  }
  out.Fijar(x, y, 0.0);
  return true;
}

bool InterseccionRectas(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& p3, const PuntoXYZ& p4,
                        bool enSegmento1, bool enSegmento2, PuntoXYZ& out) {
  const PuntoXYZ a(p1.x, p1.y, 0.0), b(p2.x, p2.y, 0.0), c(p3.x, p3.y, 0.0), d(p4.x, p4.y, 0.0);
  PuntoXYZ r;
  if (PuntosCoincidentes(a, c) || PuntosCoincidentes(a, d))
    r = a;
  else if (PuntosCoincidentes(b, c) || PuntosCoincidentes(b, d))
    r = b;
  else if (!InterseccionPorPendientes(a, b, c, d, r))
    return false;
  if (enSegmento1 && !PuntoSobreSegmento(a, b, r)) return false;
  if (enSegmento2 && !PuntoSobreSegmento(c, d, r)) return false;
  out.Fijar(r.x, r.y, 0.0);
  return true;
}

void DesplazarPuntoNorte(const PuntoXYZ& src, PuntoXYZ& out, double d) {
  const double dx = d * std::cos(kPi / 2);
  const double dy = d * std::sin(kPi / 2);
  out.x = std::fabs(dx) < kToleranciaGeometrica ? src.x : src.x + dx;
  out.y = std::fabs(dy) < kToleranciaGeometrica ? src.y : src.y + dy;
  out.z = src.z;
}

bool PuntoEnRectangulo(const PuntoXYZ& c1, const PuntoXYZ& q, const PuntoXYZ& c2) {
  double x0, x1, y0, y1;
  OrdenarValores(c1.x, c2.x, x0, x1);
  OrdenarValores(c1.y, c2.y, y0, y1);
  return x0 - kToleranciaGeometrica <= q.x && q.x <= x1 + kToleranciaGeometrica &&
         y0 - kToleranciaGeometrica <= q.y && q.y <= y1 + kToleranciaGeometrica;
}

void RestarVector3D(PuntoXYZ& a, const PuntoXYZ& b) {
  a.x -= b.x;
  a.y -= b.y;
  a.z -= b.z;
}

void SumarVector3D(PuntoXYZ& a, const PuntoXYZ& b) {
  a.x += b.x;
  a.y += b.y;
  a.z += b.z;
}

void ExtensionPuntos(const PuntoXYZ* puntos, std::size_t n, PuntoXYZ& min, PuntoXYZ& max) {
  if (n == 0 || puntos == nullptr) return;
  min = max = puntos[0];
  for (std::size_t i = 1; i < n; ++i) {
    min.x = std::min(min.x, puntos[i].x);
    min.y = std::min(min.y, puntos[i].y);
    min.z = std::min(min.z, puntos[i].z);
    max.x = std::max(max.x, puntos[i].x);
    max.y = std::max(max.y, puntos[i].y);
    max.z = std::max(max.z, puntos[i].z);
  }
}

bool PuntoEnPoligono(const PuntoXYZ* puntos, std::size_t n, const PuntoXYZ& q) {
  if (n == 0 || puntos == nullptr) return false;
  PuntoXYZ min, max;
  ExtensionPuntos(puntos, n, min, max);
  if (!PuntoEnRectangulo(min, q, max)) return false;
  const PuntoXYZ o(0, 0, 0), u(0, 1, 0);
  double alturas[kMaxCortes + 1];
  std::size_t cuenta = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const PuntoXYZ& a = puntos[i];
    const PuntoXYZ& b = puntos[(i + 1) % n];
    const PuntoXYZ va(a.x - q.x, a.y - q.y, 0.0), vb(b.x - q.x, b.y - q.y, 0.0);
    PuntoXYZ corte;
    if (!InterseccionRectas(o, u, va, vb, false, true, corte)) continue;
    if (std::find(alturas, alturas + cuenta, corte.y) != alturas + cuenta) continue;
    if (cuenta == kMaxCortes) return false;
    alturas[cuenta++] = corte.y;
  }
  if (cuenta < 2) return false;
  alturas[cuenta++] = 0.0;
  std::qsort(alturas, cuenta, sizeof(double), CompararReales);
  alturas[0] -= kToleranciaGeometrica;
  alturas[cuenta - 1] += kToleranciaGeometrica;
  for (std::size_t i = 0; i < cuenta; ++i)
    if (alturas[i] == 0.0) return (i % 2) == 1;
  return false;
}
