// "ali" alignment: elements by kind, length and start point, from a start
// station; the end of the last element is computed and appended.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "plugins/common/fields.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_lines.h"
#include "plugins/common/road_math.h"
#include "plugins/common/text_lines.h"

namespace {

enum { kRecta = 0, kArco = 1, kClotoide = 2 };

struct Elemento {
  int tipo = 0;  // the file's kind (0-7) until reduced
  double pk = 0, x = 0, y = 0, acimut = 0, radio = 0, parametro = 0, longitud = 0;
};

int Reducir(int tipo) { return tipo >= 4 ? kClotoide : tipo >= 2 ? kArco : kRecta; }

// Azimuth from P to Q in gons, from the Y axis towards the X axis.
double AcimutEntre(double px, double py, double qx, double qy) {
  double dx = qx - px, dy = qy - py;
  if (std::fabs(dx) < 0.001 && std::fabs(dy) < 0.001) return 0.0;
  double a;
  if (std::fabs(dy) < 0.001) {
    a = dx > 0 ? 1.570796327 : -1.570796327;
  } else {
    a = std::atan(dx / dy);
    if (dx > 0.001 && dy < -0.001) a += 3.141592654;
    else if (dx < -0.001 && dy > 0.001) a += 6.283185308;
    else if (dx < -0.001 && dy < -0.001) a += 3.141592654;
  }
  return plugin::NormalizarGon(a * plugin::kRadianesAGon);
}

// The point and azimuth where the last element ends, as a closing straight.
bool ElementoFinal(const Elemento& u, Elemento& fin) {
  fin = Elemento{};
  fin.pk = u.pk + u.longitud;
  const double k = plugin::kGonARadianes;
  if (u.tipo == kRecta) {
    fin.x = u.x + u.longitud * std::sin(u.acimut * k);
    fin.y = u.y + u.longitud * std::cos(u.acimut * k);
    fin.acimut = u.acimut;
    return true;
  }
  if (u.tipo == kArco && u.radio != 0.0) {
    int s = plugin::SignoTolerancia(u.radio);
    double r = std::fabs(u.radio);
    double haciaCentro = plugin::NormalizarGon(u.acimut + 100.0 * s) * k;
    double cx = u.x + r * std::sin(haciaCentro), cy = u.y + r * std::cos(haciaCentro);
    double a = plugin::NormalizarGon(AcimutEntre(cx, cy, u.x, u.y) + u.longitud / r * s * plugin::kRadianesAGon);
    fin.x = cx + r * std::sin(a * k);
    fin.y = cy + r * std::cos(a * k);
    fin.acimut = plugin::NormalizarGon(u.acimut + u.longitud / u.radio * plugin::kRadianesAGon);
    return true;
  }
  return false;  // a clothoid's end is not worked out
}

// False when an element of an unknown kind makes the alignment unusable.
bool LeerElementos(const char* origen, std::vector<Elemento>& e) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return false;
  std::string_view linea;
  bool conInicio = false;
  double pk = -100000000.0;
  while (lineas.Siguiente(linea)) {
    if (!linea.empty() && linea[0] == '#') continue;
    if (!conInicio) {
      pk = plugin::Decimal(linea);
      conInicio = true;
      continue;
    }
    std::string_view f[8];
    if (plugin::Dividir(linea, " \t", f, 8) < 8) continue;
    Elemento el;
    el.tipo = static_cast<int>(std::strtol(std::string(f[0]).c_str(), nullptr, 10));
    el.longitud = plugin::Decimal(f[1]);
    el.x = plugin::Decimal(f[2]);
    el.y = plugin::Decimal(f[3]);
    el.acimut = std::fabs(plugin::Decimal(f[6]));
    double valor = plugin::Decimal(f[7]);
    switch (el.tipo) {
      case 0: case 1: break;
      case 2: el.radio = valor; break;
      case 3: el.radio = -valor; break;
      case 4: case 5: case 6: case 7: el.parametro = valor; break;
      default: e.clear(); return false;
    }
    el.pk = pk;
    pk += el.longitud;
    e.push_back(el);
  }
  return true;
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarEjeDeIvialAli(const char* origen, const char* destino) {
  std::vector<Elemento> e;
  if (!LeerElementos(origen, e) || e.empty()) return 0;
  const std::size_t n = e.size();

  for (std::size_t i = 0; i + 1 < n; ++i)
    if (e[i].tipo == 4 || e[i].tipo == 7) e[i].radio = e[i + 1].radio;
  for (Elemento& el : e) el.tipo = Reducir(el.tipo);

  Elemento fin;
  if (e.back().longitud != 0.0 && ElementoFinal(e.back(), fin)) e.push_back(fin);

  // A clothoid still without a radius between two curves: it leads into the
  // curve after it when its length fits the change of curvature.
  for (std::size_t i = 1; i + 1 < e.size(); ++i) {
    Elemento& c = e[i];
    if (c.tipo != kClotoide || c.radio != 0.0 || e[i - 1].radio == 0.0 || e[i + 1].radio == 0.0) continue;
    double a2 = c.parametro * c.parametro;
    double l1 = std::fabs(a2 / e[i - 1].radio), l2 = std::fabs(a2 / e[i + 1].radio);
    double L = c.longitud;
    if (std::fabs(std::fabs(l2 - l1) - L) < std::fabs(l1 - L)) c.radio = e[i + 1].radio;
  }

  plugin::SalidaTexto salida;
  for (const Elemento& el : e)
    if (!plugin::LineaEje(salida, el.pk, el.x, el.y, el.acimut, el.parametro, el.radio)) return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarEjeDeIvialAli), EntradaPlugin>);
