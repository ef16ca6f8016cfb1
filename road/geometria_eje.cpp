#include "road/geometria_eje.h"

#include <cmath>

#include "shell/geometry/angulos.h"
#include "shell/geometry/rectas.h"

void InterpolarPunto3D(const CPunto3D& p1, const CPunto3D& p2, double t, CPunto3D& out) {
  out.Fijar(p1.x + (p2.x - p1.x) * t, p1.y + (p2.y - p1.y) * t, p1.z + (p2.z - p1.z) * t);
}

double DistanciaPuntoRecta(const CPunto3D& p, const CPunto3D& q, const CPunto3D& punto) {
  // Perpendicular distance from the cross product: exact for every direction,
  // where a slope form loses precision on steep lines.
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double l = std::hypot(dx, dy);
  if (l < kToleranciaGeometrica) return std::hypot(punto.x - p.x, punto.y - p.y);
  return std::fabs(dx * (punto.y - p.y) - dy * (punto.x - p.x)) / l;
}

void PieDePerpendicular(const CPunto3D& p, const CPunto3D& q, const CPunto3D& punto, CPunto3D& pie) {
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double l2 = dx * dx + dy * dy;
  if (l2 == 0.0) {
    pie = punto;
    return;
  }
  const double t = ((punto.x - p.x) * dx + (punto.y - p.y) * dy) / l2;
  InterpolarPunto3D(p, q, t, pie);
}

int LadoDeRecta(const CPunto3D& a, const CPunto3D& b, const CPunto3D& p) {
  double a1 = AcimutEntrePuntos(a, b);
  double a2 = AcimutEntrePuntos(a, p);
  if (std::fabs(a2 - a1) > 200.0) {
    a1 = NormalizarAngulo(a1 + 200.0);
    a2 = NormalizarAngulo(a2 + 200.0);
  }
  return SignoTolerancia(a2 - a1);
}

double ArcoCoseno(double a) {
  if (a >= 1.0) return 0.0;
  if (a <= -1.0) return kPi;
  return kPi / 2 - std::atan(a / std::sqrt(1 - a * a));
}

double RedondearDecimales(double a, int n) {
  const double f = std::pow(10.0, n);
  return std::floor(a * f + 0.5) / f;
}

void IntercambiarValores(double& a, double& b) {
  const double t = a;
  a = b;
  b = t;
}

double RadioBusquedaEje(int n, const RegistroEje* r) {
  double radio = 5000.0;
  for (int i = 0; i < n; ++i) {
    radio = std::fmax(radio, std::fabs(r[i].Radio));
    if (i + 1 < n) radio = std::fmax(radio, r[i + 1].PK - r[i].PK);
  }
  return radio;
}

void SegmentoParalelo(const CPunto3D& p, const CPunto3D& q, double d, CPunto3D& p2, CPunto3D& q2) {
  const double az = (AcimutEntrePuntos(p, q) + SignoTolerancia(d) * 100.0) * kGonARad;
  const double ad = std::fabs(d);
  p2.Fijar(p.x + ad * std::sin(az), p.y + ad * std::cos(az), p.z);
  q2.Fijar(q.x + ad * std::sin(az), q.y + ad * std::cos(az), q.z);
}

double AnguloMatematico(const CPunto3D& p, const CPunto3D& q) {
  double a = (100.0 - AcimutEntrePuntos(p, q)) * kGonARad;
  while (a < 0) a += 2 * kPi;
  while (a >= 2 * kPi) a -= 2 * kPi;
  return a;
}

int AzimutesOpuestos(double a1, double a2, double tol) {
  const double d = NormalizarAngulo(a1 - a2);
  return (d >= 200.0 - tol && d <= 200.0 + tol) ? 1 : 0;
}
