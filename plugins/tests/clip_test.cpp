// Clip exchange files to the program's alignment, grade-line, section and
// superelevation files.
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

int Convertir(plat::testing::TempRoot& root, const char* entrada, const std::string& fuente, std::string& salida) {
  return plugtest::Convertir(root, "Clip", entrada, fuente, salida);
}

// R and A in a source row belong to the element that ends there, while a record describes the
// element that starts at its station, so each record takes them from the following row. Station
// 150 gets 200 and 0 from the first 230 row and becomes the arc. That first 230 row would get 777
// and 777, but it is the one dropped, so neither number may reach the result.
TEST(ClipPLT, ShiftedElementsDuplicatesAndGeometry) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarEjeDeClipPLT",
                      "PK, X, Y, AZ, R, A\r\n"
                      "0.000, 1000.0000, 2000.0000, 100.00000, 0, 0\r\n"
                      "100.000, 1100.0000, 2000.0000, 100.00000, 0, 0\r\n"
                      "150.000, 1149.9219, 1997.9190, 107.95775, 200, 100\r\n"
                      "230.000, 0, 0, 0, 200, 0\r\n"  // same station as the next: the next one stands
                      "230.000, 1225.2296, 1972.5442, 133.42254, 777, 777\r\n"
                      "280.000, 1266.2310, 1943.9888, 141.38029, 0, 100\r\n"
                      "350.000 , 1321.9569 , 1901.6258 , 141.38029 , 0 , 0",
                      salida),
            1);
  auto r = plugtest::LeerEje(salida);
  plugtest::ComprobarGeometria(r, plugtest::EjeDePrueba());
  // An ASSERT inside ComprobarGeometria leaves only that helper, so the size is asserted again
  // here before r[i] is indexed. Seven rows less one duplicate give six records.
  ASSERT_EQ(r.size(), 6u);
  const int tipos[] = {kEjeRecta, kEjeClotoide, kEjeArco, kEjeClotoide, kEjeRecta, kEjeRecta};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(r[i].Tipo, tipos[i]) << i;
  EXPECT_EQ(Convertir(root, "ImportarEjeDeClipPLT", "no numbers here\n1, 2, 3\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
}

// The arc of radius 300 is followed by a clothoid towards -250, so a record with parameter 0 and
// radius 0 goes in at station 100 ahead of the clothoid. The last row steps back to 190 and is
// raised to 200, the station before it. Both pairs of equal stations stay in the output, unlike
// repeated stations in the source.
TEST(ClipPLT, ZeroStraightAtReversalAndRisingStations) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarEjeDeClipPLT",
                      "0, 0, 0, 100, 0, 0\n"
                      "100, 100, 0, 100, 300, 0\n"
                      "150, 149, -4, 110, -250, 120\n"
                      "200, 198, -6, 100, -250, 0\n"
                      "190, 250, 0, 100, 0, 0\n",
                      salida),
            1);
  EXPECT_EQ(salida,
            "          0.000     0.000      0.000 100.0000   0.000 300.000\n"
            "        100.000   100.000      0.000 100.0000   0.000   0.000\n"
            "        100.000   100.000      0.000 100.0000 120.000 -250.000\n"
            "        150.000   149.000     -4.000 110.0000   0.000 -250.000\n"
            "        200.000   198.000     -6.000 100.0000   0.000   0.000\n"
            "        200.000   250.000      0.000 100.0000   0.000   0.000\n");
}

TEST(ClipALZ, SuffixesGiveOneVertex) {
  plat::testing::TempRoot root;
  // The second column is the grade in percent of the stretch that ends at the row: 100 + 250 * 2 /
  // 100 = 105, then 105 - 250 * 3 / 100 = 97.5.
  const std::string esperado =
      "0.000\t100.000\t0.000\t0.000\t0.000\n250.000\t105.000\t2000.000\t50.000\t0.625\n500.000\t97.500\t0.000\t0.000\t0.000\n";
  // Radius, tangent length and middle ordinate of the same curve. The grade changes by 0.05, so T
  // = 2000 * 0.05 / 2 = 50 and F = 50 * 50 / (2 * 2000) = 0.625. The sign of the radius and the
  // case of its suffix make no difference.
  for (const char* valor : {"2000R", "50T", "0.625F", "-2000r"}) {
    std::string salida;
    // The row at 260 has a suffix that is none of the known ones and leaves no vertex; if its
    // grade were used, the elevation at 500 would change.
    ASSERT_EQ(Convertir(root, "ImportarRasDeClipALZ",
                        std::string("*ALZ\r\nPK COTA PARAM\r\n0.000 100.000C 0T\r\n250.000,2,") + valor +
                            "\r\n260 1 5X\r\n500.000\t-3\t0T",
                        salida),
              1)
        << valor;
    EXPECT_EQ(salida, esperado) << valor;
    // The curve reaches 50 m to each side of 250, so 200 and 300 still lie on the grades, and at
    // the vertex the line passes 0.625 below 105.
    plugtest::ComprobarRasante(salida, {{0, 100}, {200, 104}, {250, 104.375}, {300, 103.5}, {500, 97.5}});
  }
}

