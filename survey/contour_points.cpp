#include "survey/contour_points.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>

namespace {

// Numbers beyond this saturate: no point name is read that large.
constexpr long long kTope = 1000000000000000000LL;

// The decimal integer at the start of `t` (blanks and a sign first), as the
// C library reads one, but saturating instead of overflowing; `leido`
// tells whether any digit was there.
long long LeerEntero(const char* t, bool& leido) {
  while (*t == ' ' || *t == '\t') ++t;
  bool negativo = false;
  if (*t == '+' || *t == '-') negativo = *t++ == '-';
  long long v = 0;
  leido = false;
  for (; std::isdigit(static_cast<unsigned char>(*t)); ++t) {
    leido = true;
    const int d = *t - '0';
    v = v > (kTope - d) / 10 ? kTope : v * 10 + d;
  }
  return negativo ? -v : v;
}

// The number a name is when it is one written in decimal ("7", "-3"; not
// "07", "7a" or "+7").
bool NombreNumerico(const char* nombre, long long& v) {
  const char* d = nombre[0] == '-' ? nombre + 1 : nombre;
  const std::size_t n = std::char_traits<char>::length(d);
  if (n == 0 || n > 18 || (d[0] == '0' && (n > 1 || d != nombre))) return false;
  for (const char* c = d; *c; ++c)
    if (!std::isdigit(static_cast<unsigned char>(*c))) return false;
  bool leido;
  v = LeerEntero(nombre, leido);
  return true;
}

}  // namespace

std::vector<int> IndicesListaPuntos(const char* lista, const RegistroPunto* puntos, int n) {
  // Number -> the last position with that name, sorted by number.
  std::vector<std::pair<long long, int>> tabla;
  tabla.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 0; i < n; ++i) {
    long long v;
    if (NombreNumerico(puntos[i].Nombre, v)) tabla.emplace_back(v, i);
  }
  std::stable_sort(tabla.begin(), tabla.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<long long, int>> unica;
  for (const auto& e : tabla) {
    if (!unica.empty() && unica.back().first == e.first) unica.back().second = e.second;  // later wins
    else unica.push_back(e);
  }

  std::vector<int> indices;
  const std::string texto = lista ? lista : "";
  std::size_t inicio = 0;
  while (inicio <= texto.size()) {
    std::size_t fin = texto.find_first_of(",.", inicio);
    if (fin == std::string::npos) fin = texto.size();
    const std::string item = texto.substr(inicio, fin - inicio);
    inicio = fin + 1;
    bool leido;
    const long long a = LeerEntero(item.c_str(), leido);
    if (!leido || a == 0) continue;
    long long b = a;
    const std::size_t guion = item.find('-');
    if (guion != std::string::npos) {
      bool leidoFin;
      b = LeerEntero(item.c_str() + guion + 1, leidoFin);
    }
    if (b < a) continue;
    auto desde = std::lower_bound(unica.begin(), unica.end(), a, [](const auto& e, long long v) { return e.first < v; });
    for (auto it = desde; it != unica.end() && it->first <= b; ++it) indices.push_back(it->second);
  }
  return indices;
}

void MedirContorno(const RegistroPunto* puntos, const std::vector<int>& indices, double& area, double& perimetro) {
  area = perimetro = 0.0;
  const std::size_t n = indices.size();
  if (n == 0) return;
  // Relative to the first vertex, so grid coordinates keep their digits.
  const double x0 = puntos[indices[0]].X, y0 = puntos[indices[0]].Y;
  double suma = 0.0;
  for (std::size_t k = 1; k <= n; ++k) {
    const RegistroPunto& p = puntos[indices[k - 1]];
    const RegistroPunto& q = puntos[indices[k % n]];
    const double px = p.X - x0, py = p.Y - y0, qx = q.X - x0, qy = q.Y - y0;
    suma += (qy + py) * (qx - px);
    const double dx = qx - px, dy = qy - py;
    if (std::fabs(dx) >= 0.0001 || std::fabs(dy) >= 0.0001) perimetro += std::hypot(dx, dy);
  }
  area = std::fabs(suma) / 2.0;
}
