// DXF import into the drawing cache and the cache's load into the view.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "mapview/entidad_dibujo.h"
#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "mapview/servicios_mapa.h"
#include "mapview/tests/cache_dxf_prueba.h"
#include "mapview/tests/carga_prueba.h"
#include "mapview/tests/vista_prueba.h"
#include "platform/core/files.h"
#include "platform/testing/write_faults.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace {

using prueba::Cache;
using prueba::Pantalla;

// Builds small DXF texts, imports them and checks the binary cache that results, then loads caches
// into the map view and counts the entities per layer. G and Dxf assemble the text,
// prueba::Importar imports it and gives the error text or an empty string, and LeerCache parses
// the bytes for the checks. The later tests also cut, patch or build cache bytes by hand and pass
// them to CargarCache. Most of this goes through one default drawing path, so an import or a write
// replaces the cache that the next load reads.
std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

// "code value" lines to DXF group pairs.
std::string G(std::initializer_list<const char*> lineas) {
  // Codes and values are listed one by one and each gets its own line, so a list needs an even
  // number of strings; "" gives an empty value line.
  std::string s;
  for (const char* l : lineas) s += std::string(l) + "\n";
  return s;
}

std::string Dxf(const std::string& entidades, const std::string& capas = "") {
  std::string s;
  // Without layers the TABLES section is left out altogether, which also shifts the offsets that
  // unnamed layers are called by.
  if (!capas.empty()) s += G({"0", "SECTION", "2", "TABLES", "0", "TABLE", "2", "LAYER"}) + capas + G({"0", "ENDTAB", "0", "ENDSEC"});
  return s + G({"0", "SECTION", "2", "ENTITIES"}) + entidades + G({"0", "ENDSEC", "0", "EOF"});
}

// One row of the table test: comprobar receives the cache read back after importing dxf with LF
// line ends.
struct Caso {
  const char* nombre;
  std::string dxf;
  std::function<void(const Cache&)> comprobar;
};

// Compares x and y only; the rows that care about z test it themselves.
void Cerca(const prueba::VerticeCache& v, double x, double y, const char* que) {
  EXPECT_NEAR(v.x, x, 1e-9) << que;
  EXPECT_NEAR(v.y, y, 1e-9) << que;
}

bool Finitos(const Cache& c) {
  // Arcs, both polyline kinds and circles share one record type, so a list of pointers can walk
  // them together.
  for (const auto* s : {&c.arcos, &c.polilineas, &c.ligeras, &c.circulos})
    for (const auto& p : *s)
      for (const auto& v : p.v)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !std::isfinite(v.b)) return false;
  return true;
}

// A quarter circle of radius 10 about the origin on layer A. It ends without a following 0 group,
// so groups appended to it still belong to the arc.
const std::string kArco90 = G({"0", "ARC", "8", "A", "10", "0", "20", "0", "40", "10", "50", "0", "51", "90"});

