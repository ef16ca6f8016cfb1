// Superelevation table: station and left value, and the right value with its
// sign changed (the left one's when the row has none).
#include <string_view>
#include <type_traits>

#include "plugins/common/fields.h"
#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_lines.h"
#include "plugins/common/text_lines.h"

FIELDORA_PLUGIN_ENTRY int ImportarPerDeClip(const char* origen, const char* destino) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  plugin::SalidaTexto salida;
  std::string_view linea, t[3];
  while (lineas.Siguiente(linea)) {
    std::size_t n = plugin::Dividir(linea, "\t, ", t, 3);
    if (n < 2) continue;
    double izquierdo = plugin::Decimal(t[1]);
    double derecho = -(n > 2 ? plugin::Decimal(t[2]) : izquierdo);
    if (!plugin::LineaPeralte(salida, plugin::Decimal(t[0]), izquierdo, derecho)) return 0;
  }
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarPerDeClip), EntradaPlugin>);
