#include "shell/geometry/angulos.h"

#include <cmath>

double NormalizarAngulo(double a) {
  if (!std::isfinite(a)) return a;
  // Bring far values near first so the loops below stay short.
  if (a > 4000.0 || a < -4000.0) a = std::fmod(a, 400.0);
  while (a > 400.0) a -= 400.0;
  while (a < 0.0) a += 400.0;
  if (a > 399.99995) a = 0.0;
  return a;
}

double AcimutEntrePuntos(const PuntoXYZ& p1, const PuntoXYZ& p2) {
  const double dx = p2.x - p1.x;
  const double dy = p2.y - p1.y;
  if (std::fabs(dx) < kToleranciaGeometrica && std::fabs(dy) < kToleranciaGeometrica) return 0.0;
  double s;
  if (std::fabs(dy) < kToleranciaGeometrica) {
    s = dx > 0 ? kPi / 2 : -kPi / 2;
  } else {
    s = std::atan(dx / dy);
    if (dx > kToleranciaGeometrica && dy < kToleranciaGeometrica) {
      s += kPi;
    } else if (dx < kToleranciaGeometrica) {
      if (dy > kToleranciaGeometrica)
        s += 2 * kPi;
      else if (dy < kToleranciaGeometrica)
        s += kPi;
    }
  }
  return NormalizarAngulo(s * kRadAGon);
}

double NormalizarRadianes(double a) {
  if (a > 2 * kPi) return a - 2 * kPi;
  if (a < 0) return a + 2 * kPi;
  return a;
}

double AcimutRadianes(const PuntoXYZ& p1, const PuntoXYZ& p2) {
  return NormalizarRadianes(std::atan2(p2.x - p1.x, p2.y - p1.y));
}

double AcimutARadianes(double g) { return NormalizarRadianes((100.0 - g) * kGonARad); }

bool AngulosProximos(double a, double b, double tol) {
  const double d = NormalizarAngulo(a - b);
  return !(d > tol && d < 400.0 - tol);
}

double MediaAcimutes(double a, double b) {
  double m = (a + b) / 2;
  if (std::fabs(a - b) > 200.0) m += 200.0;
  return m;
}

double TangenteSegura(double a) { return DividirSeguro(std::sin(a), std::cos(a)); }

int SignoTolerancia(double v) {
  if (v < -kToleranciaGeometrica) return -1;
  if (v > kToleranciaGeometrica) return 1;
  return 0;
}

double DividirSeguro(double a, double b) {
  if (std::fabs(b) < kToleranciaGeometrica) b = kToleranciaGeometrica;
  return a / b;
}

double InterpolarLineal(double x1, double x2, double y1, double y2, double x) {
  if (x2 - x1 == 0.0) return (y1 + y2) * 0.5;
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

void OrdenarValores(double a, double b, double& menor, double& mayor) {
  if (a < b) {
    menor = a;
    mayor = b;
  } else {
    menor = b;
    mayor = a;
  }
}

bool ValorEntre(double a, double v, double b, double tol) {
  const double lo = a < b ? a : b;
  const double hi = a < b ? b : a;
  return lo - tol <= v && v <= hi + tol;
}

int CompararReales(const void* p, const void* q) {
  const double a = *static_cast<const double*>(p);
  const double b = *static_cast<const double*>(q);
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}
