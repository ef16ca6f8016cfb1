#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "shell/geometry/sexagesimal.h"

namespace {

struct Caso {
  void (*separar)(double, int&, int&, double&);
  double valor;
  int g, m;
  double s;
};

// Decimal degrees and packed NMEA ddmm.mmmm; the sign is the caller's, and
// what no int holds gives zeros.
TEST(Sexagesimal, SplitsIntoDegreesMinutesAndSeconds) {
  constexpr auto kNaN = std::numeric_limits<double>::quiet_NaN();
  const Caso casos[] = {
      {SepararSexagesimal, 40.5, 40, 30, 0.0},
      {SepararSexagesimal, -30.5125, 30, 30, 45.0},
      {SepararSexagesimal, 0.0, 0, 0, 0.0},
      {SepararSexagesimal, kNaN, 0, 0, 0.0},
      {SepararSexagesimal, std::numeric_limits<double>::infinity(), 0, 0, 0.0},
      {SepararSexagesimal, 3e9, 0, 0, 0.0},
      {SepararSexagesimalNMEA, -4025.5, 40, 25, 30.0},
      {SepararSexagesimalNMEA, 4807.038, 48, 7, 2.28},
      {SepararSexagesimalNMEA, 0.0, 0, 0, 0.0},
      {SepararSexagesimalNMEA, kNaN, 0, 0, 0.0},
      {SepararSexagesimalNMEA, 1e12, 0, 0, 0.0},
  };
  for (const Caso& c : casos) {
    int g = -1, m = -1;
    double s = -1;
    c.separar(c.valor, g, m, s);
    EXPECT_EQ(g, c.g) << c.valor;
    EXPECT_EQ(m, c.m) << c.valor;
    EXPECT_NEAR(s, c.s, 1e-6) << c.valor;
  }
}

// Whole minutes that have no exact double for v x 0.01 (4015.0 is
// 40.149999... there) keep their minute; a printed rounding to 60 carries.
TEST(Sexagesimal, PackedMinutesAreExactAndPrintedSecondsCarry) {
  struct CasoImpreso {
    double valor;
    int decimales;
    const char* texto;
  } casos[] = {
      {4015.0, 7, "40 15 0.0000000"},    {4001.0, 7, "40 1 0.0000000"},    {4058.0, 7, "40 58 0.0000000"},
      {-3830.5, 7, "38 30 30.0000000"},  {4015.0, -1, "40 15 0.0000000"},  {4059.99999999999, 4, "41 0 0.0000"},
      {4014.99999999999, 4, "40 15 0.0000"}, {359.999999999999, 7, "4 0 0.0000000"},
      {0.0, 7, "0 0 0.0000000"},
  };
  for (const CasoImpreso& c : casos) {
    int g = -1, m = -1;
    double s = -1;
    SepararSexagesimalNMEA(c.valor, g, m, s, c.decimales);
    char t[64];
    std::snprintf(t, sizeof t, c.decimales == 4 ? "%d %d %0.4lf" : "%d %d %0.7lf", g, m, s);
    EXPECT_STREQ(t, c.texto) << c.valor;
  }
}

TEST(Sexagesimal, DecimalDegreesRoundedForPrintingCarry) {
  struct Caso {
    double grados;
    const char* texto;
  } casos[] = {
      {40.5, "40 30 0.0000000"},
      {40.99999999999, "41 0 0.0000000"},       // 59.99999996'' carried twice
      {3.7 - 1e-12, "3 42 0.0000000"},          // 59.99999...'' of minute 41
      {0.25 + 12.3456789 / 3600, "0 15 12.3456789"},
  };
  for (const Caso& c : casos) {
    int g, m;
    double s;
    SepararSexagesimal(c.grados, g, m, s, 7);
    char t[64];
    std::snprintf(t, sizeof t, "%d %d %0.7lf", g, m, s);
    EXPECT_STREQ(t, c.texto) << c.grados;
  }
}

TEST(Sexagesimal, NoPartComesOutAt60) {
  for (double v = 40.99999999999; v < 41.0; v = std::nextafter(v, 42.0) + 1e-13) {
    int g, m;
    double s;
    SepararSexagesimal(v, g, m, s);
    ASSERT_LT(m, 60) << v;
    ASSERT_LT(s, 60.0) << v;
    EXPECT_NEAR(g + m / 60.0 + s / 3600.0, v, 1e-9);
  }
}

}  // namespace
