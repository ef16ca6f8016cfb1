#pragma once
// A plan-and-height coordinate as the drawing and stake-out code keep it:
// metres, x east, y north, z up. A plain value: no heap, copied by assignment.
#include <cmath>

class CPunto3D {
 public:
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  CPunto3D() = default;
  CPunto3D(double px, double py, double pz) : x(px), y(py), z(pz) {}

  void Limpiar() { x = y = z = 0.0; }
  void Fijar(double px, double py, double pz) {
    x = px;
    y = py;
    z = pz;
  }
  double X() const { return x; }
  double Y() const { return y; }
  double Z() const { return z; }
  void FijarX(double v) { x = v; }
  void FijarY(double v) { y = v; }
  void FijarZ(double v) { z = v; }
  void Copiar(const CPunto3D& otro) { *this = otro; }

  // Any screen point with integer x and y members; truncation toward zero.
  template <class PuntoPantalla>
  void APuntoPantalla(PuntoPantalla& out) const {
    out.x = static_cast<decltype(out.x)>(x);
    out.y = static_cast<decltype(out.y)>(y);
  }

  // Plan distance; z is ignored.
  double Distancia(const CPunto3D& otro) const { return std::hypot(x - otro.x, y - otro.y); }
};

// The plain three-double record the plane helpers take; a CPunto3D is one.
using PuntoXYZ = CPunto3D;
