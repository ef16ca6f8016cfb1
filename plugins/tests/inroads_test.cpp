// Inroads reports to the program's alignment, grade-line and section files.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/files.h"
#include "platform/testing/temp_root.h"
#include "plugins/tests/plugin_call.h"
#include "plugins/tests/program_files.h"
#include "plugins/tests/road_check.h"

namespace {

using plugtest::Llamar;

int Convertir(plat::testing::TempRoot& root, const char* entrada, const std::string& fuente, std::string& salida) {
  return plugtest::Convertir(root, "Inroads", entrada, fuente, salida);
}

TEST(InroadsEje, StationTexts) {
  plat::testing::TempRoot root;
  struct {
    const char* texto;
    double pk;
  } casos[] = {{"1+234.560", 1234.56}, {"-0+050.000", -50.0}, {"0+100,000", 100.0}, {"100,000", 100.0},
               {"-12.5", -12.5},        {"2+000", 2000.0},    {"-1+050", -1050.0}};
  for (const auto& c : casos) {
    std::string salida;
    ASSERT_EQ(Convertir(root, "ImportarEjeDeInroads", std::string("LIN ") + c.texto + " 0 1000.0 2000.0 100 0\n", salida), 1)
        << c.texto;
    auto r = plugtest::LeerEje(salida);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].PK, c.pk) << c.texto;
  }
}

const char* kInforme =
    "{ Horizontal Alignment Report\r\n"
    "* Type Station Radius X Y Direction Length\r\n"
    "LIN 0+000.000 0.000 1000.0000 2000.0000 1.5707963 100.000\r\n"
    "PI  P+100.000 0.000 1100.0000 2000.0000 1.5707963 0.000\r\n"
    "SPI 0+100.000 0.000 1100.0000 2000.0000 1.5707963 50.000\r\n"
    "CIR 0+150.000 200.000 1149.9219 1997.9190 1.6957963 80.000\r\n"
    "SPI 0+230.000 200.000 1225.2296 1972.5442 2.0957963 50.000\r\n"
    "LIN 0+280.000 0.000 1266.2310 1943.9888 2.2207963 70.000\r\n"
    "short line\r\n"
    "LIN 0+350.000 0.000 1321.9569 1901.6258 2.2207963 0.000";  // no line end

TEST(InroadsEje, RadiansSpiralsAndGeometry) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarEjeDeInroads", kInforme, salida), 1);
  auto r = plugtest::LeerEje(salida);
  plugtest::ComprobarGeometria(r, plugtest::EjeDePrueba());
  ASSERT_EQ(r.size(), 6u);
  // Straights and arcs carry no parameter, whatever their seventh field.
  const int tipos[] = {kEjeRecta, kEjeClotoide, kEjeArco, kEjeClotoide, kEjeRecta, kEjeRecta};
  const double parametros[] = {0, 100, 0, 100, 0, 0};
  const double radios[] = {0, 200, 200, 0, 0, 0};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(r[i].Tipo, tipos[i]) << i;
    EXPECT_NEAR(r[i].Parametro, parametros[i], 0.0005) << i;
    EXPECT_NEAR(r[i].Radio, radios[i], 0.0005) << i;
  }
  EXPECT_EQ(salida.substr(0, salida.find('\n') + 1), "          0.000  1000.000   2000.000 100.0000   0.000   0.000\n");
}