TEST(ImportadorDxf, SnippetsGiveTheirCacheRecords) {
  Pantalla p;
  const std::string largo(300, 'x');
  const std::vector<Caso> casos = {
      {"no tables; the entity's offset names its layer",
       Dxf(G({"0", "LINE", "10", "1", "20", "2", "11", "3", "21", "4"})),
       [](const Cache& c) {
         ASSERT_EQ(c.lineas.size(), 1u);
         EXPECT_TRUE(c.capas.empty());
         // "0\nSECTION\n2\nENTITIES\n0\nLINE\n" is 28 bytes long.
         EXPECT_EQ(c.lineas[0].capa, (M(0, 4, 109) + "-28").substr(0, 32));
         // -1 stands for an entity without a 62 group; loading then takes the layer's colour.
         EXPECT_EQ(c.lineas[0].color, -1);
         // p holds both ends as x, y, z, x, y, z: p[3] comes from group 11, and p[5] is 0 because
         // there is no group 31.
         EXPECT_EQ(c.lineas[0].p[3], 3.0);
         EXPECT_EQ(c.lineas[0].p[5], 0.0);
       }},
      {"arc 0 to 90 counter-clockwise from its start", Dxf(kArco90),
       [](const Cache& c) {
         ASSERT_EQ(c.arcos.size(), 1u);
         const auto& v = c.arcos[0].v;
         ASSERT_GT(v.size(), 3u);
         Cerca(v.front(), 10, 0, "start");
         Cerca(v.back(), 0, 10, "end");
         for (const auto& q : v) EXPECT_NEAR(std::hypot(q.x, q.y), 10.0, 1e-9);
         // The ends and the radius would also fit the long way round; a second vertex above the x
         // axis settles the direction.
         EXPECT_GT(v[1].y, 0.0);
       }},
      {"arc 0 to 270 clockwise from its end",
       Dxf(G({"0", "ARC", "10", "0", "20", "0", "40", "10", "50", "0", "51", "270"})),
       [](const Cache& c) {
         const auto& v = c.arcos.at(0).v;
         Cerca(v.front(), 0, -10, "start");
         Cerca(v.back(), 10, 0, "end");
         // Clockwise from 270 degrees the angle falls towards 180, where x is negative.
         EXPECT_LT(v[1].x, 0.0);
       }},
      {"circles: 93 vertices clockwise from north, a tiny one its corners",
       Dxf(G({"0", "CIRCLE", "10", "5", "20", "5", "40", "10"}) + G({"0", "CIRCLE", "10", "0", "20", "0", "40", "0.001"})),
       [](const Cache& c) {
         ASSERT_EQ(c.circulos.size(), 2u);
         const auto& v = c.circulos[0].v;
         // North is both first and last, so 93 vertices make 92 steps.
         ASSERT_EQ(v.size(), 93u);
         Cerca(v.front(), 5, 15, "north");
         Cerca(v.back(), 5, 15, "north again");
         EXPECT_GT(v[1].x, 5.0);
         EXPECT_EQ(c.circulos[1].v.size(), 5u);
       }},
      {"closed light-weight polyline of 4 gets its first vertex again",
       Dxf(G({"0", "LWPOLYLINE", "90", "4", "70", "1", "10", "0", "20", "0", "10", "1", "20", "0", "10", "1", "20",
              "1", "10", "0", "20", "1"})),
       [](const Cache& c) {
         const auto& v = c.ligeras.at(0).v;
         ASSERT_EQ(v.size(), 5u);
         Cerca(v.back(), 0, 0, "closing");
       }},
      {"colour after the vertex count",
       Dxf(G({"0", "LWPOLYLINE", "90", "3", "62", "5", "10", "0", "20", "0", "10", "1", "20", "0", "10", "2", "20",
              "0"})),
       [](const Cache& c) {
         EXPECT_EQ(c.ligeras.at(0).v.size(), 3u);
         EXPECT_EQ(c.ligeras.at(0).color, 5);
       }},
      {"text of height 0 is cached", Dxf(G({"0", "TEXT", "8", "T", "10", "1", "20", "2", "1", "hola", "40", "0"})),
       [](const Cache& c) {
         ASSERT_EQ(c.textos.size(), 1u);
         EXPECT_EQ(c.textos[0].altura, 0.0);
         EXPECT_EQ(c.textos[0].color, -1);
         EXPECT_EQ(c.textos[0].texto, "hola");
       }},
      {"layer colours; a layer without name is named by its offset",
       Dxf(G({"0", "LINE", "8", "A", "10", "0", "20", "0", "11", "1", "21", "1"}),
           G({"0", "LAYER", "2", "A", "62", "1", "0", "LAYER", "62", "-3"})),
       [](const Cache& c) {
         ASSERT_EQ(c.capas.size(), 2u);
         EXPECT_EQ(c.capas[0].nombre, "A");
         EXPECT_EQ(c.capas[0].color, 1);
         // DXF writes the colour of a layer that is off as a negative number; here -3 is cached as
         // 0.
         EXPECT_EQ(c.capas[1].color, 0);
         // The opening of TABLES takes 35 bytes, the first LAYER 17 and the second one's own 0
         // group 8: 35 + 17 + 8 = 60.
         char nombre[64];
         // The second LAYER's groups start 60 bytes into the file.
         std::snprintf(nombre, sizeof nombre, ObtenerMensaje(0, 8, 63), 60);
         EXPECT_EQ(c.capas[1].nombre, nombre);
       }},
      // Faults of the first converter, one row each.
      {"the default extrusion written out keeps the vertices",
       Dxf(G({"0", "POLYLINE", "70", "0", "210", "0", "220", "0", "230", "1.0", "0", "VERTEX", "10", "1", "20", "2",
              "0", "VERTEX", "10", "3", "20", "4", "0", "SEQEND"}) +
           G({"0", "LWPOLYLINE", "90", "2", "210", "0", "220", "0", "230", "1", "10", "1", "20", "1", "10", "2", "20",
              "2"})),
       [](const Cache& c) {
         ASSERT_EQ(c.polilineas.at(0).v.size(), 2u);
         Cerca(c.polilineas[0].v[1], 3, 4, "vertex");
         EXPECT_EQ(c.ligeras.at(0).v.size(), 2u);
       }},
      {"mirrored entities land where the arbitrary axis puts them",
       Dxf(G({"0", "ARC", "10", "5", "20", "0", "30", "2", "40", "1", "50", "0", "51", "90", "230", "-1"}) +
           G({"0", "CIRCLE", "10", "5", "20", "0", "40", "1", "230", "-1"}) +
           G({"0", "TEXT", "10", "2", "20", "3", "40", "1", "1", "t", "50", "30", "230", "-1"}) +
           G({"0", "LWPOLYLINE", "90", "2", "38", "4", "230", "-1", "10", "1", "20", "1", "42", "0.5", "10", "2", "20",
              "1"})),
       [](const Cache& c) {
         // For the normal (0, 0, -1) the arbitrary axis algorithm maps (x, y, z) to (-x, y, -z),
         // so the centre (5, 0, 2) becomes (-5, 0, -2). The arc's 0 degree end (6, 0) lands on
         // (-6, 0) and its 90 degree end (5, 1) on (-5, 1). Mirroring reverses the turn, which is
         // why the record starts at the 90 degree end.
         const auto& a = c.arcos.at(0).v;
         Cerca(a.front(), -5, 1, "arc start");
         Cerca(a.back(), -6, 0, "arc end");
         EXPECT_EQ(a.front().z, -2.0);
         for (const auto& q : a) EXPECT_NEAR(std::hypot(q.x + 5, q.y), 1.0, 1e-9);
         Cerca(c.circulos.at(0).v.front(), -5, 1, "circle north");
         EXPECT_EQ(c.textos.at(0).x, -2.0);
         // A direction of 30 degrees mirrored in x points to 180 - 30 = 150.
         EXPECT_EQ(c.textos.at(0).rotacion, 150.0);
         const auto& l = c.ligeras.at(0).v;
         Cerca(l.front(), -1, 1, "first");
         Cerca(l.back(), -2, 1, "last");
         EXPECT_EQ(l.front().z, -4.0);
         // The bulge turned with the plane: the arc bows down (y < 1).
         EXPECT_LT(l[1].y, 1.0);
       }},
      {"another plane gives no vertices and no placed text",
       Dxf(kArco90.substr(0, kArco90.size()) + G({"210", "1", "220", "0", "230", "0"}) +
           G({"0", "TEXT", "10", "2", "20", "3", "40", "1", "1", "t", "220", "1", "230", "0"})),
       [](const Cache& c) {
         // The normals here are the x and y axes. The records are still written, the arc with no
         // vertices and the text with the mark for an unset x.
         EXPECT_TRUE(c.arcos.at(0).v.empty());
         EXPECT_EQ(c.textos.at(0).x, -99999999.0);
       }},
      {"a vertex count beyond the vertices held writes only those read",
       Dxf(G({"0", "LWPOLYLINE", "90", "5", "10", "1", "20", "1", "10", "2", "20", "2"}) +
           G({"0", "LWPOLYLINE", "90", "-5", "10", "1", "20", "1"}) +
           G({"0", "LWPOLYLINE", "90", "2000000000", "10", "1", "20", "1", "10", "2", "20", "2"})),
       [](const Cache& c) {
         // Counts of 5, -5 and 2000000000 meet 2, 1 and 2 vertices held: the smaller number is
         // written, and a negative count gives none.
         ASSERT_EQ(c.ligeras.size(), 3u);
         ASSERT_EQ(c.ligeras[0].v.size(), 2u);
         Cerca(c.ligeras[0].v[1], 2, 2, "second");
         EXPECT_TRUE(c.ligeras[1].v.empty());
         EXPECT_EQ(c.ligeras[2].v.size(), 2u);
       }},
      {"an empty value line is a value",
       Dxf(G({"0", "LINE", "8", "L", "10", "0", "20", "0", "11", "1", "21", "1"}),
           G({"0", "LAYER", "6", "", "2", "A", "62", "3"})),
       [](const Cache& c) {
         // If the empty line were skipped, the "2" after it would be read as the value of group 6,
         // and codes and values would be swapped from there on.
         ASSERT_EQ(c.capas.size(), 1u);
         EXPECT_EQ(c.capas[0].nombre, "A");
         EXPECT_EQ(c.capas[0].color, 3);
         EXPECT_EQ(c.lineas.at(0).capa, "L");
       }},
      {"a long line is one value",
       Dxf(G({"0", "TEXT", "10", "1", "20", "1", "1", largo.c_str(), "40", "2.5"})),
       [](const Cache& c) {
         // The text is cut to 32 characters, yet the height after it must survive: a leftover part
         // of the line would be read as a group code.
         EXPECT_EQ(c.textos.at(0).texto, std::string(32, 'x'));
         EXPECT_EQ(c.textos.at(0).altura, 2.5);
       }},
      {"texts of an AC1021 drawing are UTF-8",
       G({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1021", "0", "ENDSEC"}) +
           Dxf(G({"0", "TEXT", "8", "Ca\xc3\xb1" "ada", "10", "1", "20", "1", "1", "\xc3\x81rbol", "40", "1"})),
       [](const Cache& c) {
         // The cache holds one byte per letter: C3 B1 becomes F1 and C3 81 becomes C1. The literal
         // is split because the hex escape would otherwise swallow "ada", whose letters are hex
         // digits too.
         EXPECT_EQ(c.textos.at(0).capa, "Ca\xf1" "ada");
         EXPECT_EQ(c.textos.at(0).texto, "\xc1rbol");
       }},
      {"a zero-chord arc caches no NaN",
       Dxf(G({"0", "ARC", "10", "1", "20", "1", "40", "0", "50", "30", "51", "30"}) +
           G({"0", "ARC", "10", "1", "20", "1", "40", "5", "50", "30", "51", "30"})),
       [](const Cache& c) {
         // Start and end angles are equal, so the chord is 0 with radius 5 as well as with radius
         // 0, and dividing by it would give NaN.
         EXPECT_EQ(c.arcos.size(), 2u);
         EXPECT_TRUE(Finitos(c));
       }},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    ASSERT_EQ(prueba::Importar(p.Raiz(), k.dxf), "");
    std::string bytes;
    ASSERT_TRUE(plat::ReadWholeFile(prueba::RutaCache(), bytes));
    const Cache c = prueba::LeerCache(bytes);
    ASSERT_TRUE(c.leida);
    k.comprobar(c);
    // A CR LF copy gives the same cache byte for byte.
    std::string crlf;
    // Names made from byte offsets are part of the comparison, so an offset must come out the same
    // although each line is now one byte longer.
    for (char ch : k.dxf) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    ASSERT_EQ(prueba::Importar(p.Raiz(), crlf), "");
    std::string otros;
    ASSERT_TRUE(plat::ReadWholeFile(prueba::RutaCache(), otros));
    EXPECT_EQ(otros, bytes);
  }
}

TEST(ImportadorDxf, FailuresGiveTheirTextAndWriteNoCache) {
  Pantalla p;
  const struct {
    const char* nombre;
    std::string dxf;
    std::string ruta;
    std::string error;
  } casos[] = {
      {"no section", "0\nEOF\n", "\\Msl\\A.dxf", M(0, 4, 110) + " (1)"},
      {"nothing indexed", "0\nSECTION\n2\nENTITIES\n", "\\Msl\\A.dxf", M(0, 4, 110) + " (2)"},
      {"a drawing named as its cache", Dxf(kArco90), "\\Msl\\A.bin", M(0, 4, 111)},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    EXPECT_EQ(prueba::Importar(p.Raiz(), k.dxf, k.ruta), k.error);
    // In the last row cache and drawing share one path, so the file does exist; there the drawing
    // must be untouched instead.
    if (k.ruta != "\\Msl\\A.bin") {
      EXPECT_FALSE(plat::FileExists(prueba::RutaCache(k.ruta)));
    } else {
      EXPECT_EQ(p.Raiz().Read(k.ruta), k.dxf);
    }
  }
  char error[512] = {};
  CImportadorDxf imp;
  // No file of this name was written, so the import returns 0 and puts its text in the caller's
  // buffer.
  EXPECT_EQ(imp.Importar("\\Msl\\Falta.dxf", error), 0);
  EXPECT_EQ(std::string(error), M(0, 4, 112));
}

// A re-import that cannot be written whole keeps the old cache.
TEST(ImportadorDxf, AFailedRewriteKeepsTheOldCache) {
  Pantalla p;
  ASSERT_EQ(prueba::Importar(p.Raiz(), Dxf(kArco90)), "");
  const std::string viejo = p.Raiz().Read(prueba::RutaCache());
  std::string grande;
  for (int i = 0; i < 200; ++i) grande += kArco90;
  p.Raiz().Write("\\Msl\\Plano.dxf", Dxf(grande));
  std::string error;
  {
    // The drawing has 200 x 37 + 36 = 7436 bytes, which makes the limit 11532. An arc record takes
    // 48 bytes plus 32 per vertex, at least 176 with the four or more vertices of this arc, so the
    // cache needs over 35000 bytes and cannot be written whole.
    plat::testing::FileSizeLimit limite(Dxf(grande).size() + 4096);
    char texto[512] = {};
    CImportadorDxf imp;
    EXPECT_EQ(imp.Importar("\\Msl\\Plano.dxf", texto), 0);
    // Copied out so that the checks run after the limit has ended with this block.
    error = texto;
  }
  EXPECT_EQ(error, M(0, 4, 111));
  EXPECT_EQ(p.Raiz().Read(prueba::RutaCache()), viejo);
}

struct Cargado {
  int entidades = 0;
  std::vector<prueba::CapaCargada> capas;
};

// Loads the cache veces times without a status window or progress bar. The totals are those of
// this call alone: the tests expect 5 after one load and 10 after two, although the view was
// loaded before.
Cargado CargarEnVista(Pantalla& p, int veces = 1) {
  CVistaMapa& v = p.Vista();
  CImportadorDxf imp;
  for (int i = 0; i < veces; ++i) EXPECT_EQ(imp.CargarCache("\\Msl\\Plano.dxf", v, nullptr, 0, nullptr), 1);
  Cargado c;
  c.capas = prueba::Capas(v);
  for (const auto& k : c.capas) c.entidades += k.entidades;
  return c;
}

// The name has to match exactly, and a layer without entities is passed over. The result is null
// when no layer fits, so callers check it before use or rely on an earlier count.
CEntidadDibujo* Primera(CVistaMapa& v, const char* capa) {
  const CDibujo& d = v.Dibujo();
  for (int i = 0; i < d.Numero(); ++i)
    if (std::string(d.Elemento(i).Nombre()) == capa && d.Elemento(i).NumeroEntidades() > 0)
      return d.Elemento(i).Entidad(0);
  return nullptr;
}

TEST(ImportadorDxf, TheCacheLoadsAsLayersOfEntities) {
  Pantalla p;
  const std::string dxf =
      Dxf(G({"0", "LINE", "8", "A", "10", "0", "20", "0", "11", "1", "21", "1"}) +
              G({"0", "LINE", "8", "B", "62", "3", "10", "0", "20", "0", "11", "1", "21", "1"}) +
              G({"0", "TEXT", "8", "A", "10", "1", "20", "2", "1", "hola", "40", "0"}) +
              G({"0", "TEXT", "8", "A", "10", "1", "20", "2", "1", "hola", "40", "1.5", "50", "20"}) +
              G({"0", "POLYLINE", "8", "B", "70", "16", "0", "VERTEX", "10", "1", "20", "2", "0", "SEQEND"}) +
              G({"0", "POINT", "8", "P", "10", "1", "20", "2", "30", "3"}) + kArco90,
          G({"0", "LAYER", "2", "A", "62", "1", "0", "LAYER", "2", "a", "62", "4"}));
  ASSERT_EQ(prueba::Importar(p.Raiz(), dxf), "");
  // Seven entities go in and five show: A holds its line, the text of height 1.5 and the arc, B
  // its line and P the point.
  const Cargado c = CargarEnVista(p);
  // The text without height and the mesh are cached but not shown; "a" is "A".
  EXPECT_EQ(c.capas, (std::vector<prueba::CapaCargada>{{"A", 3}, {"B", 1}, {"P", 1}}));
  CVistaMapa& v = p.Vista();
  CImportadorDxf imp;
  ASSERT_EQ(imp.CargarCache("\\Msl\\Plano.dxf", v, nullptr, 0, nullptr), 1);
  CEntidadDibujo* linea = Primera(v, "A");
  ASSERT_NE(linea, nullptr);
  // The line has no colour of its own and takes 1 from layer A; the later entry "a" with colour 4
  // falls on the same layer and does not change it.
  EXPECT_EQ(linea->Color(), ColorDePaleta(1));  // by layer
  // Its own 62 group decides, and layer B needs no entry in the layer table.
  EXPECT_EQ(Primera(v, "B")->Color(), ColorDePaleta(3));
  EXPECT_EQ(Primera(v, "P")->Simbolo(), 2);
  // A second load adds the entities again.
  EXPECT_EQ(CargarEnVista(p, 2).entidades, 10);
  // No cache: nothing changes.
  EXPECT_EQ(imp.CargarCache("\\Msl\\Otro.dxf", v, nullptr, 0, nullptr), 0);
}

// A damaged cache is outside input: loading ends at the first record that
// is cut short and keeps only whole records, however big its counts.
TEST(ImportadorDxf, ACutOrInflatedCacheLoadsOnlyWholeRecords) {
  Pantalla p;
  const std::string dxf = Dxf(G({"0", "LINE", "8", "A", "10", "0", "20", "0", "11", "1", "21", "1"}) +
                                  G({"0", "TEXT", "8", "A", "10", "1", "20", "2", "1", "hola", "40", "1"}) + kArco90 +
                                  G({"0", "POINT", "8", "P", "10", "1", "20", "2"}) +
                                  G({"0", "CIRCLE", "10", "5", "20", "5", "40", "10"}),
                              G({"0", "LAYER", "2", "A", "62", "1"}));
  ASSERT_EQ(prueba::Importar(p.Raiz(), dxf), "");
  const std::string entera = p.Raiz().Read(prueba::RutaCache());
  ASSERT_EQ(CargarEnVista(p).entidades, 5);
  int antes = 0;
  // Cuts the cache at each length from empty to whole. One more byte can complete a record but
  // must not lose one, so the count may only stay or grow.
  for (std::size_t n = 0; n <= entera.size(); ++n) {
    p.Raiz().Write(prueba::RutaCache(), entera.substr(0, n));
    const int e = CargarEnVista(p).entidades;
    EXPECT_GE(e, antes) << n;
    EXPECT_LE(e, 5) << n;
    antes = e;
  }
  EXPECT_EQ(antes, 5);
  // Each count in turn claims 2^31 - 1 records.
  const Cache c = prueba::LeerCache(entera);
  ASSERT_TRUE(c.leida);
  std::vector<std::size_t> cuentas;
  std::size_t en = 0;
  // Notes where a section's 4-byte count stands and moves en past its records. The calls below
  // must follow the order of the sections in the file.
  auto seccion = [&](std::size_t bytes) {
    cuentas.push_back(en);
    en += 4 + bytes;
  };
  auto polilineas = [](const std::vector<prueba::PolilineaCache>& s) {
    std::size_t b = 0;
    // 48 bytes come before the vertices, the last 4 of them the vertex count; a vertex is four
    // doubles.
    for (const auto& q : s) b += 48 + 32 * q.v.size();
    return b;
  };
  seccion(44 * c.capas.size());
  seccion(128 * c.textos.size());
  seccion(88 * c.lineas.size());
  for (const auto* s : {&c.arcos, &c.polilineas, &c.ligeras, &c.circulos}) seccion(polilineas(*s));
  seccion(64 * c.puntos.size());
  // Confirms the record sizes above; if one were wrong, the patches below would hit something
  // other than a count.
  ASSERT_EQ(en, entera.size());
  for (std::size_t k : cuentas) {
    std::string inflada = entera;
    inflada.replace(k, 4, std::string("\xff\xff\xff\x7f", 4));
    p.Raiz().Write(prueba::RutaCache(), inflada);
    EXPECT_LE(CargarEnVista(p).entidades, 5) << k;
  }
  // The file is now a single layer count with no record behind it, so nothing may load.
  p.Raiz().Write(prueba::RutaCache(), std::string("\xff\xff\xff\x7f", 4));
  EXPECT_EQ(CargarEnVista(p).entidades, 0);
}

// A window procedure is a plain function with no state of its own, so the positions and the
// replaced procedure are kept in globals.
std::vector<int> gPosiciones;
WNDPROC gBarraOriginal = nullptr;
// Notes the position, which PBM_SETPOS carries in wParam, and passes each message on so that the
// bar keeps working.
LRESULT EspiaBarra(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == PBM_SETPOS) gPosiciones.push_back(static_cast<int>(w));
  return CallWindowProc(gBarraOriginal, h, m, w, l);
}

// Above 21 MB bytes x 100 no longer fits 32 bits: the bar still runs 0 to
// 100, and the status names each section's count.
TEST(ImportadorDxf, ProgressOfALargeCacheStaysInRange) {
  Pantalla p;
  std::string cache;
  // Layers, texts and lines are empty sections; the arc section follows with one record.
  for (int s = 0; s < 3; ++s) cache.append(4, '\0');
  const std::int32_t uno = 1, vertices = 800000;
  cache.append(reinterpret_cast<const char*>(&uno), 4);
  cache += std::string("A") + std::string(43, '\0');
  cache.append(reinterpret_cast<const char*>(&vertices), 4);
  const double sinFijar = -99999999.0;
  std::string vertice(32, '\0');
  // Only x is set, to the same value an unplaced text gets; the other three doubles stay 0.
  std::memcpy(&vertice[0], &sinFijar, 8);
  for (int i = 0; i < vertices; ++i) cache += vertice;
  for (int s = 0; s < 4; ++s) cache.append(4, '\0');
  // The size is 64 + 32 x 800000 + 16 = 25600080 bytes. The arc ends at 25600064, and 100 times
  // that is 2560006400, above the signed 32-bit limit of 2147483647; divided by the size and
  // rounded down it gives 99.
  ASSERT_GT(cache.size(), 22u * 1000 * 1000);
  p.Raiz().Write(prueba::RutaCache(), cache);

  CWnd caja;
  caja.Create("STATIC", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 240, 320), nullptr, 0);
  CWnd texto;
  // The id 77 is passed to CargarCache to say which child of caja shows the status; the bar is
  // passed as an object.
  texto.Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &caja, 77);
  CProgressCtrl barra;
  barra.Create("msctls_progress32", "", WS_CHILD | WS_VISIBLE, CRect(0, 30, 200, 40), &caja, 78);
  gPosiciones.clear();
  gBarraOriginal = reinterpret_cast<WNDPROC>(
      SetWindowLong(barra.m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&EspiaBarra)));
  CVistaMapa& v = p.Vista();
  CImportadorDxf imp;
  EXPECT_EQ(imp.CargarCache("\\Msl\\Plano.dxf", v, &caja, 77, &barra), 1);
  ASSERT_FALSE(gPosiciones.empty());
  for (int q : gPosiciones) {
    EXPECT_GE(q, 0);
    EXPECT_LE(q, 100);
  }
  // The last record ends 16 bytes short of the end.
  EXPECT_EQ(gPosiciones.back(), 99);
  EXPECT_EQ(barra.GetPos(), 99);
  // The text left standing reports 0 records, as the four sections after the arc are empty.
  EXPECT_EQ(texto.GetWindowText(), M(0, 1, 106) + " (0)...");
  // The original procedure goes back before the windows are destroyed, so the bar's last messages
  // no longer reach the spy.
  SetWindowLong(barra.m_hWnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(gBarraOriginal));
  barra.DestroyWindow();
  texto.DestroyWindow();
  caja.DestroyWindow();
}

}  // namespace
