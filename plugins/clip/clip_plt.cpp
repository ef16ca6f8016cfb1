// PLT alignment: one line per element point. The radius and parameter on a
// line belong to the element that ends there, so they move one element back.
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "plugins/common/plugin_export.h"
#include "plugins/plugin_entries.h"
#include "plugins/common/road_lines.h"
#include "plugins/common/text_lines.h"

namespace {

struct Elemento {
  double pk = 0, x = 0, y = 0, acimut = 0, radio = 0, parametro = 0, longitud = 0;
};

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarEjeDeClipPLT(const char* origen, const char* destino) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  std::vector<Elemento> e;
  std::string_view linea;
  std::string copia;
  while (lineas.Siguiente(linea)) {
    copia.assign(linea);
    Elemento el;
    if (std::sscanf(copia.c_str(), "%lf , %lf , %lf , %lf , %lf , %lf", &el.pk, &el.x, &el.y, &el.acimut, &el.radio,
                    &el.parametro) == 6)
      e.push_back(el);
  }
  if (e.empty()) return 0;

  const std::size_t n = e.size();
  for (std::size_t i = 0; i + 1 < n; ++i) {
    e[i].longitud = e[i + 1].pk - e[i].pk;
    e[i].radio = e[i + 1].radio;
    e[i].parametro = e[i + 1].parametro;
  }
  e[n - 1].radio = e[n - 1].parametro = e[n - 1].longitud = 0.0;

  // Two points at one station: the later one stands.
  for (std::size_t i = 0; i + 1 < e.size(); ++i)
    if (e[i].pk == e[i + 1].pk) e.erase(e.begin() + static_cast<std::ptrdiff_t>(i));

  // A clothoid that reverses the curvature starts from a straight of no length.
  for (std::size_t k = 0; k + 1 < e.size(); ++k) {
    if (e[k].radio * e[k + 1].radio < 0.0 && e[k + 1].parametro != 0.0) {
      Elemento recta = e[k + 1];
      recta.radio = recta.parametro = recta.longitud = 0.0;
      e.insert(e.begin() + static_cast<std::ptrdiff_t>(k + 1), recta);
    }
  }

  for (std::size_t i = 1; i < e.size(); ++i)
    if (e[i].pk < e[i - 1].pk) e[i].pk = e[i - 1].pk;

  plugin::SalidaTexto salida;
  for (const Elemento& el : e)
    if (!plugin::LineaEje(salida, el.pk, el.x, el.y, el.acimut, el.parametro, el.radio)) return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarEjeDeClipPLT), EntradaPlugin>);
