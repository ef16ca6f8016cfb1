#pragma once
// An axis-aligned plan extent. Only DesdeEsquinas orders the corners; the
// setters store what they are given.
#include "shell/geometry/punto3d.h"

class CCaja {
 public:
  CCaja() = default;
  // Orders x and y; the minimum corner takes p1's z, the maximum p2's.
  static CCaja DesdeEsquinas(const CPunto3D& p1, const CPunto3D& p2);

  void Fijar(double xmin, double ymin, double xmax, double ymax);
  void ObtenerMinimo(CPunto3D& out) const { out = min_; }
  void ObtenerMaximo(CPunto3D& out) const { out = max_; }
  void FijarMinimo(const CPunto3D& p) { min_ = p; }
  void FijarMaximo(const CPunto3D& p) { max_ = p; }
  double XMin() const { return min_.x; }
  double YMin() const { return min_.y; }
  double XMax() const { return max_.x; }
  double YMax() const { return max_.y; }
  void FijarXMin(double v) { min_.x = v; }
  void FijarYMin(double v) { min_.y = v; }
  void FijarXMax(double v) { max_.x = v; }
  void FijarYMax(double v) { max_.y = v; }
  double Ancho() const { return max_.x - min_.x; }
  double Alto() const { return max_.y - min_.y; }
  void Centro(CPunto3D& out) const;
  void CentrarEn(double cx, double cy);
  void Desplazar(double dx, double dy);
  bool ContienePunto(const CPunto3D& p) const;
  // A cheap first filter: may answer true for boxes that only span this one
  // along a single axis.
  bool Solapa(const CCaja& otra) const;
  void Asignar(const CCaja& otra) { *this = otra; }

 private:
  CPunto3D min_;
  CPunto3D max_;
};
