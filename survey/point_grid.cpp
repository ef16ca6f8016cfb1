#include "survey/point_grid.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "shell/geometry/rectas.h"

namespace {

// Below this in plan two rows, or P and Q, are one place.
constexpr double kSeparacionMinima = 0.001;

double DistanciaPlana(const PuntoXYZ& a, const PuntoXYZ& b) { return std::hypot(b.x - a.x, b.y - a.y); }

PuntoXYZ EnFila(const PuntoXYZ& a, const PuntoXYZ& b, double d, double t) {
  const double f = t / d;
  return PuntoXYZ(a.x + f * (b.x - a.x), a.y + f * (b.y - a.y), a.z + f * (b.z - a.z));
}

class Generador {
 public:
  Generador(const ParametrosMalla& m, const RegistroPunto& primero, const char* codigo,
            std::vector<RegistroPunto>& puntos)
      : m_(m), registro_(primero), puntos_(puntos), numero_(std::strtol(primero.Nombre, nullptr, 10)) {
    std::snprintf(registro_.Codigo, sizeof registro_.Codigo, "%s", codigo);
  }

  bool Lleno() const { return hechos_ >= kMaxPuntosMalla; }

  void SiDentro(const PuntoXYZ& c) {
    if (Lleno() || !Dentro(c)) return;
    // Consecutive names: a point left outside the contour takes no number.
    std::snprintf(registro_.Nombre, sizeof registro_.Nombre, "%ld", numero_ + hechos_);
    registro_.X = c.x;
    registro_.Y = c.y;
    registro_.Z = c.z;
    puntos_.push_back(registro_);
    ++hechos_;
  }

  // The points of the row from `a` towards `b` (a row as long as P-Q), `a`
  // included when it lies on the row.
  void Fila(const PuntoXYZ& a, const PuntoXYZ& inicio, const PuntoXYZ& b) {
    const double d = DistanciaPlana(inicio, b);
    const double desde = DistanciaPlana(inicio, a);
    // Multiples of h are taken by product, so a row end on one is kept.
    const double tolerancia = 1e-9 * (1.0 + d);
    if (desde > d + tolerancia) return;
    SiDentro(a);
    for (long k = 1; !Lleno(); ++k) {
      const double t = desde + static_cast<double>(k) * m_.h;
      if (t > d + tolerancia) break;
      SiDentro(EnFila(inicio, b, d, t));
    }
  }

 private:
  bool Dentro(const PuntoXYZ& c) const {
    return m_.contorno.size() < 3 || PuntoEnPoligono(m_.contorno.data(), m_.contorno.size(), c);
  }

  const ParametrosMalla& m_;
  RegistroPunto registro_;
  std::vector<RegistroPunto>& puntos_;
  long numero_;
  int hechos_ = 0;
};

}  // namespace

int GenerarMalla(const ParametrosMalla& m, const RegistroPunto& primero, const char* codigo,
                 std::vector<RegistroPunto>& puntos) {
  if (m.filas < 1 || !(m.h > 0.0) || !(m.v > 0.0) || !std::isfinite(m.h) || !std::isfinite(m.v)) return 0;
  const double d = DistanciaPlana(m.p, m.q);
  if (!(d >= kSeparacionMinima)) return 0;
  // Rows move north, so their spacing across P-Q shrinks with the line's
  // east-west extent.
  if (m.filas > 1 && m.v * std::fabs(m.q.x - m.p.x) / d < kSeparacionMinima) return 0;

  Generador g(m, primero, codigo, puntos);
  g.Fila(m.p, m.p, m.q);
  for (int fila = 1; fila < m.filas && !g.Lleno(); ++fila) {
    const double o = m.v * fila;
    PuntoXYZ t, b;
    DesplazarPuntoNorte(m.p, t, o);
    DesplazarPuntoNorte(m.q, b, o);
    const bool desplazada = m.tresbolillo && fila % 2 == 1;
    const PuntoXYZ a = desplazada ? EnFila(t, b, DistanciaPlana(t, b), m.h / 2.0) : t;
    g.Fila(a, t, b);
  }
  return 1;
}
