/*
 * Feeds small text files to the list readers and checks which lines they keep, which they drop and
 * which messages they hand back. Geographic lists fill a vector of points with packed angles;
 * result files fill a vector of records, and two further calls look up names in such a file by
 * tag. The angle conversions are checked without files. Expected messages come from the installed
 * catalogue through the fixture's M.
 */
#include <string>

#include "project/point_lists.h"
#include "shell/geometry/angulos.h"
#include "project/tests/project_fixture.h"

namespace {

using Listas = ProyectoTest;

TEST_F(Listas, GeographicLines) {
  // Three of the five lines count. P3 is dropped for the missing space before N and P4 for having
  // only three fields, while P2 shows that the code may be left out.
  root_.Write("\\Msl\\g.txt",
              "P1,40 25 30.5 N,3 41 12.25 W,657.123,ARB\n"
              "P2,40 25 30.5 S,3 41 12.25 O,1.5\n"
              "P3,40 25 30.5N,3 41 12.25 W,1\n"
              "P4,40 25 30.5 N,3 41 12.25 E\n" +
              std::string(600, 'x') + ",1 2 3 N,1 2 3 E,1,\n");
  CVectorBloques<PuntoGeografico> puntos;
  char e1[kLongitudTextoError] = "", e2[kLongitudTextoError] = "";
  ASSERT_EQ(LeerFicheroGeografico(puntos, "\\Msl\\g.txt", e1, e2), 1);
  ASSERT_EQ(puntos.Numero(), 3);
  EXPECT_STREQ(puntos[0].Nombre, "P1");
  // Angles are packed as degrees times 100 plus minutes: 40 25 30.5 gives 4000 + 25 + 30.5/60 =
  // 4025.508333. South and west make the value negative.
  EXPECT_NEAR(puntos[0].Latitud, 4025.508333333, 1e-8);
  EXPECT_NEAR(puntos[0].Longitud, -341.204166667, 1e-8);
  EXPECT_EQ(puntos[0].Altura, 657.123);
  EXPECT_STREQ(puntos[0].Codigo, "ARB");
  EXPECT_NEAR(puntos[1].Latitud, -4025.508333333, 1e-8);
  EXPECT_NEAR(puntos[1].Longitud, -341.204166667, 1e-8) << "O is west";
  EXPECT_STREQ(puntos[1].Codigo, "");
  EXPECT_EQ(std::string(puntos[2].Nombre).size(), 263u) << "a long name is cut to its field";
  EXPECT_EQ(LeerFicheroGeografico(puntos, "\\Msl\\none.txt", e1, e2), 0);
  EXPECT_EQ(std::string(e1), M(0, 8, 88));
  EXPECT_EQ(std::string(e2), M(0, 8, 87));
}

TEST_F(Listas, AngleForms) {
  struct Caso {
    double ggmm, decimal;
  } casos[] = {{4030.0, 40.5}, {-4030.0, -40.5}, {0.00005, 0.0}, {12.0, 0.2}};
  // 12.0 is 12 minutes, so 12/60 = 0.2 degrees; 0.00005 lies within the zero tolerance and gives
  // exactly 0.
  for (const Caso& c : casos) {
    double d = 99;
    ConvertirGGMMADecimal(d, c.ggmm);
    EXPECT_NEAR(d, c.decimal, 1e-12) << c.ggmm;
  }
  double v = 0;
  ConvertirDecimalAGGMM(v, -40.5);
  EXPECT_NEAR(v, -4030.0, 1e-9);
  int g = 0, m = 0;
  double s = 0;
  DecimalAGMS(40.5, g, m, s);
  EXPECT_EQ(g, 40);
  EXPECT_EQ(m, 30);
  EXPECT_NEAR(s, 0.0, 1e-9);
  // A value a hair below a whole degree: no part may come out at 60.
  DecimalAGMS(40.99999999999999, g, m, s);
  EXPECT_LT(m, 60);
  EXPECT_LT(s, 60.0);
  EXPECT_NEAR(g + m / 60.0 + s / 3600.0, 41.0, 1e-9);
  GGMMAGMS(-4025.5, g, m, s);
  EXPECT_EQ(g, 40);
  EXPECT_EQ(m, 25);
  EXPECT_NEAR(s, 30.0, 1e-6);
  GMSAGGMM(v, 40, 25, 30.0);
  EXPECT_DOUBLE_EQ(v, 4025.5);
  // The sign of the degrees is dropped: 40 + 30/60 + 36/3600 = 40.51.
  GMSADecimal(v, -40, 30, 36.0);
  EXPECT_DOUBLE_EQ(v, 40.51);
  EXPECT_EQ(SignoTolerancia(-0.0002), -1);
  EXPECT_EQ(SignoTolerancia(0.00005), 0);
}

TEST_F(Listas, ResultsAndTheirTaggedNames) {
  std::string linea = "E1 BORDE\t1.000\t2.000\t3.000\tP7\t" + M(0, 3, 107) +
                      " E1\t1.010\t2.020\t3.030\t0.010\t0.020\t0.030\t\n";
  // E2 has one number fewer than E3 and the long line has no coordinates, so only E1 and E3 become
  // records.
  root_.Write("\\Msl\\r.res", linea + "E2 X\t1\t2\t3\tP8\tcode\t1\t2\t3\t0\t0\n" + "E3 Y\t1\t2\t3\tP9\t" +
                                  M(0, 1, 82) + " E3\t1\t2\t3\t0\t0\t0\n" + std::string(700, 'r') + "\t1\n");
  CVectorBloques<RegistroReplanteo> r;
  char e1[kLongitudTextoError], e2[kLongitudTextoError];
  ASSERT_EQ(LeerFicheroResultados(r, "\\Msl\\r.res", e1, e2), 1);
  ASSERT_EQ(r.Numero(), 2) << "a line of twelve fields adds nothing";
  EXPECT_STREQ(r[0].Codigo, "BORDE");
  EXPECT_EQ(r[0].dZ, 0.03);
  CVectorBloques<TextoNombre> nombres;
  ASSERT_EQ(NombresResultadosEtiquetados(nombres, "\\Msl\\r.res", e1, e2, M(0, 3, 107).c_str()), 1);
  ASSERT_EQ(nombres.Numero(), 1);
  EXPECT_STREQ(nombres[0], "E1");
  int encontrado = 0;
  ASSERT_EQ(NombreEnResultados(encontrado, "e3", "\\Msl\\r.res", e1, e2, M(0, 1, 82).c_str()), 1);
  EXPECT_EQ(encontrado, 1);
  // E1 is in the file but under the other tag, so the call succeeds and reports it as not found.
  ASSERT_EQ(NombreEnResultados(encontrado, "E1", "\\Msl\\r.res", e1, e2, M(0, 1, 82).c_str()), 1);
  EXPECT_EQ(encontrado, 0);
  EXPECT_EQ(LeerFicheroResultados(r, "\\Msl\\none.res", e1, e2), 0);
  EXPECT_EQ(std::string(e1), M(0, 8, 84));
}

}  // namespace
