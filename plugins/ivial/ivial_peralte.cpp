// Superelevation table: number, station and the right value negated, the
// left value from the fifth field, else the fourth.
#include <string_view>
#include <type_traits>

#include "plugins/common/fields.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_lines.h"
#include "plugins/common/text_lines.h"

FIELDORA_PLUGIN_ENTRY int ImportarPerDeIvial(const char* origen, const char* destino) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  plugin::SalidaTexto salida;
  std::string_view linea, f[5];
  lineas.Siguiente(linea);  // heading
  while (lineas.Siguiente(linea)) {
    if (!linea.empty() && linea[0] == '#') continue;
    std::size_t n = plugin::Dividir(linea, "\t ", f, 5);
    if (n < 3) continue;
    double derecho = -plugin::Decimal(f[2]);
    double izquierdo = n >= 5 ? plugin::Decimal(f[4]) : n == 4 ? plugin::Decimal(f[3]) : 0.0;
    if (!plugin::LineaPeralte(salida, plugin::Decimal(f[1]), izquierdo, derecho)) return 0;
  }
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarPerDeIvial), EntradaPlugin>);
