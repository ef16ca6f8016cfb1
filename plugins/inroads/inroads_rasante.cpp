// Vertical alignment table to the program's grade-line file: each curve row
// and the row after it give two tangents whose intersection is the vertex.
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

struct Fila {
  double pk = 0, cota = 0, pendiente = 0, t = 0, sexto = 0;
};

struct Vertice {
  double pk = 0, cota = 0, kv = 0, t = 0, flecha = 0;
};

struct Tabla {
  std::vector<Fila> filas;
  bool circular = false;   // some row is of type CIR
  bool conSexto = false;   // some row had a sixth field
};

// The first word, which holds the opening brace, is not compared; the five column names must
// follow it in this order, in either case.
bool CabeceraValida(std::string_view linea) {
  static constexpr std::string_view kColumnas[] = {"TYPE", "STATION", "ELEVATION", "SLOPE", "VC_LENGTH"};
  std::string_view w[6];
  if (plugin::Dividir(linea, " \t", w, 6) < 6) return false;
  for (int i = 0; i < 5; ++i)
    if (!plat::EqualsNoCase(w[i + 1], kColumnas[i])) return false;
  return true;
}

// False when the file cannot be read or its column header is not the expected one.
bool LeerTabla(const char* origen, Tabla& tabla) {
  plugin::LineasTexto lineas;
  if (!lineas.Abrir(origen)) return false;
  std::string_view linea;
  double ultimoSexto = 0.0;
  while (lineas.Siguiente(linea)) {
    if (!linea.empty() && linea[0] == '*') continue;
    if (!linea.empty() && linea[0] == '{') {
      // A header is checked wherever it appears, and a table with no header line at all is still
      // accepted.
      if (!CabeceraValida(linea)) return false;
      continue;
    }
    std::string_view f[6];
    std::size_t n = plugin::Dividir(linea, " \t", f, 6);
    if (n < 5) continue;
    Fila fila;
    // One CIR row is enough to have every inner vertex worked out as a circular curve.
    if (plat::EqualsNoCase(f[0], "CIR")) tabla.circular = true;
    fila.pk = plugin::TextoPK(f[1]);
    fila.cota = plugin::DecimalConComa(f[2]);
    fila.pendiente = plugin::DecimalConComa(f[3]);
    // The field is the whole curve length, and t is the tangent on one side of the vertex: 120
    // gives 60.
    fila.t = plugin::DecimalConComa(f[4]) * 0.5;
    if (n >= 6) {
      ultimoSexto = plugin::DecimalConComa(f[5]);
      tabla.conSexto = true;
    }
    // A row without a sixth field takes the last one read above it; rows before the first such
    // field get zero.
    fila.sexto = tabla.conSexto ? ultimoSexto : 0.0;
    tabla.filas.push_back(fila);
  }
  return true;
}

bool Cerca(double s1, double e1, double s2, double e2) {
  return std::fabs(s1 - s2) < 0.001 && std::fabs(e1 - e2) < 0.001;
}

// Intersection of the tangents of row a and row b; false when they are parallel.
bool Interseccion(const Fila& a, const Fila& b, double& pk, double& cota) {
  // A second point on each tangent, 50 further along; the slope is a ratio, so 0.02 raises it by
  // 1.
  double a2s = a.pk + 50, a2e = a.cota + 50 * a.pendiente;
  double b2s = b.pk + 50, b2e = b.cota + 50 * b.pendiente;
  // Shared points are tried before the slopes are compared, so two rows that meet on the same
  // grade still give a vertex instead of counting as parallel.
  if (Cerca(a.pk, a.cota, b.pk, b.cota) || Cerca(a.pk, a.cota, b2s, b2e)) {
    pk = a.pk;
    cota = a.cota;
    return true;
  }
  if (Cerca(a2s, a2e, b.pk, b.cota) || Cerca(a2s, a2e, b2s, b2e)) {
    pk = a2s;
    cota = a2e;
    return true;
  }
  if (std::fabs(a.pendiente - b.pendiente) < 0.001) return false;
  // For example, station 100, elevation 10, slope 0.02 against station 200, elevation 10, slope
  // -0.02 gives 6 / 0.04 = 150, and then elevation 10 + 0.02 * 50 = 11.
  pk = (b.cota - a.cota + a.pendiente * a.pk - b.pendiente * b.pk) / (a.pendiente - b.pendiente);
  cota = a.cota + a.pendiente * (pk - a.pk);
  return true;
}

