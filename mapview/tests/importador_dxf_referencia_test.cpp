// The importer against ezdxf: drawings it wrote (see data/make_dxf_fixtures.py)
// land where ezdxf reads them in world coordinates, and real drawings give
// as many records per kind as ezdxf finds entities.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "mapview/tests/cache_dxf_prueba.h"
#include "mapview/tests/vista_prueba.h"
#include "platform/core/files.h"

namespace {

using prueba::Cache;
using prueba::VerticeCache;

// Holds the importer to a text reference with one line per expected record. Leer loads the
// reference and the drawings as raw bytes, Importada runs the import and parses the cache it
// leaves, and the tests walk the reference beside the cache, taking the records of a kind in the
// order they were cached. The first test compares geometry through Igual, Mismo and EnCirculo; the
// second compares counts and layer names. A file that cannot be opened reads as an empty string.
std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

const std::string kDatos = std::string(FIELDORA_SOURCE_DIR) + "/mapview/tests/data/";

// Relative to the size of the coordinates, at least 1.
void Igual(double a, double b, const std::string& que) {
  // The expected value b sets the scale: at b = 500000 a difference of 0.0005 passes, while near 0
  // the limit stays at 1e-9.
  EXPECT_NEAR(a, b, 1e-9 * std::max(1.0, std::fabs(b))) << que;
}

bool EnCirculo(const VerticeCache& v, double cx, double cy, double r) {
  return std::fabs(std::hypot(v.x - cx, v.y - cy) - r) <= 1e-9 * std::max(1.0, r);
}

// Answers with a bool instead of a test failure, because a mismatch is normal for the callers: the
// point may lie on a bulge, or the arc may be stored the other way round.
bool Mismo(const VerticeCache& v, double x, double y) {
  return std::fabs(v.x - x) <= 1e-9 * std::max(1.0, std::fabs(x)) &&
         std::fabs(v.y - y) <= 1e-9 * std::max(1.0, std::fabs(y));
}

// EXPECT is used because ASSERT only compiles in functions that return void. Both callers
// therefore assert leida before they look at the records.
Cache Importada(const prueba::Pantalla& p, const std::string& dxf) {
  EXPECT_EQ(prueba::Importar(p.Raiz(), dxf), "");
  std::string bytes;
  EXPECT_TRUE(plat::ReadWholeFile(prueba::RutaCache(), bytes));
  return prueba::LeerCache(bytes);
}

struct Vertice {
  double x, y, z;
};
struct Curva {
  double cx, cy, r;
};

// Checks one ezdxf polyline against the cached record: its vertices in
// order, and every point between them on the circle of its bulge.
void ComprobarPolilinea(const prueba::PolilineaCache& c, const std::vector<Vertice>& v,
                        const std::vector<Curva>& curvas, bool cerrada, const std::string& que) {
  // This leaves only the helper, not the test, and is needed because front() and back() of an
  // empty vector are undefined.
  ASSERT_FALSE(c.v.empty()) << que;
  Igual(c.v.front().x, v.front().x, que + " first x");
  Igual(c.v.front().y, v.front().y, que + " first y");
  Igual(c.v.front().z, v.front().z, que + " first z");
  // A closed polyline is cached with its first vertex repeated at the end, so its last point is
  // compared with the first reference vertex.
  const Vertice& fin = cerrada ? v.front() : v.back();
  Igual(c.v.back().x, fin.x, que + " last x");
  Igual(c.v.back().y, fin.y, que + " last y");
  // Index of the next reference vertex to meet. It advances only on a match, so the vertices have
  // to turn up in order, and a point that is not the awaited one must lie on one of the circles.
  std::size_t siguiente = 0;
  for (const VerticeCache& q : c.v) {
    if (siguiente < v.size() && Mismo(q, v[siguiente].x, v[siguiente].y)) {
      ++siguiente;
      continue;
    }
    bool enArco = false;
    for (const Curva& k : curvas) enArco = enArco || EnCirculo(q, k.cx, k.cy, k.r);
    EXPECT_TRUE(enArco) << que << " (" << q.x << ", " << q.y << ")";
  }
  EXPECT_EQ(siguiente, v.size()) << que;
}

TEST(ImportadorDxfReferencia, EzdxfDrawingsLandWhereEzdxfReadsThem) {
  prueba::Pantalla p;
  std::istringstream ref(Leer(kDatos + "dxf_reference.txt"));
  ASSERT_TRUE(ref.good());
  std::string linea;
  Cache c;
  std::string fichero;
  // Next unread record of each kind; operator[] starts a new kind at 0. Where the import gave too
  // few records, at() throws and the test fails.
  std::map<std::string, std::size_t> usados;
  int comprobados = 0;
  // The first line is read ahead of the loop because the POLY branch has to read one line too far
  // to find its end. At the top of the loop linea therefore holds a line not yet handled.
  std::getline(ref, linea);
  while (ref) {
    std::istringstream l(linea);
    std::string tipo;
    l >> tipo;
    const std::string que = fichero + ": " + linea;
    if (tipo == "FILE") {
      l >> fichero;
      c = Importada(p, Leer(kDatos + fichero));
      ASSERT_TRUE(c.leida) << fichero;
      usados.clear();
    } else if (tipo == "LINE") {
      std::string capa;
      int color;
      double q[6];
      l >> capa >> color;
      for (double& d : q) l >> d;
      const auto& r = c.lineas.at(usados["LINE"]++);
      EXPECT_EQ(r.capa, capa) << que;
      EXPECT_EQ(r.color, color) << que;
      for (int i = 0; i < 6; ++i) Igual(r.p[i], q[i], que);
    } else if (tipo == "POINT") {
      std::string capa;
      double x, y, z;
      l >> capa >> x >> y >> z;
      const auto& r = c.puntos.at(usados["POINT"]++);
      EXPECT_EQ(r.capa, capa) << que;
      Igual(r.x, x, que), Igual(r.y, y, que), Igual(r.z, z, que);
    } else if (tipo == "TEXT") {
      std::string capa;
      int color;
      double x, y, z, h;
      l >> capa >> color >> x >> y >> z >> h;
      const auto& r = c.textos.at(usados["TEXT"]++);
      EXPECT_EQ(r.capa, capa) << que;
      EXPECT_EQ(r.color, color) << que;
      Igual(r.x, x, que), Igual(r.y, y, que), Igual(r.z, z, que), Igual(r.altura, h, que);
    } else if (tipo == "ARC" || tipo == "CIRCLE") {
      std::string capa;
      int color;
      double cx, cy, cz, r;
      l >> capa >> color >> cx >> cy >> cz >> r;
      const auto& k = tipo == "ARC" ? c.arcos.at(usados["ARC"]++) : c.circulos.at(usados["CIRCLE"]++);
      EXPECT_EQ(k.capa, capa) << que;
      EXPECT_EQ(k.color, color) << que;
      ASSERT_GT(k.v.size(), 4u) << que;
      for (const VerticeCache& q : k.v) {
        EXPECT_TRUE(EnCirculo(q, cx, cy, r)) << que << " (" << q.x << ", " << q.y << ")";
        Igual(q.z, cz, que);
      }
      if (tipo == "ARC") {
        double sx, sy, ex, ey;
        l >> sx >> sy >> ex >> ey;
        // A long arc is stored from its end to its start.
        const bool directo = Mismo(k.v.front(), sx, sy) && Mismo(k.v.back(), ex, ey);
        const bool inverso = Mismo(k.v.front(), ex, ey) && Mismo(k.v.back(), sx, sy);
        EXPECT_TRUE(directo || inverso) << que;
      } else {
        EXPECT_EQ(k.v.size(), 93u) << que;
      }
    } else if (tipo == "POLY") {
      std::string clase, capa;
      int color, cerrada, n;
      l >> clase >> capa >> color >> cerrada >> n;
      std::vector<Vertice> v;
      std::vector<Curva> curvas;
      // Stops at the first line that is not V or B and leaves it in linea for the outer loop. On
      // an empty line linea[0] is the terminating null, so that ends the list too.
      while (std::getline(ref, linea) && (linea[0] == 'V' || linea[0] == 'B')) {
        std::istringstream s(linea.substr(2));
        if (linea[0] == 'V') {
          Vertice x;
          s >> x.x >> x.y >> x.z;
          v.push_back(x);
        } else {
          Curva k;
          s >> k.cx >> k.cy >> k.r;
          curvas.push_back(k);
        }
      }
      ASSERT_EQ(static_cast<int>(v.size()), n) << que;
      const auto& r = clase == "LW" ? c.ligeras.at(usados["LW"]++) : c.polilineas.at(usados["PL"]++);
      EXPECT_EQ(r.capa, capa) << que;
      EXPECT_EQ(r.color, color) << que;
      ComprobarPolilinea(r, v, curvas, cerrada, que);
      ++comprobados;
      continue;  // the line after the vertices is read already
    }
    ++comprobados;
    std::getline(ref, linea);
  }
  // With an unreadable reference the loop checks nothing, and only this count makes the test fail.
  EXPECT_GT(comprobados, 20);
}

// Real drawings with CR LF and LF ends, of AC1015 and AC1021, read where
// the library package is installed.
TEST(ImportadorDxfReferencia, LibraryDrawingsGiveEzdxfsCounts) {
  const std::string biblioteca = "/usr/share/librecad/library/";
  std::istringstream ref(Leer(kDatos + "dxf_reference.txt"));
  std::string linea;
  int vistos = 0;
  prueba::Pantalla p;
  while (std::getline(ref, linea)) {
    std::istringstream l(linea);
    std::string tipo, dibujo;
    l >> tipo >> dibujo;
    if (tipo != "LIBRARY") continue;
    const std::string dxf = Leer(biblioteca + dibujo);
    // Leaves the whole test at the first drawing that is absent, so the final count of 4 is not
    // reached.
    if (dxf.empty()) GTEST_SKIP() << biblioteca << " is not installed";
    SCOPED_TRACE(dibujo);
    // The counts stand in the order texts, lines, arcs, polylines, light-weight polylines,
    // circles, points.
    int n[7];
    for (int& k : n) l >> k;
    std::string capas;
    std::getline(ref, capas);
    const Cache c = Importada(p, dxf);
    ASSERT_TRUE(c.leida);
    EXPECT_EQ(static_cast<int>(c.textos.size()), n[0]);
    EXPECT_EQ(static_cast<int>(c.lineas.size()), n[1]);
    EXPECT_EQ(static_cast<int>(c.arcos.size()), n[2]);
    EXPECT_EQ(static_cast<int>(c.polilineas.size()), n[3]);
    EXPECT_EQ(static_cast<int>(c.ligeras.size()), n[4]);
    EXPECT_EQ(static_cast<int>(c.circulos.size()), n[5]);
    EXPECT_EQ(static_cast<int>(c.puntos.size()), n[6]);
    // The layers the entities use are all in the cache's table.
    std::istringstream usadas(capas.substr(capas.find(' ') + 1));
    std::string usada;
    int encontradas = 0;
    // Names are split only at '|', so a layer such as "0 (1)" keeps its space.
    while (std::getline(usadas, usada, '|')) {
      bool esta = false;
      for (const auto& k : c.capas) esta = esta || k.nombre == usada;
      EXPECT_TRUE(esta) << usada;
      ++encontradas;
    }
    EXPECT_GT(encontradas, 0);
    // Its layer table has empty values ahead of its second layer.
    if (dibujo == "plan/vegetation/v12.dxf") {
      ASSERT_EQ(c.capas.size(), 2u);
      EXPECT_EQ(c.capas[1].nombre, "0 (1)");
    }
    ++vistos;
  }
  EXPECT_EQ(vistos, 4);
}

}  // namespace
