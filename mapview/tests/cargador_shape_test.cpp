// Shapefile layers: what each shape type becomes, on the sample files and
// on files made here with shapelib.
#include <gtest/gtest.h>
#include <shapefil.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mapview/cargador_shape.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/tests/carga_prueba.h"
#include "mapview/tests/vista_prueba.h"

namespace {

using prueba::Pantalla;

// Binary mode keeps the bytes of the sample unchanged. A sample that can't be opened gives an
// empty string and no failure here, so it shows up later, when the loader is given the empty copy.
std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Copies a sample shapefile below the program root.
std::string Muestra(const Pantalla& p, const std::string& nombre) {
  // Just the .shp and its .shx index are copied, so these layers load without an attribute table.
  for (const char* ext : {".shp", ".shx"})
    p.Raiz().Write("\\Msl\\" + nombre + ext, Leer(std::string(FIELDORA_TESTDATA_DIR) + "/shapefiles/" + nombre + ext));
  // This is the program's own path, below the temporary root, which is the form the loader takes.
  return "\\Msl\\" + nombre + ".shp";
}

// What one layer holds. zCero speaks for polyline vertices alone and stays true when there are
// none; the heights of points are collected in z, in drawing order.
struct Resumen {
  int polilineas = 0, puntos = 0, vertices = 0;
  bool zCero = true;
  std::vector<double> z;
};

// Adds up the layers whose name matches exactly, case included. A layer that is missing gives the
// same zeros as an empty one, so a caller that cares must look for the layer itself.
Resumen Resumir(const CVistaMapa& v, const std::string& capa) {
  Resumen r;
  const CDibujo& d = v.Dibujo();
  for (int i = 0; i < d.Numero(); ++i) {
    const CCapaDibujo& c = d.Elemento(i);
    if (capa != c.Nombre()) continue;
    for (int k = 0; k < c.NumeroEntidades(); ++k) {
      CEntidadDibujo* e = c.Entidad(k);
      if (auto* l = dynamic_cast<CEntidadPolilinea*>(e)) {
        ++r.polilineas;
        r.vertices += l->NumeroVertices();
        for (int j = 0; j < l->NumeroVertices(); ++j) r.zCero = r.zCero && l->Vertice(j).z == 0.0;
      } else if (auto* q = dynamic_cast<CEntidadPunto*>(e)) {
        ++r.puntos;
        EXPECT_EQ(q->Simbolo(), 2);
        r.z.push_back(q->Posicion().z);
      }
    }
  }
  return r;
}

// The five samples are loaded into the same view, where their layers pile up. Each is then summed
// up by name, and masspntz and 3dpoints can still be read after the loop.
TEST(CargadorShape, SampleFilesGiveTheirPartsAndPoints) {
  Pantalla p;
  CVistaMapa& v = p.Vista();
  CCargadorShape c;
  // Counts as shpdump prints them: csah has 24 null shapes among its 124.
  const struct {
    // Each part of a shape becomes a polyline of its own: csah has 124 - 24 = 100 shapes that
    // aren't null, yet gives 104 polylines.
    const char* nombre;
    int polilineas, vertices, puntos;
  } casos[] = {
      {"csah", 104, 4790, 0},
      {"brklinz", 122, 1736, 0},  // ArcZ: drawn flat
      {"anno", 201, 1197, 0},
      {"3dpoints", 0, 0, 6},  // two of its 8 records are null
      {"masspntz", 0, 0, 815},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nombre);
    ASSERT_EQ(c.Cargar(Muestra(p, k.nombre).c_str(), v), 1);
    const Resumen r = Resumir(v, k.nombre);
    EXPECT_EQ(r.polilineas, k.polilineas);
    EXPECT_EQ(r.vertices, k.vertices);
    EXPECT_EQ(r.puntos, k.puntos);
    EXPECT_TRUE(r.zCero);
  }
  // Point Z files keep their Z: masspntz's first and last as shpdump prints them.
  const Resumen m = Resumir(v, "masspntz");
  // This has to stop the test on failure, since front() and back() are undefined on an empty
  // vector.
  ASSERT_EQ(m.z.size(), 815u);
  EXPECT_NEAR(m.z.front(), 765.130005, 1e-6);
  EXPECT_NEAR(m.z.back(), 691.98999, 1e-6);
  for (double z : Resumir(v, "3dpoints").z) EXPECT_EQ(z, 0.0);
}

