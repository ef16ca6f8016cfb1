// Horizontal alignment report to the program's alignment file: one record per
// element line, with the spiral parameters worked out from the lengths and
// the radii of the neighbouring elements.
#include <cmath>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/text.h"
#include "plugins/common/fields.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_lines.h"
#include "plugins/common/road_math.h"
#include "plugins/common/text_lines.h"

namespace {

enum { kRecta = 0, kArco = 1, kEspiral = 2 };

struct Elemento {
  int tipo = kRecta;
  double pk = 0, x = 0, y = 0, acimut = 0, radio = 0, parametro = 0, longitud = 0;
  double longitudEspiral = 0;  // the report's seventh field
};

int TipoDePalabra(std::string_view palabra) {
  if (plat::EqualsNoCase(palabra, "LIN")) return kRecta;
  if (plat::EqualsNoCase(palabra, "CIR")) return kArco;
  if (plat::EqualsNoCase(palabra, "SPI")) return kEspiral;
  return -1;
}

bool LeerElementos(const char* origen, std::vector<Elemento>& e) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return false;
  std::string_view linea;
  int tipoAnterior = -1;
  while (lineas.Siguiente(linea)) {
    // Headings, remarks and short lines are no elements (length counts the line end).
    if (linea.empty() || linea[0] == '*' || linea[0] == '{' || linea.size() + 1 < 20) continue;
    std::string_view f[7];
    if (plugin::Dividir(linea, " \t", f, 7) < 7) continue;
    char c = f[1][0];
    if (c == 'P' || c == 'p' || c == 'T') continue;
    int tipo = TipoDePalabra(f[0]);
    if (tipo < 0) tipo = tipoAnterior;  // a line of another word goes on as the element before
    if (tipo < 0) continue;             // ... but the report's first element must say what it is
    tipoAnterior = tipo;
    Elemento el;
    el.tipo = tipo;
    el.pk = plugin::TextoPK(f[1]);
    el.radio = plugin::DecimalConComa(f[2]);
    el.x = plugin::DecimalConComa(f[3]);
    el.y = plugin::DecimalConComa(f[4]);
    el.acimut = plugin::DecimalConComa(f[5]);
    el.longitudEspiral = plugin::Decimal(f[6]);
    e.push_back(el);
  }
  return true;
}

// Azimuths are radians when all fit in a turn and every arc turns as radians would.
bool AcimutesEnRadianes(const std::vector<Elemento>& e) {
  for (std::size_t i = 0; i < e.size(); ++i) {
    if (e[i].acimut > plugin::kDosPi) return false;
    if (e[i].tipo != kArco || i + 1 >= e.size() || e[i].radio == 0.0) continue;
    double delta = (e[i + 1].pk - e[i].pk) / e[i].radio;
    double q = e[i].acimut + delta;
    if (q > plugin::kDosPi)
      q -= plugin::kDosPi;
    else if (q < 0.0)
      q += plugin::kDosPi;
    double g = plugin::NormalizarGon(e[i].acimut + delta * plugin::kRadianesAGon);
    double siguiente = e[i + 1].acimut;
    if (std::fabs(siguiente - g) < std::fabs(siguiente - q)) return false;
  }
  return true;
}

void Constantes(std::vector<Elemento>& e) {
  const std::size_t n = e.size();
  for (std::size_t i = 0; i < n; ++i) {
    Elemento& el = e[i];
    bool entreArcos = el.tipo == kEspiral && i > 0 && i + 1 < n && e[i - 1].tipo == kArco && e[i + 1].tipo == kArco;
    if (entreArcos) {
      double L = e[i + 1].pk - el.pk;
      double r1 = e[i - 1].radio, r2 = e[i + 1].radio;
      el.longitud = L;
      if (r1 * r2 < 0.0) {
        // Curvature reverses: the spiral belongs to the arc whose half-turn fits.
        double w = std::fabs(e[i + 1].acimut - el.acimut);
        double d1 = std::fabs(L / (2 * r1) * plugin::kRadianesAGon);
        double d2 = std::fabs(L / (2 * r2) * plugin::kRadianesAGon);
        if (std::fabs(w - d1) < std::fabs(w - d2)) {
          el.parametro = std::sqrt(std::fabs(L * r1));
          el.radio = 0.0;
        } else {
          el.parametro = std::sqrt(std::fabs(L * r2));
          el.radio = r2;
        }
      } else if (std::fabs(r1) > 0.001 && std::fabs(r2) > 0.001) {
        // Equal radii leave no transition: the element is read back as an arc.
        el.parametro = std::fabs(r1 - r2) < 0.001 ? 0.0 : std::sqrt(std::fabs(L * r1 * r2 / (r1 - r2)));
      } else if (std::fabs(r1) < 0.001) {
        el.parametro = std::sqrt(std::fabs(L * r2));
      } else {
        el.parametro = std::sqrt(std::fabs(L * r1));
      }
      continue;
    }
    if (i + 1 < n) el.longitud = e[i + 1].pk - el.pk;
    // Only spirals carry a parameter: the program reads any parameter as a clothoid.
    el.parametro = 0.0;
    if (el.tipo == kEspiral) {
      el.parametro = std::sqrt(std::fabs(el.longitudEspiral * el.radio));
      if (el.parametro == 0.0 && i > 0) el.parametro = std::sqrt(std::fabs(el.longitudEspiral * e[i - 1].radio));
    }
  }
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarEjeDeInroads(const char* origen, const char* destino) {
  std::vector<Elemento> e;
  if (!LeerElementos(origen, e) || e.empty()) return 0;

  // A spiral runs into the radius of the element after it.
  for (std::size_t i = 0; i < e.size(); ++i)
    if (e[i].tipo == kEspiral) e[i].radio = i + 1 < e.size() ? e[i + 1].radio : 0.0;

  if (AcimutesEnRadianes(e))
    for (Elemento& el : e) el.acimut *= plugin::kRadianesAGon;

  Constantes(e);

  plugin::SalidaTexto salida;
  for (const Elemento& el : e)
    if (!plugin::LineaEje(salida, el.pk, el.x, el.y, el.acimut, el.parametro, el.radio)) return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarEjeDeInroads), EntradaPlugin>);
