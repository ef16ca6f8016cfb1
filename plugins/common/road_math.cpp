#include "plugins/common/road_math.h"

#include <string>

#include "plugins/common/fields.h"

namespace plugin {

int SignoTolerancia(double v) {
  if (v < -0.001) return -1;
  if (v > 0.001) return 1;
  return 0;
}

double Pendiente(double s1, double e1, double s2, double e2) {
  if (s2 == s1) return kPendienteVertical * SignoTolerancia(e2 - e1);
  return (e2 - e1) / (s2 - s1);
}

double NormalizarGon(double a) {
  if (!(a == a) || a > 1e12 || a < -1e12) return 0.0;  // no endless loop on junk
  while (a < 0.0) a += 400.0;
  while (a > 400.0) a -= 400.0;
  if (a > 399.99995) a = 0.0;
  return a;
}

double Interpolar(double x, double x1, double y1, double x2, double y2) {
  if (x1 == x2) return (y1 + y2) * 0.5;
  return y1 + (y2 - y1) / (x2 - x1) * (x - x1);
}

double TextoPK(std::string_view campo) {
  std::size_t mas = campo.find('+');
  if (mas == std::string_view::npos) return DecimalConComa(campo);
  double km = Decimal(campo.substr(0, mas));
  double metros = mas + 1 < campo.size() ? DecimalConComa(campo.substr(mas + 1)) : 0.0;
  bool negativo = !campo.empty() && campo.front() == '-';
  if (km < 0.0) km = -km;
  double pk = km * 1000.0 + metros;
  return negativo ? -pk : pk;
}

}  // namespace plugin