// Writes a shapefile of one record with the given parts.
void Crear(const Pantalla& p, const std::string& ruta, int tipo, const std::vector<std::vector<double>>& partes) {
  // Shapelib opens files of the host system, so the program path is turned into a real one. The
  // folder must already exist.
  const std::string real = p.Raiz().Real(ruta);
  SHPHandle h = SHPCreate(real.c_str(), tipo);
  ASSERT_NE(h, nullptr);
  std::vector<double> x, y, z, m;
  std::vector<int> inicios;
  for (const auto& parte : partes) {
    // Each part starts at the count of vertices so far: parts of 2 and 3 vertices start at 0 and
    // 2.
    inicios.push_back(static_cast<int>(x.size()));
    for (std::size_t i = 0; i + 1 < parte.size(); i += 2) {
      x.push_back(parte[i]);
      y.push_back(parte[i + 1]);
      // A height other than zero, so that zCero can hold for the PolygonZ case only if the loader
      // drops it.
      z.push_back(7.0);
      m.push_back(1.0);
    }
  }
  SHPObject* o = SHPCreateObject(tipo, -1, static_cast<int>(inicios.size()), inicios.data(), nullptr,
                                 static_cast<int>(x.size()), x.data(), y.data(), z.data(), m.data());
  // Index -1 appends a new record. The file must be closed before it is loaded, because shapelib
  // completes the header on closing.
  SHPWriteObject(h, -1, o);
  SHPDestroyObject(o);
  SHPClose(h);
}

TEST(CargadorShape, OtherTypesHolesAndNames) {
  Pantalla p;
  // Writing any file here creates the folder that Crear needs.
  p.Raiz().Write("\\Msl\\x", "");
  CVistaMapa& v = p.Vista();
  CCargadorShape c;
  const std::vector<double> cuadrado = {0, 0, 0, 10, 10, 10, 10, 0, 0, 0};
  // Wound the opposite way to the outer square, as a shapefile hole is. It is still expected as a
  // plain outline, giving two polylines.
  const std::vector<double> agujero = {2, 2, 4, 2, 4, 4, 2, 4, 2, 2};
  const struct {
    const char* ruta;
    const char* capa;
    int tipo;
    std::vector<std::vector<double>> partes;
    int polilineas, puntos;
  } casos[] = {
      {"\\Msl\\multi.shp", "multi", SHPT_MULTIPOINT, {{1, 1, 2, 2, 3, 3}}, 0, 0},
      {"\\Msl\\lineam.shp", "lineam", SHPT_ARCM, {{1, 1, 2, 2}}, 0, 0},
      {"\\Msl\\hueco.shp", "hueco", SHPT_POLYGONZ, {cuadrado, agujero}, 2, 0},
      {"\\Msl\\a.b.c.shp", "a.b.c", SHPT_ARC, {{0, 0, 1, 1}, {2, 2, 3, 3, 4, 4}}, 2, 0},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.ruta);
    Crear(p, k.ruta, k.tipo, k.partes);
    ASSERT_EQ(c.Cargar(k.ruta, v), 1);
    // The multipoint and ArcM cases load with result 1 but draw nothing, so only this search tells
    // an empty layer from one never made.
    bool hayCapa = false;
    for (const auto& capa : prueba::Capas(v)) hayCapa = hayCapa || capa.nombre == k.capa;
    EXPECT_TRUE(hayCapa);
    const Resumen r = Resumir(v, k.capa);
    EXPECT_EQ(r.polilineas, k.polilineas);
    EXPECT_EQ(r.puntos, k.puntos);
    EXPECT_TRUE(r.zCero);
  }
  EXPECT_EQ(Resumir(v, "hueco").vertices, 10);
  EXPECT_EQ(Resumir(v, "a.b.c").vertices, 5);
  // A second load adds the entities again; a missing file adds no layer.
  ASSERT_EQ(c.Cargar("\\Msl\\a.b.c.shp", v), 1);
  // Two polylines from each load: the layer is extended, neither replaced nor duplicated under its
  // name.
  EXPECT_EQ(Resumir(v, "a.b.c").polilineas, 4);
  const auto antes = prueba::Capas(v);
  EXPECT_EQ(c.Cargar("\\Msl\\falta.shp", v), 0);
  EXPECT_EQ(prueba::Capas(v), antes);
}

}  // namespace
