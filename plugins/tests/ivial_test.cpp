// Ivial alignment, grade line and superelevation to the program's files.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/files.h"
#include "platform/testing/temp_root.h"
#include "plugins/tests/listing_rows.h"
#include "plugins/tests/plugin_call.h"
#include "plugins/tests/program_files.h"
#include "plugins/tests/road_check.h"

namespace {

using plugtest::Fila;
using plugtest::Llamar;

// Feeds small Ivial files to the alignment, grade-line and superelevation entries and checks the
// output as text, as records and, for geometry, through the road model. Each call goes through the
// shared helper, which replaces the source and deletes the old output, so a test must read
// "\\salida.txt" before it converts again. Alignment and grade-line sources with nothing usable
// are refused with 0, while a superelevation source without rows still succeeds with an empty
// file.
int Convertir(plat::testing::TempRoot& root, const char* entrada, const std::string& fuente, std::string& salida) {
  return plugtest::Convertir(root, "Ivial", entrada, fuente, salida);
}

// The first number is the starting station, and each length is added to it: 1000, 1100, 1150,
// 1230, 1280. The five elements give six records, because the end of the last straight is worked
// out and added at 1350. The negative azimuth of the last row must come out as 141.38029.
TEST(IvialAli, RunningStationsKindsAndEndPoint) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarEjeDeIvialAli",
                      "# alignment\r\n"
                      "1000.000\r\n"
                      "# kind length X Y - - azimuth value\r\n"
                      "0 100 1000.0000 2000.0000 0 0 100.00000 0\r\n"
                      "4 50 1100.0000 2000.0000 0 0 100.00000 100\r\n"
                      "short line\r\n"
                      "2 80 1149.9219 1997.9190 0 0 107.95775 200\r\n"
                      "5\t50\t1225.2296\t1972.5442\t0\t0\t133.42254\t100\r\n"
                      "1 70 1266.2310 1943.9888 0 0 -141.38029 0",
                      salida),
            1);
  auto r = plugtest::LeerEje(salida);
  plugtest::ComprobarGeometria(r, plugtest::EjeDePrueba(1000.0));
  ASSERT_EQ(r.size(), 6u);
  const int tipos[] = {kEjeRecta, kEjeClotoide, kEjeArco, kEjeClotoide, kEjeRecta, kEjeRecta};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i].Tipo, tipos[i]) << i;
}

