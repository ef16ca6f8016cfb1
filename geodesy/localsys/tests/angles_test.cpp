#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "geodesy/localsys/angles.h"
#include "geodesy/localsys/control_point.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(double grados) { return grados * kPi / 180.0; }
}  // namespace

TEST(Angles, NormalisationKeepsSignAndRange) {
  struct Case {
    double in, gons;
  } gons[] = {{399.999999, 0.0}, {-10.0, 390.0}, {400.0, 0.0}, {1200.5, 0.5}, {-800.0, 0.0}, {123.4, 123.4}};
  for (const auto& c : gons) EXPECT_NEAR(NormalizarGonios(c.in), c.gons, 1e-9) << c.in;
  EXPECT_NEAR(RadianesAGrados(Rad(-370.0)), -10.0, 1e-9);
  EXPECT_NEAR(RadianesAGrados(Rad(725.0)), 5.0, 1e-9);
  EXPECT_NEAR(NormalizarGrados(-370.0), Rad(-10.0), 1e-12);
  EXPECT_NEAR(RadianesAGonios(-kPi * 3), -200.0, 1e-9);
}

TEST(Angles, HugeAndNonFiniteValuesReturnAtOnce) {
  // A damaged file can hand in anything; none of these may loop.
  const double raros[] = {1e300, -1e300, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
  for (double v : raros) {
    double g = NormalizarGonios(v), d = RadianesAGrados(v), r = NormalizarGrados(v);
    if (std::isfinite(v)) {
      EXPECT_TRUE(g >= 0.0 && g < 400.0) << v;
      EXPECT_LT(std::fabs(d), 360.0);
      EXPECT_LT(std::fabs(r), 2 * kPi);
    }
    char texto[kLongitudTextoAngulo];
    FormatearAnguloSexagesimal(texto, v);
    if (!std::isfinite(v)) {
      EXPECT_STREQ(texto, "?");
    }
  }
}

TEST(Angles, AzimuthByQuadrant) {
  struct Case {
    double x2, y2, gons;
  } cases[] = {{1, 0, 100}, {0, -1, 200}, {-1, 0, 300}, {0, 1, 0}, {1, 1, 50}, {-1, -1, 250}, {0.00001, 0.00002, 0}};
  for (const auto& c : cases) EXPECT_NEAR(AcimutGonios(0, 0, c.x2, c.y2), c.gons, 1e-9) << c.x2 << "," << c.y2;
}

TEST(Angles, SexagesimalTextRoundTrip) {
  char texto[kLongitudTextoAngulo];
  FormatearAnguloSexagesimal(texto, -kPi / 4);
  EXPECT_STREQ(texto, "-045\xB0" "00'0.00000''");
  FormatearAnguloSexagesimal(texto, Rad(12.5));
  EXPECT_STREQ(texto, "012\xB0" "30'0.00000''");
  // Seconds that would print as 60.00000 carry into the minutes.
  FormatearAnguloSexagesimal(texto, Rad(10.0 - 1e-12));
  EXPECT_STREQ(texto, "010\xB0" "00'0.00000''");

  struct Case {
    const char* text;
    double grados;
  } cases[] = {
      {"10\xB0" "75'30''", 11.0 + 15.0 / 60 + 30.0 / 3600},
      {"10 75 30", 11.0 + 15.0 / 60 + 30.0 / 3600},
      {"-000\xB0" "30'00.00000''", -0.5},  // under one degree: the sign stays
      {"-0 0 36", -0.01},
      {"-045\xB0" "00'0.00000''", -45.0},
      {"370 0 0", 10.0},
      {"1 0 7200", 3.0},
  };
  for (const auto& c : cases) {
    double r = 99.0;
    EXPECT_TRUE(AnguloDesdeTextoSexagesimal(&r, c.text)) << c.text;
    EXPECT_NEAR(r, Rad(c.grados), 1e-12) << c.text;
  }
  double r = 1.0;
  EXPECT_FALSE(AnguloDesdeTextoSexagesimal(&r, "   "));
  EXPECT_EQ(r, 0.0);

  // Whatever the formatter writes, the parser reads back.
  for (double g : {-0.25, -123.456789, 0.0, 359.999, 45.5}) {
    FormatearAnguloSexagesimal(texto, Rad(g));
    ASSERT_TRUE(AnguloDesdeTextoSexagesimal(&r, texto));
    EXPECT_NEAR(r, Rad(g), 1e-9) << texto;
  }
}

TEST(Angles, SplitCarriesAtBoundaries) {
  int g, m;
  double s;
  SepararGradosMinutosSegundos(-30.5125, &g, &m, &s);
  EXPECT_EQ(g, 30);
  EXPECT_EQ(m, 30);
  EXPECT_NEAR(s, 45.0, 1e-9);
  double salida;
  EXPECT_NEAR(GradosMinutosSegundosADecimal(&salida, -30, 30, 45.0), 30.5125, 1e-12);
  EXPECT_NEAR(salida, 30.5125, 1e-12);
}

TEST(PointLines, FieldsHeightAndRest) {
  char nombre[16], resto[32];
  double x, y, z;
  ASSERT_TRUE(LeerLineaPuntoTexto(nombre, sizeof nombre, &x, &y, &z, resto, sizeof resto,
                                  "P1;450123.5,4400123.25\t101.5 CODE attr\r\n"));
  EXPECT_STREQ(nombre, "P1");
  EXPECT_EQ(x, 450123.5);
  EXPECT_EQ(y, 4400123.25);
  EXPECT_EQ(z, 101.5);
  EXPECT_STREQ(resto, "CODE attr");

  ASSERT_TRUE(LeerLineaPuntoTexto(nombre, sizeof nombre, &x, &y, &z, resto, sizeof resto, "P2 1 2\n"));
  EXPECT_EQ(z, kNoDefinido);
  EXPECT_STREQ(resto, "");

  // The name is cut to its buffer, never overrun.
  std::string largo(200, 'N');
  ASSERT_TRUE(LeerLineaPuntoTexto(nombre, sizeof nombre, &x, &y, &z, resto, sizeof resto, (largo + " 1 2").c_str()));
  EXPECT_EQ(std::strlen(nombre), sizeof nombre - 1);

  for (const char* mala : {"", "P3", "P3 1", "P3 x 2", "P3 1 2e999"})
    EXPECT_FALSE(LeerLineaPuntoTexto(nombre, sizeof nombre, &x, &y, &z, resto, sizeof resto, mala)) << mala;
}
