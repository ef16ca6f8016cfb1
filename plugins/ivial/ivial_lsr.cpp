// "lsr" grade line: vertices as station and elevation, free or in fixed
// columns with the curve's Kv.
#include <cmath>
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

struct Vertice {
  double pk = 0, cota = 0, kv = 0, t = 0, flecha = 0;
};

// Columns count from 1 and both ends are included: 33 to 44 is twelve characters from offset 32. A
// line that stops inside the range gives what it has, and one that stops before it gives an empty
// view.
std::string_view Columnas(std::string_view linea, std::size_t desde, std::size_t hasta) {
  if (linea.size() < desde) return {};
  return linea.substr(desde - 1, hasta - desde + 1);
}

// Digits grouped with blanks ("1 234.560") read as one number.
double SinBlancos(std::string_view campo) {
  std::string t;
  for (char c : campo)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f') t += c;
  return plugin::Decimal(t);
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarRasDeIvialLsr(const char* origen, const char* destino) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return 0;
  std::string_view linea;
  bool cabecera = false;
  while (lineas.Siguiente(linea)) {
    if (!linea.empty() && linea[0] == '#') continue;
    cabecera = true;  // the column heading after the remarks
    break;
  }
  if (!cabecera) return 0;

  std::vector<Vertice> v;
  bool tabla = false;
  while (lineas.Siguiente(linea)) {
    // Once there is a vertex, a line of fewer than four characters ends the list; before that it
    // does not stop the reading.
    if (!v.empty() && linea.size() + 1 < 5) break;
    std::string_view f[4];
    std::size_t n = plugin::Dividir(linea, " ", f, 4);
    // Two words are station and elevation. The first such line opens the table, and until then
    // lines with any other word count are passed over, so headings of several words do no harm.
    if (n == 2) {
      v.push_back({plugin::Decimal(f[0]), plugin::Decimal(f[1])});
      tabla = true;
    } else if (!tabla) {
      continue;
    } else if (n == 3) {
      // With three words the first is ignored and the other two are station and elevation; kv
      // stays zero.
      v.push_back({plugin::Decimal(f[1]), plugin::Decimal(f[2])});
    } else {
      // Other lines are read by column position, not by words, because blanks inside the station
      // or elevation would split one number into several.
      Vertice x;
      x.kv = plugin::Decimal(Columnas(linea, 33, 44));
      x.pk = SinBlancos(Columnas(linea, 46, 57));
      x.cota = SinBlancos(Columnas(linea, 59, 70));
      // A row whose three values all read as zero is not taken as a vertex.
      if (x.kv == 0.0 && x.pk == 0.0 && x.cota == 0.0) continue;
      v.push_back(x);
    }
  }
  if (v.empty()) return 0;

  // Needs a grade on both sides, so t and flecha stay zero at the first and last vertex. With kv
  // 3000 and a grade change of -0.04, t is 60 and flecha is 60 * 0.04 * 0.25 = 0.6.
  for (std::size_t k = 1; k + 1 < v.size(); ++k) {
    double d = plugin::Pendiente(v[k].pk, v[k].cota, v[k + 1].pk, v[k + 1].cota) -
               plugin::Pendiente(v[k - 1].pk, v[k - 1].cota, v[k].pk, v[k].cota);
    v[k].t = std::fabs(v[k].kv * d * 0.5);
    v[k].flecha = std::fabs(v[k].t * d * 0.25);
  }

  plugin::SalidaTexto salida;
  for (const Vertice& x : v)
    if (!plugin::LineaRasante(salida, x.pk, x.cota, x.kv, x.t, x.flecha)) return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarRasDeIvialLsr), EntradaPlugin>);