// A last straight or arc with length gets an end record, computed from its own start. The arcs are
// quarter circles, 100 * pi / 2 = 157.08 long: the right one ends at azimuth 100, the left one at
// 300, with its radius written negative. A last clothoid gets no end record, nor does the
// zero-length straight that closes the last case. That case also shows the length fit: 100 * 100 *
// (1/200 - 1/250) = 10, the length of the kind 6 row, so it takes radius 200.
TEST(IvialAli, EndElementAndKinds) {
  plat::testing::TempRoot root;
  struct Caso {
    const char* nombre;
    const char* fichero;
    std::vector<plugtest::PuntoFuente> esperado;
    std::vector<std::pair<double, double>> parametroRadio;
  } casos[] = {
      {"after a straight", "0\n0 50 0 0 0 0 100 0\n", {{0, 0, 0, 100}, {50, 50, 0, 100}}, {{0, 0}, {0, 0}}},
      {"after a right arc", "0\n2 157.0796327 0 0 0 0 0 100\n", {{0, 0, 0, 0}, {157.0796327, 100, 100, 100}}, {{0, 100}, {0, 0}}},
      {"after a left arc", "0\n3 157.0796327 0 0 0 0 0 100\n", {{0, 0, 0, 0}, {157.0796327, -100, 100, 300}}, {{0, -100}, {0, 0}}},
      {"after a clothoid", "0\n6 50 0 0 0 0 0 100\n", {{0, 0, 0, 0}}, {{100, 0}}},
      // Kind 7 leads into the radius after it; kind 6 between two arcs does
      // when its length fits the change of curvature.
      {"clothoid kinds",
       "0\n7 10 0 0 0 0 0 50\n2 10 0 10 0 0 0 250\n6 10 0 20 0 0 0 100\n2 10 0 30 0 0 0 200\n0 0 0 40 0 0 0 0\n",
       {{0, 0, 0, 0}, {10, 0, 10, 0}, {20, 0, 20, 0}, {30, 0, 30, 0}, {40, 0, 40, 0}},
       {{50, 250}, {0, 250}, {100, 200}, {0, 200}, {0, 0}}},
  };
  for (const Caso& c : casos) {
    std::string salida;
    ASSERT_EQ(Convertir(root, "ImportarEjeDeIvialAli", c.fichero, salida), 1) << c.nombre;
    auto r = plugtest::LeerEje(salida);
    // Stops before the loop indexes the expected lists; parametroRadio needs as many entries as
    // esperado, since both are read with the same i.
    ASSERT_EQ(r.size(), c.esperado.size()) << c.nombre;
    for (std::size_t i = 0; i < r.size(); ++i) {
      EXPECT_NEAR(r[i].PK, c.esperado[i].pk, 0.0005) << c.nombre << " " << i;
      EXPECT_NEAR(r[i].X, c.esperado[i].x, 0.001) << c.nombre << " " << i;
      EXPECT_NEAR(r[i].Y, c.esperado[i].y, 0.001) << c.nombre << " " << i;
      EXPECT_NEAR(r[i].Acimut, c.esperado[i].acimut, 0.0001) << c.nombre << " " << i;
      EXPECT_NEAR(r[i].Parametro, c.parametroRadio[i].first, 0.0005) << c.nombre << " " << i;
      EXPECT_NEAR(r[i].Radio, c.parametroRadio[i].second, 0.0005) << c.nombre << " " << i;
    }
  }
  std::string salida;
  // One unknown kind fails the whole import, even though the row before it is good.
  EXPECT_EQ(Convertir(root, "ImportarEjeDeIvialAli", "0\n0 50 0 0 0 0 100 0\n9 50 50 0 0 0 100 0\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
  EXPECT_EQ(Convertir(root, "ImportarEjeDeIvialAli", "# only remarks\n1000\n", salida), 0);
}

// The fixed columns hold the radius up to 44, the station up to 57 and the elevation up to 70.
// Tangent and ordinate are derived: grades of 5 / 250 and -7.5 / 250 differ by 0.05, so T = 2000 *
// 0.05 / 2 = 50. The row of zeros and the one after the blank line must leave no vertex.
TEST(IvialLsr, FreeAndFixedColumnVertices) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarRasDeIvialLsr",
                      "# grade line\n# design\nPK COTA\n"
                      "0.000 100.000\n" +
                          Fila({{10, "VERTICE"}, {20, "PARABOLA"}, {44, "2000.000"}, {57, "250.000"}, {70, "105.000"}}) +
                          Fila({{10, "VERTICE"}, {20, "NADA"}, {44, "0.000"}, {57, "0.000"}, {70, "0.000"}}) +
                          "V3 500.000 97.500\n"
                          "\n"
                          "9999 1\n",
                      salida),
            1);
  EXPECT_EQ(salida, "0.000\t100.000\t0.000\t0.000\t0.000\n250.000\t105.000\t2000.000\t50.000\t0.625\n"
                    "500.000\t97.500\t0.000\t0.000\t0.000\n");
  plugtest::ComprobarRasante(salida, {{0, 100}, {200, 104}, {250, 104.375}, {300, 103.5}, {500, 97.5}});
  // Digits grouped with a blank inside a fixed-column station.
  ASSERT_EQ(Convertir(root, "ImportarRasDeIvialLsr",
                      "PK COTA\n1000 100\n" +
                          Fila({{5, "V2"}, {12, "x"}, {20, "y"}, {44, "0"}, {57, "1 234.500"}, {70, "101 .500"}}) +
                          "V3 2000 102",
                      salida),
            1);
  // Blanks within a column are dropped, so "1 234.500" is read as 1234.500 and "101 .500" as
  // 101.500. Splitting such a row at its blanks would shift the fields.
  EXPECT_EQ(salida, "1000.000\t100.000\t0.000\t0.000\t0.000\n1234.500\t101.500\t0.000\t0.000\t0.000\n"
                    "2000.000\t102.000\t0.000\t0.000\t0.000\n");
  EXPECT_EQ(Convertir(root, "ImportarRasDeIvialLsr", "# remarks\nPK COTA\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
}

// The first value after the station goes to the right with its sign changed, and the last of any
// further values goes to the left as it stands: 4.0, -2.0, -1.5 give -1.500 and -4.000. With one
// value the left is 0, and a row without values is skipped.
TEST(IvialPeralte, RowsToLeftAndRight) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarPerDeIvial",
                      "N PK PERALTE\r\n# remark\r\n1 100.000 2.5\r\n2\t120.000\t3.0\t-2.0\r\n3 140.000 4.0 -2.0 -1.5\r\n4 160\r\n",
                      salida),
            1);
  EXPECT_EQ(salida, " 100.000  0.000 -2.500\n 120.000 -2.000 -3.000\n 140.000 -1.500 -4.000\n");
  auto filas = plugtest::LeerRegistros<RegistroPeralte>("\\salida.txt", kDatosPeralte);
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_STREQ(filas[2].Izquierdo, "-1.500");
  EXPECT_STREQ(filas[2].Derecho, "-4.000");
  EXPECT_EQ(Convertir(root, "ImportarPerDeIvial", "heading only\n", salida), 1);
  EXPECT_EQ(salida, "");
  // The source left by the call above has just converted with result 1, so the 0 here comes from
  // the destination, whose folder doesn't exist.
  EXPECT_EQ(Llamar("Ivial", "ImportarPerDeIvial", "\\fuente.txt", "\\NoFolder\\p.per"), 0);
}

}  // namespace