TEST(InroadsEje, AzimuthUnitDetection) {
  plat::testing::TempRoot root;
  std::string salida;
  // In gons (one azimuth above a turn in radians): kept as read.
  std::string enGones = kInforme;
  for (auto [rad, gon] : {std::pair{"1.5707963", "100.00000"}, {"1.6957963", "107.95775"}, {"2.0957963", "133.42254"},
                          {"2.2207963", "141.38029"}})
    for (std::size_t p; (p = enGones.find(rad)) != std::string::npos;) enGones.replace(p, 9, gon);
  ASSERT_EQ(Convertir(root, "ImportarEjeDeInroads", enGones, salida), 1);
  plugtest::ComprobarGeometria(plugtest::LeerEje(salida), plugtest::EjeDePrueba());

  // Small gon azimuths with an arc that turns as gons would: not radians.
  ASSERT_EQ(Convertir(root, "ImportarEjeDeInroads",
                      "LIN 0+000.000 0 0.000 0.000 1.0 0\n"
                      "CIR 0+000.000 1000 0.000 0.000 1.0 0\n"
                      "LIN 0+050.000 0 0.785 49.993 4.1831 0\n",
                      salida),
            1);
  auto r = plugtest::LeerEje(salida);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NEAR(r[2].Acimut, 4.1831, 1e-9);
  // The same numbers where the arc agrees with radians are converted.
  ASSERT_EQ(Convertir(root, "ImportarEjeDeInroads",
                      "CIR 0+000.000 1000 0.000 0.000 1.0 0\n"
                      "LIN 0+050.000 0 1.000 2.000 1.05 0\n",
                      salida),
            1);
  r = plugtest::LeerEje(salida);
  EXPECT_NEAR(r[0].Acimut, 63.6620, 1e-4);
  EXPECT_NEAR(r[1].Acimut, 66.8451, 1e-4);
}

TEST(InroadsEje, SpiralParameters) {
  plat::testing::TempRoot root;
  struct Caso {
    const char* nombre;
    const char* informe;
    int espiral;  // record of the spiral
    double parametro, radio;
  } casos[] = {
      // Between arcs of one sense: A^2 = L R1 R2 / |R1 - R2|.
      {"between arcs", "CIR 0+000 100 0 0 100 0\nSPI 0+050 0 50 0 130 50\nCIR 0+100 200 100 0 140 0\nLIN 0+200 0 200 0 160 0\n", 1, 100, 200},
      // Equal radii leave no transition: no parameter, read back as the arc.
      {"equal radii", "CIR 0+000 200 0 0 100 0\nSPI 0+050 0 50 0 110 50\nCIR 0+100 200 100 0 120 0\nLIN 0+200 0 200 0 130 0\n", 1, 0, 200},
      // Reversal whose turn matches the first arc's half: it leaves that arc.
      {"reversal leaving", "CIR 0+000 200 0 0 100 0\nSPI 0+050 0 50 0 100 50\nCIR 0+100 -300 100 0 107.9577 0\nLIN 0+200 0 200 0 90 0\n", 1, 100, 0},
      // Reversal whose turn matches the second arc's half: it enters that arc.
      {"reversal entering", "CIR 0+000 200 0 0 100 0\nSPI 0+054 0 50 0 105.73 54\nCIR 0+108 -300 100 0 100 0\nLIN 0+200 0 200 0 90 0\n", 1, std::sqrt(54.0 * 300), -300},
      // Entry spiral from a straight: radius of the arc after, A from the seventh field.
      {"entry", "LIN 0+000 0 0 0 100 0\nSPI 0+050 0 50 0 100 50\nCIR 0+100 200 100 0 108 0\nLIN 0+200 0 200 0 140 0\n", 1, 100, 200},
      // A last spiral gets radius 0 and its parameter from the radius before.
      {"last", "CIR 0+000 200 0 0 100 0\nSPI 0+050 0 50 0 108 50\n", 1, 100, 0},
  };
  for (const Caso& c : casos) {
    std::string salida;
    ASSERT_EQ(Convertir(root, "ImportarEjeDeInroads", c.informe, salida), 1) << c.nombre;
    auto r = plugtest::LeerEje(salida);
    ASSERT_GT(r.size(), static_cast<std::size_t>(c.espiral)) << c.nombre;
    EXPECT_NEAR(r[c.espiral].Parametro, c.parametro, 0.0005) << c.nombre;
    EXPECT_NEAR(r[c.espiral].Radio, c.radio, 0.0005) << c.nombre;
  }
}

