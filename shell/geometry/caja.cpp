#include "shell/geometry/caja.h"

CCaja CCaja::DesdeEsquinas(const CPunto3D& p1, const CPunto3D& p2) {
  CCaja c;
  c.min_.x = p1.x <= p2.x ? p1.x : p2.x;
  c.max_.x = p1.x <= p2.x ? p2.x : p1.x;
  c.min_.y = p1.y <= p2.y ? p1.y : p2.y;
  c.max_.y = p1.y <= p2.y ? p2.y : p1.y;
  c.min_.z = p1.z;
  c.max_.z = p2.z;
  return c;
}

void CCaja::Fijar(double xmin, double ymin, double xmax, double ymax) {
  min_.Fijar(xmin, ymin, 0.0);
  max_.Fijar(xmax, ymax, 0.0);
}

void CCaja::Centro(CPunto3D& out) const {
  out.Fijar((min_.x + max_.x) * 0.5, (min_.y + max_.y) * 0.5, 0.0);
}

void CCaja::CentrarEn(double cx, double cy) {
  const double ancho = Ancho();
  const double alto = Alto();
  min_.Fijar(cx - ancho / 2, cy - alto / 2, 0.0);
  max_.Fijar(cx + ancho / 2, cy + alto / 2, 0.0);
}

void CCaja::Desplazar(double dx, double dy) {
  min_.x += dx;
  max_.x += dx;
  min_.y += dy;
  max_.y += dy;
}

bool CCaja::ContienePunto(const CPunto3D& p) const {
  return min_.x <= p.x && p.x <= max_.x && min_.y <= p.y && p.y <= max_.y;
}

bool CCaja::Solapa(const CCaja& otra) const {
  if (ContienePunto(otra.min_) || ContienePunto(otra.max_) ||
      ContienePunto(CPunto3D(otra.min_.x, otra.max_.y, 0.0)) ||
      ContienePunto(CPunto3D(otra.max_.x, otra.min_.y, 0.0)))
    return true;
  if (otra.min_.x <= min_.x && otra.max_.x >= max_.x) return true;
  return otra.min_.y <= min_.y && otra.max_.y >= max_.y;
}
