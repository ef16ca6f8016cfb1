// A real shapefile imported as a points file and shown as the point table:
// every vertex a row, as shapelib reads it.
#include <gtest/gtest.h>
#include <shapefil.h>

#include <cstdio>
#include <fstream>

#include "platform/testing/test_data.h"
#include "plugins/tests/plugin_call.h"
#include "project/point_table.h"
#include "project/tests/grid_table_fixture.h"

namespace {

using GridTableShapefile = GridTableTest;

TEST_F(GridTableShapefile, MasspntzShowsItsPointsAsShapelibReadsThem) {
  const std::string muestra = plat::testing::TestDataPath("shapefiles/masspntz");
  for (const char* ext : {".shp", ".shx", ".dbf"}) {
    std::ifstream in(muestra + ext, std::ios::binary);
    ASSERT_TRUE(in) << ext;
    std::string datos((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    root_.Write(std::string("\\m\\masspntz") + ext, datos);
  }
  std::string carpeta = plat::LibraryFolder();
  plat::SetLibraryFolder(FIELDORA_BIN_DIR);
  ASSERT_EQ(plugtest::Llamar("Shapex", "ImportarPuntosDeShapex", "\\m\\masspntz.shp", "\\Msl\\Obra\\m.pun"), 1);
  plat::SetLibraryFolder(carpeta);

  CTablaPuntos t("\\Msl\\Obra\\m.pun");
  t.Mostrar(0);
  auto llamadas = Llamadas();
  SHPHandle shp = SHPOpen(muestra.c_str(), "rb");
  ASSERT_NE(shp, nullptr);
  int n = 0, tipo = 0;
  SHPGetInfo(shp, &n, &tipo, nullptr, nullptr);
  ASSERT_EQ(n, 815);
  EXPECT_EQ(De(llamadas, "NumDeFilas"), std::vector<std::string>{"NumDeFilas 816"});
  std::vector<std::string> esperadas, celdas = De(llamadas, "RellenarGrid");
  for (int i = 0; i < n; ++i) {
    SHPObject* o = SHPReadObject(shp, i);
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->nVertices, 1);
    char t3[4][64];
    std::snprintf(t3[0], sizeof t3[0], "%d", i + 1);
    std::snprintf(t3[1], sizeof t3[1], "%0.3lf", o->padfX[0]);
    std::snprintf(t3[2], sizeof t3[2], "%0.3lf", o->padfY[0]);
    std::snprintf(t3[3], sizeof t3[3], "%0.3lf", o->padfZ[0]);
    for (int c = 0; c < 4; ++c)
      esperadas.push_back("RellenarGrid " + std::to_string(i + 1) + " " + std::to_string(c) + " " + t3[c] + "|");
    esperadas.push_back("RellenarGrid " + std::to_string(i + 1) + " 4 |");
    SHPDestroyObject(o);
  }
  SHPClose(shp);
  EXPECT_EQ(celdas, esperadas);
}

}  // namespace