TEST(InroadsEje, NothingReadFailsAndWritesNothing) {
  plat::testing::TempRoot root;
  std::string salida;
  EXPECT_EQ(Convertir(root, "ImportarEjeDeInroads", "{ header only\n* remark\nXYZ 0+000 0 0 0 0 0\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
  EXPECT_EQ(Llamar("Inroads", "ImportarEjeDeInroads", "\\missing.txt", "\\salida.txt"), 0);
}

TEST(InroadsRasante, TangentsToVertices) {
  plat::testing::TempRoot root;
  const std::string cabecera = "{VERTICAL type station elevation slope vc_length\r\n";
  const std::string filas =
      "LIN 0+000.000 100.000 0.02 0\r\n"
      "PAR 0+200.000 104.000 0.02 100\r\n"
      "LIN 0+300.000 103.500 -0.03 0\r\n"
      "LIN 0+500.000 97.500 -0.03 0";
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarRasDeInroads", "* vertical\r\n" + cabecera + filas, salida), 1);
  EXPECT_EQ(salida, "0.000\t100.000\t0.000\t0.000\t0.000\n250.000\t105.000\t2000.000\t50.000\t0.625\n"
                    "500.000\t97.500\t0.000\t0.000\t0.000\n");
  // The program's grade line passes through the table's rows and sags at the vertex.
  plugtest::ComprobarRasante(salida, {{0, 100}, {100, 102}, {200, 104}, {250, 104.375}, {300, 103.5}, {500, 97.5}});
  // Circular curves: the radius from the tangent length and the deflection.
  std::string circular = filas;
  circular.replace(circular.find("PAR"), 3, "CIR");
  ASSERT_EQ(Convertir(root, "ImportarRasDeInroads", cabecera + circular, salida), 1);
  EXPECT_EQ(salida, "0.000\t100.000\t0.000\t0.000\t0.000\n250.000\t105.000\t2000.050\t50.000\t0.625\n"
                    "500.000\t97.500\t0.000\t0.000\t0.000\n");
  // A curve row that is the last row has no tangent after it.
  ASSERT_EQ(Convertir(root, "ImportarRasDeInroads", cabecera + "LIN 0+000 100 0.02 0\nPAR 0+200 104 0.02 100\n", salida),
            1);
  EXPECT_EQ(salida, "0.000\t100.000\t0.000\t0.000\t0.000\n");
  // A header that is not the expected table fails the import.
  EXPECT_EQ(Convertir(root, "ImportarRasDeInroads", "{VERTICAL TYPE STATION SLOPE ELEVATION VC_LENGTH\n" + filas, salida),
            0);
  EXPECT_EQ(salida, "<none>");
  EXPECT_EQ(Convertir(root, "ImportarRasDeInroads", cabecera, salida), 0);
}

TEST(InroadsTransversal, SectionsWithAxisPoints) {
  plat::testing::TempRoot root;
  std::string salida;
  ASSERT_EQ(Convertir(root, "ImportarTraDeInroads",
                      "0+100.000 -5.000 10.000 BORDE IZQ\r\n"
                      "0+100.000 5.000 10.000   BORDE_DER  \r\n"
                      "0+100.000 7.000 N/A\r\n"
                      "0+120.000 -3.5 11\r\n"
                      "*0+120.000 4,0 12.0 X\r\n"
                      "0+140.000 2.0 11\r\n"
                      "0+160.000 -1 10\r\n"
                      "0+180.000 1 10 " + std::string(60, 'C'),
                      salida),
            1);
  EXPECT_EQ(salida,
            "  100.000   -5.000   10.000 BORDE IZQ\n"
            "  100.000    0.000   10.000 \n"
            "  100.000    5.000   10.000 BORDE_DER\n"
            "  120.000   -3.500   11.000 \n"
            "  120.000    0.000   11.467 \n"
            "  120.000    4.000   12.000 X\n"
            "  140.000    2.000   11.000 \n"
            "  160.000   -1.000   10.000 \n"
            "  180.000    1.000   10.000 " + std::string(47, 'C') + "\n");
  // The program's section reader takes every point, the code as its first word.
  auto puntos = plugtest::LeerRegistros<PuntoTransversal>("\\salida.txt", kDatosTransversal);
  ASSERT_EQ(puntos.size(), 9u);
  EXPECT_STREQ(puntos[0].Codigo, "BORDE");
  EXPECT_DOUBLE_EQ(puntos[4].Desplazamiento, 0.0);
  EXPECT_DOUBLE_EQ(puntos[4].Cota, 11.467);
  EXPECT_STREQ(puntos[4].Codigo, "");
  EXPECT_EQ(std::string(puntos[8].Codigo), std::string(47, 'C'));
  EXPECT_EQ(Convertir(root, "ImportarTraDeInroads", "* nothing\n0+100 5 N/A\n0+100 5\n", salida), 0);
  EXPECT_EQ(salida, "<none>");
}

}  // namespace
