// "*TRV" cross sections: a header line per section (station and point
// count), then offset, elevation and code per point. Points of one section
// at one offset are pulled 1 mm apart when their heights differ, else merged.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/text.h"
#include "plugins/common/fields.h"
#include "plugins/common/output_text.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/text_lines.h"

namespace {

constexpr std::size_t kCodigoSeccion = 47;
constexpr std::string_view kSeparadores = " ,";

struct PuntoSeccion {
  double desplazamiento = 0, cota = 0;
  std::string codigo;
};

void Ordenar(std::vector<PuntoSeccion>& p) {
  std::size_t i = 0;
  while (i + 1 < p.size()) {
    std::size_t j = i + 1;
    if (std::fabs(p[j].desplazamiento - p[i].desplazamiento) >= 0.001) {
      ++i;
      continue;
    }
    double v = std::fabs(p[i].cota - p[j].cota);
    double u = i > 0 ? p[i].desplazamiento - p[i - 1].desplazamiento : -1.0;
    double w = j + 1 < p.size() ? p[j + 1].desplazamiento - p[j].desplazamiento : -1.0;
    if (u > w && u > 0.002 && v >= 0.001) {
      p[i].desplazamiento -= 0.001;
      ++i;
    } else if (w > 0.002 && v >= 0.001) {
      p[j].desplazamiento += 0.001;
      ++i;
    } else {
      p[i].cota = (p[i].cota + p[j].cota) * 0.5;
      std::string codigo = p[i].codigo.empty()   ? p[j].codigo
                           : p[j].codigo.empty() ? p[i].codigo
                                                 : p[i].codigo + "," + p[j].codigo;
      p[i].codigo.assign(plugin::Cortar(codigo, kCodigoSeccion));
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(j));
    }
  }
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarTraDeClipTRV(const char* origen, const char* destino) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  std::string_view linea, t[3];
  if (!lineas.Siguiente(linea) || plugin::Dividir(linea, kSeparadores, t, 1) < 1 ||
      plat::FindNoCase(t[0], "*trv") == std::string_view::npos)
    return 0;
  lineas.Siguiente(linea);  // column heading

  plugin::SalidaTexto salida;
  bool algun = false;
  std::vector<PuntoSeccion> seccion;
  while (lineas.Siguiente(linea)) {
    // Exactly two tokens open a section.
    if (plugin::Dividir(linea, kSeparadores, t, 3) != 2) continue;
    double pk = plugin::Decimal(t[0]);
    long n = std::strtol(std::string(t[1]).c_str(), nullptr, 10);
    seccion.clear();
    for (long k = 0; k < n && lineas.Siguiente(linea); ++k) {
      std::size_t m = plugin::Dividir(linea, kSeparadores, t, 3);
      if (m < 2) continue;
      PuntoSeccion p;
      p.desplazamiento = plugin::Decimal(t[0]);
      p.cota = plugin::Decimal(t[1]);
      if (m > 2) p.codigo.assign(plugin::Cortar(t[2], kCodigoSeccion));
      seccion.push_back(std::move(p));
    }
    Ordenar(seccion);
    for (const PuntoSeccion& p : seccion) {
      if (!salida.LineaPrograma("%0.3f %0.3f %0.3f %s\n", pk, p.desplazamiento, p.cota, p.codigo.c_str())) return 0;
      algun = true;
    }
  }
  if (!algun) return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarTraDeClipTRV), EntradaPlugin>);
