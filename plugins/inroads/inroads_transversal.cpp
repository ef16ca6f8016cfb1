// Cross-section listing to the program's section file, with an axis point
// where a section passes from the left side to the right without one.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "plugins/common/fields.h"
#include "plugins/common/output_text.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_math.h"
#include "plugins/common/text_lines.h"

namespace {

constexpr std::size_t kCodigoSeccion = 47;

struct PuntoSeccion {
  double pk = 0, desplazamiento = 0, cota = 0;
  std::string codigo;
};

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarTraDeInroads(const char* origen, const char* destino) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  std::vector<PuntoSeccion> puntos;
  std::string_view linea;
  while (lineas.Siguiente(linea)) {
    if (!linea.empty() && linea[0] == '*') linea.remove_prefix(1);
    plugin::Campos campos(linea);
    std::string_view pk, desp, cota;
    if (!campos.Siguiente(" \t", pk) || !campos.Siguiente(" \t", desp) || !campos.Siguiente(" \t", cota)) continue;
    if (cota[0] == 'N') continue;  // no elevation at this point
    PuntoSeccion p;
    p.pk = plugin::TextoPK(pk);
    p.desplazamiento = plugin::DecimalConComa(desp);
    p.cota = plugin::DecimalConComa(cota);
    p.codigo.assign(plugin::Cortar(plugin::Recortar(campos.Resto()), kCodigoSeccion));
    // The axis lies between a left and a right point of the same section.
    if (!puntos.empty()) {
      const PuntoSeccion& a = puntos.back();
      if (p.desplazamiento > 0 && a.desplazamiento < 0 && a.pk == p.pk) {
        PuntoSeccion eje;
        eje.pk = p.pk;
        eje.cota = plugin::Interpolar(0.0, a.desplazamiento, a.cota, p.desplazamiento, p.cota);
        puntos.push_back(eje);
      }
    }
    puntos.push_back(std::move(p));
  }
  if (puntos.empty()) return 0;
  plugin::SalidaTexto salida;
  for (const PuntoSeccion& p : puntos)
    if (!salida.LineaPrograma("%9.3lf %8.3lf %8.3lf %s\n", p.pk, p.desplazamiento, p.cota, p.codigo.c_str()))
      return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarTraDeInroads), EntradaPlugin>);