TEST(ClipALZ, EdgeRows) {
  plat::testing::TempRoot root;
  std::string salida;
  // No change of grade: no curve and no division by it.
  ASSERT_EQ(Convertir(root, "ImportarRasDeClipALZ", "*ALZ\n0 100C 0T\n100 2 50T\n200 2 0.5F\n300 2 0T\n", salida), 1);
  // With equal grades on both sides the value that was given is kept in its own column, 50 as
  // tangent or 0.5 as ordinate, and the other two stay 0.
  EXPECT_EQ(salida, "0.000\t100.000\t0.000\t0.000\t0.000\n100.000\t102.000\t0.000\t50.000\t0.000\n"
                    "200.000\t104.000\t0.000\t0.000\t0.500\n300.000\t106.000\t0.000\t0.000\t0.000\n");
  // A file without its "*ALZ" line is read all the same (that line is used up).
  ASSERT_EQ(Convertir(root, "ImportarRasDeClipALZ", "ALZ export\n0 100C 0T\n100 1 0T\n", salida), 1);
  EXPECT_EQ(salida, "0.000\t100.000\t0.000\t0.000\t0.000\n100.000\t101.000\t0.000\t0.000\t0.000\n");
  // Without a first elevation there is nothing to start from.
  EXPECT_EQ(Convertir(root, "ImportarRasDeClipALZ", "*ALZ\n0 2 0T\n100 100C 0T\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
  EXPECT_EQ(Convertir(root, "ImportarRasDeClipALZ", "*ALZ\n", salida), 0);
}

// Each section starts with its station and number of points. Two points at one offset are set 1 mm
// apart on the side with more room: at 100.000 there are 6 m to the left and 3 m to the right, at
// 110.000 there are 3 m and 5 m.
TEST(ClipTRV, SeparateOrMergeAtOneOffset) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarTraDeClipTRV",
                      "*TRV obra\r\n"
                      "PK NP\r\n"
                      "100.000,4\r\n"
                      "-3.000,10.00,BORDE\r\n"
                      "3.000,10.00,ARCEN\r\n"
                      "3.000,10.20,CUNETA\r\n"
                      "6.000,11.00\r\n"
                      "a stray line between sections\r\n"
                      "110.000 4\r\n"
                      "-3.000 10.00 A\r\n"
                      "0.000 10.00 B\r\n"
                      "0.000 10.50 C\r\n"
                      "5.000 10.00 D\r\n"
                      "120.000 3\r\n"
                      "0.000 10.00 EJE\r\n"
                      "0.000 10.20\r\n"
                      "0.000 10.00 " + std::string(45, 'E') + "\r\n"
                      "130.000 2\r\n"
                      "5.000 12.0 X\r\n"
                      "2.000 11.0 Y",
                      salida),
            1);
  // Merging goes pair by pair: 10.00 and 10.20 give 10.10, which with the third 10.00 gives
  // 10.050, not the 10.067 of a plain mean. The empty code adds no comma, and the joined code is
  // cut at 47 characters.
  EXPECT_EQ(salida,
            // More room on the left: the first point moves 1 mm left.
            "100.000 -3.000 10.000 BORDE\n100.000 2.999 10.000 ARCEN\n100.000 3.000 10.200 CUNETA\n100.000 6.000 11.000 \n"
            // More room on the right: the second point moves 1 mm right.
            "110.000 -3.000 10.000 A\n110.000 0.000 10.000 B\n110.000 0.001 10.500 C\n110.000 5.000 10.000 D\n"
            // No room either side: merged, codes joined and bounded.
            "120.000 0.000 10.050 " + std::string("EJE,") + std::string(43, 'E') + "\n"
            // A section out of offset order keeps its points.
            "130.000 5.000 12.000 X\n130.000 2.000 11.000 Y\n");
  // Has to come before the next Convertir, which deletes this file. The sections leave 4, 4, 1 and
  // 2 points, so index 8 is the merged one.
  auto puntos = plugtest::LeerRegistros<PuntoTransversal>("\\salida.txt", kDatosTransversal);
  ASSERT_EQ(puntos.size(), 11u);
  EXPECT_DOUBLE_EQ(puntos[1].Desplazamiento, 2.999);
  EXPECT_STREQ(puntos[8].Codigo, ("EJE," + std::string(43, 'E')).c_str());
  // The section itself is well formed; it is the heading of another kind that makes the entry
  // refuse the file, whereas the "ALZ" entry reads on past a heading it doesn't know.
  EXPECT_EQ(Convertir(root, "ImportarTraDeClipTRV", "*ALZ\nPK\n100 1\n0 10\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
  EXPECT_EQ(Convertir(root, "ImportarTraDeClipTRV", "*trv\nPK\n100 0\n", salida), 0);
}

// Both entries take the pair ending at columns 12 and 21; the formation adds the pair at 40 and
// 49, the subgrade the one at 66 and 75.
TEST(ClipPRN, FormationAndSubgradeColumns) {
  plat::testing::TempRoot root;
  const std::string listado =
      Fila({{12, "1.000"}, {21, "2.000"}}, "\r\n") +  // before any station
      "     P.K. 100.000\r\n" +
      Fila({{12, "-6.000"}, {21, "99.500"}, {40, "-5.000"}, {49, "100.000"}, {66, "-5.000"}, {75, "99.300"}}, "\r\n") +
      Fila({{12, "6.000"}, {21, "99.600"}, {40, "5.000"}, {49, "100.100"}, {66, "5.200"}, {75, "99.400"}}, "\r\n") +
      "     P.K.\r\n" +                       // no station: the last one stays
      "      8.000 0.000\r\n" +                // a zero elevation that ends the line is no number
      "     p.k. 120.000\r\n" + Fila({{12, "-2.000"}, {21, "50.000"}, {40, "2.000"}, {49, "51.000"}}, "\r\n");
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarTraDeClipPRNPlataforma", listado, salida), 1);
  // An axis point coded "0" goes in where the offset changes sign between points in written order,
  // not between those nearest the axis: from -5.000 at 100.000 to 6.000 at 99.600 gives 100 - 0.4
  // * 5 / 11 = 99.818. The change from 5.000 to -2.000 adds none, since a new station begins
  // there.
  EXPECT_EQ(salida,
            "  100.000   -6.000   99.500 \n  100.000   -5.000  100.000 \n  100.000    0.000   99.818 0\n"
            "  100.000    6.000   99.600 \n  100.000    5.000  100.100 \n"
            "  120.000   -2.000   50.000 \n  120.000    0.000   50.500 0\n  120.000    2.000   51.000 \n");
  auto puntos = plugtest::LeerRegistros<PuntoTransversal>("\\salida.txt", kDatosTransversal);
  ASSERT_EQ(puntos.size(), 8u);
  EXPECT_STREQ(puntos[2].Codigo, "0");
  EXPECT_DOUBLE_EQ(puntos[2].Cota, 99.818);
  ASSERT_EQ(Convertir(root, "ImportarTraDeClipPRNSubrasante", listado, salida), 1);
  // Station 120 has no subgrade pair, so its single point has nothing across the axis to
  // interpolate with.
  EXPECT_EQ(salida,
            "  100.000   -6.000   99.500 \n  100.000   -5.000   99.300 \n  100.000    0.000   99.436 0\n"
            "  100.000    6.000   99.600 \n  100.000    5.200   99.400 \n  120.000   -2.000   50.000 \n");
  EXPECT_EQ(Convertir(root, "ImportarTraDeClipPRNPlataforma", "no stations\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
}

// The right-hand value changes sign on output, -2.0 to 2.000. A row without one uses the left
// value instead, so 3 gives 3.000 and -3.000. The row without numbers is skipped.
TEST(ClipPeralte, LeftAndNegatedRight) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarPerDeClip", "100.000\t2.5\t-2.0\r\n120,3\r\nx\r\n140 -2", salida), 1);
  EXPECT_EQ(salida, " 100.000  2.500  2.000\n 120.000  3.000 -3.000\n 140.000 -2.000  2.000\n");
  auto filas = plugtest::LeerRegistros<RegistroPeralte>("\\salida.txt", kDatosPeralte);
  ASSERT_EQ(filas.size(), 3u);
  EXPECT_DOUBLE_EQ(filas[1].PK, 120.0);
  EXPECT_STREQ(filas[1].Izquierdo, "3.000");
  EXPECT_STREQ(filas[1].Derecho, "-3.000");
  // Unlike the other entries here, an empty source counts as success and leaves an empty file.
  EXPECT_EQ(Convertir(root, "ImportarPerDeClip", "", salida), 1);
  EXPECT_EQ(salida, "");
  // Called directly because Convertir would create the source first.
  EXPECT_EQ(Llamar("Clip", "ImportarPerDeClip", "\\missing.txt", "\\salida.txt"), 0);
}

}  // namespace