// Works in two passes: the first places the vertices, the second derives the curve values from the
// grades between neighbours, which needs all positions to be known.
std::vector<Vertice> Vertices(const Tabla& tabla) {
  const std::vector<Fila>& f = tabla.filas;
  std::vector<Vertice> v;
  std::size_t j = 0;
  while (j < f.size()) {
    // A row without a curve length is itself a vertex.
    if (f[j].t == 0.0) {
      v.push_back({f[j].pk, f[j].cota, 0, 0, 0});
      ++j;
      continue;
    }
    if (j + 1 >= f.size()) break;  // a curve needs the row that ends it
    Vertice x;
    if (!Interseccion(f[j], f[j + 1], x.pk, x.cota)) {
      j += 2;
      continue;
    }
    // The sixth field lasts as kv only in a circular table; the parabolic branch below overwrites
    // it.
    x.kv = std::fabs(f[j].sexto);
    x.t = f[j].t;
    v.push_back(x);
    // A following row with its own curve length also starts the next curve, so it is visited
    // again; otherwise it only closed this one and is used up.
    j += f[j + 1].t != 0.0 ? 1 : 2;
  }

  for (std::size_t k = 1; k + 1 < v.size(); ++k) {
    double s1 = plugin::Pendiente(v[k - 1].pk, v[k - 1].cota, v[k].pk, v[k].cota);
    double s2 = plugin::Pendiente(v[k].pk, v[k].cota, v[k + 1].pk, v[k + 1].cota);
    Vertice& x = v[k];
    if (tabla.circular) {
      double delta = std::atan(s1) - std::atan(s2);
      double t2 = std::tan(delta / 2);
      // With no sixth field in the table the radius comes from t = R * tan(delta / 2).
      if (!tabla.conSexto && t2 != 0.0) x.kv = std::fabs(x.t / t2);
      // Distance from the vertex to the arc: kv 400 and t 30 give about 1.12.
      x.flecha = std::sqrt(x.kv * x.kv + x.t * x.t) - x.kv;
    } else {
      double d = s2 - s1;
      // Grades 0.02 and -0.02 with t 60 give d = -0.04, kv = 120 / 0.04 = 3000 and flecha = 60 *
      // 0.04 / 4 = 0.6.
      x.kv = d == 0.0 ? 0.0 : std::fabs(2 * x.t / d);
      x.flecha = std::fabs(x.t * d / 4);
    }
  }
  // The end vertices have a grade on one side only, so what the first pass stored there is
  // cleared.
  if (!v.empty()) {
    v.front().kv = v.front().t = v.front().flecha = 0;
    v.back().kv = v.back().t = v.back().flecha = 0;
  }
  return v;
}

}  // namespace

FIELDORA_PLUGIN_ENTRY int ImportarRasDeInroads(const char* origen, const char* destino) {
  Tabla tabla;
  if (!LeerTabla(origen, tabla)) return 0;
  std::vector<Vertice> v = Vertices(tabla);
  // Without vertices the import fails before the destination is written.
  if (v.empty()) return 0;
  plugin::SalidaTexto salida;
  for (const Vertice& x : v)
    if (!plugin::LineaRasante(salida, x.pk, x.cota, x.kv, x.t, x.flecha)) return 0;
  return salida.Grabar(destino) ? 1 : 0;
}

// The program calls these through its entry type.
static_assert(std::is_same_v<decltype(&ImportarRasDeInroads), EntradaPlugin>);
