#include "shell/geometry/sexagesimal.h"

#include <cmath>

namespace {
// degrees: the largest magnitude whose whole part fits an int.
constexpr double kGradosMaximos = 2e9;

bool Representable(double v) { return std::isfinite(v) && v <= kGradosMaximos; }
}  // namespace

void SepararSexagesimal(double grados, int& g, int& m, double& s) {
  const double v = std::fabs(grados);
  g = m = 0;
  s = 0.0;
  if (!Representable(v)) return;
  double d = std::trunc(v);
  double w = (v - d) * 60.0;
  if (w >= 60.0) {
    d += 1;
    w -= 60.0;
  }
  double mm = std::trunc(w);
  s = (w - mm) * 60.0;
  if (s >= 60.0) {
    mm += 1;
    s -= 60.0;
  }
  if (mm >= 60.0) {
    d += 1;
    mm -= 60.0;
  }
  g = static_cast<int>(d);
  m = static_cast<int>(mm);
}

void SepararSexagesimal(double grados, int& g, int& m, double& s, int decimales) {
  SepararSexagesimal(grados, g, m, s);
  if (decimales < 0) return;
  const double escala = std::pow(10.0, decimales);
  s = std::round(s * escala) / escala;
  if (s >= 60.0) {
    s -= 60.0;
    m += 1;
  }
  if (m >= 60) {
    m -= 60;
    g += 1;
  }
}

void SepararSexagesimalNMEA(double valor, int& g, int& m, double& s, int decimales) {
  const double v = std::fabs(valor);
  g = m = 0;
  s = 0.0;
  if (!Representable(v * 0.01)) return;
  double d = std::trunc(v / 100.0);
  double minutos = v - 100.0 * d;
  // The division may round up onto the next whole degree.
  if (minutos < 0.0) {
    d -= 1;
    minutos += 100.0;
  }
  double mm = std::trunc(minutos);
  s = (minutos - mm) * 60.0;
  if (decimales >= 0) {
    const double escala = std::pow(10.0, decimales);
    s = std::round(s * escala) / escala;
    if (s >= 60.0) {
      s -= 60.0;
      mm += 1;
    }
    if (mm >= 60.0) {
      mm -= 60.0;
      d += 1;
    }
  }
  g = static_cast<int>(d);
  m = static_cast<int>(mm);
}

void SepararSexagesimalNMEA(double valor, int& g, int& m, double& s) { SepararSexagesimalNMEA(valor, g, m, s, -1); }
