// PRN section listing in fixed columns: a "P.K." line sets the station, the
// lines after it give the terrain point and the formation and subgrade points.
#include <cstdio>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/text.h"
#include "plugins/common/fields.h"
#include "plugins/common/output_text.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_math.h"
#include "plugins/common/text_lines.h"

namespace {

struct Columnas {
  std::size_t desplazamiento, cota;  // first column of each, counted from 1
};
constexpr Columnas kPlataforma{34, 42};
constexpr Columnas kSubrasante{60, 68};
constexpr std::size_t kAnchoDesplazamiento = 7;
constexpr std::size_t kAnchoCota = 8;

struct PuntoSeccion {
  double pk, desplazamiento, cota;
};

std::string_view Campo(std::string_view linea, std::size_t columna, std::size_t ancho) {
  if (linea.size() < columna) return {};
  return linea.substr(columna - 1, ancho);
}

// A field that reads 0 counts only when it is written as a zero.
bool EsNumero(std::string_view campo, double& v) {
  if (campo.empty()) return false;
  v = plugin::Decimal(campo);
  return v != 0.0 || campo.back() == '0';
}

// Values pass through the listing's three decimals.
double Tres(double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%.3f", v);
  return plugin::Decimal(t);
}

int Importar(const char* origen, const char* destino, const Columnas& par) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  std::vector<PuntoSeccion> puntos;
  bool conPK = false;
  double pk = 0.0;
  std::string_view vista;
  std::string linea;
  while (lineas.Siguiente(vista)) {
    if (vista.empty()) continue;
    // The line end is part of the last field, as in the listing's reader.
    linea.assign(vista);
    if (lineas.TeniaFin()) linea += '\n';
    if (plat::EqualsNoCase(Campo(linea, 6, 4), "P.K.")) {
      std::string_view resto = plugin::Recortar(Campo(linea, 11, std::string_view::npos));
      if (!resto.empty()) {
        pk = plugin::Decimal(resto);
        conPK = true;
      }
      continue;
    }
    if (!conPK) continue;
    double d1 = 0, c1 = 0, d = 0, c = 0;
    bool conTerreno = EsNumero(Campo(linea, 6, kAnchoDesplazamiento), d1);
    if (conTerreno) {
      if (!EsNumero(Campo(linea, 14, kAnchoCota), c1)) continue;
      puntos.push_back({Tres(pk), Tres(d1), Tres(c1)});
    }
    if (EsNumero(Campo(linea, par.desplazamiento, kAnchoDesplazamiento), d) &&
        EsNumero(Campo(linea, par.cota, kAnchoCota), c) && (!conTerreno || d != d1))
      puntos.push_back({Tres(pk), Tres(d), Tres(c)});
  }
  if (puntos.empty()) return 0;

  plugin::SalidaTexto salida;
  for (std::size_t i = 0; i < puntos.size(); ++i) {
    const PuntoSeccion& p = puntos[i];
    if (i > 0) {
      const PuntoSeccion& a = puntos[i - 1];
      if (p.desplazamiento > 0 && a.desplazamiento < 0 && a.pk == p.pk) {
        double cota = plugin::Interpolar(0.0, a.desplazamiento, a.cota, p.desplazamiento, p.cota);
        if (!salida.LineaPrograma("%9.3lf %8.3lf %8.3lf %s\n", p.pk, 0.0, cota, "0")) return 0;
      }
    }
    if (!salida.LineaPrograma("%9.3lf %8.3lf %8.3lf %s\n", p.pk, p.desplazamiento, p.cota, "")) return 0;
  }
  return salida.Grabar(destino) ? 1 : 0;
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarTraDeClipPRNPlataforma(const char* origen, const char* destino) {
  return Importar(origen, destino, kPlataforma);
}

FIELDORA_PLUGIN_ENTRY int ImportarTraDeClipPRNSubrasante(const char* origen, const char* destino) {
  return Importar(origen, destino, kSubrasante);
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarTraDeClipPRNPlataforma), EntradaPlugin>);
static_assert(std::is_same_v<decltype(&ImportarTraDeClipPRNSubrasante), EntradaPlugin>);
