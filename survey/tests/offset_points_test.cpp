// Offset points from known points and measured distances, at UTM sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "shell/geometry/angulos.h"
#include "survey/offset_points.h"

namespace {

const PuntoXYZ kP1(440000.0, 4474000.0, 612.5);

double Acimut(const PuntoXYZ& de, const PuntoXYZ& a) { return AcimutEntrePuntos(de, a); }
double Plana(const PuntoXYZ& a, const PuntoXYZ& b) { return std::hypot(b.x - a.x, b.y - a.y); }

TEST(CalculoPuntosDesplazados, AzimuthIsTakenInAnyTurn) {
  struct Caso {
    double acimut, x, y;
  } casos[] = {{450.0, 7.0710678, 7.0710678}, {50.0, 7.0710678, 7.0710678}, {-100.0, -10.0, 0.0}, {200.0, 0.0, -10.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.acimut);
    const PuntoXYZ p = PuntoPorAcimutDistancia(kP1, 10.0, c.acimut, -1.25);
    EXPECT_NEAR(p.x - kP1.x, c.x, 1e-6);
    EXPECT_NEAR(p.y - kP1.y, c.y, 1e-6);
    EXPECT_DOUBLE_EQ(p.z, 611.25);
  }
}

// 30 / 40 / 50 with P2 due north: the left crossing at 340.967 gons from
// P1, the right one at 59.033, both 30 m from P1 and at Z 0.
TEST(CalculoPuntosDesplazados, TwoDistancesGiveBothSides) {
  const PuntoXYZ p2(kP1.x, kP1.y + 50.0, 600.0);
  PuntoXYZ i, d;
  ASSERT_EQ(PuntosDosDistancias(kP1, p2, 30.0, 40.0, i, d), 1);
  EXPECT_NEAR(Acimut(kP1, i), 340.967, 0.0005);
  EXPECT_NEAR(Acimut(kP1, d), 59.033, 0.0005);
  EXPECT_NEAR(i.x - kP1.x, -24.0, 1e-6);
  EXPECT_NEAR(i.y - kP1.y, 18.0, 1e-6);
  EXPECT_NEAR(d.x - kP1.x, 24.0, 1e-6);
  for (const PuntoXYZ& p : {i, d}) {
    EXPECT_NEAR(Plana(kP1, p), 30.0, 1e-6);
    EXPECT_NEAR(Plana(p2, p), 40.0, 1e-6);
    EXPECT_EQ(p.z, 0.0);
  }
}

// Right and obtuse angles at P1 are true crossings; touching, apart,
// nested and zero distances give none.
TEST(CalculoPuntosDesplazados, TwoDistancesAcceptEveryAngleThatCrosses) {
  const PuntoXYZ p2(kP1.x + 6.0, kP1.y + 8.0, 0.0);  // 10 m off
  struct Caso {
    const char* nombre;
    double d1, d2;
    int resultado;
  } casos[] = {
      {"acute", 8.0, 6.0, 1},
      {"right at P1", 10.0, std::sqrt(200.0), 1},
      {"k = -0.5", 10.0, std::sqrt(300.0), 1},
      {"touching outside", 4.0, 6.0, 0},
      {"apart", 3.0, 4.0, 0},
      {"nested", 30.0, 5.0, 0},
      {"zero to P1", 0.0, 10.0, 0},
      {"zero to P2", 10.0, 0.0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PuntoXYZ i, d;
    ASSERT_EQ(PuntosDosDistancias(kP1, p2, c.d1, c.d2, i, d), c.resultado);
    if (!c.resultado) continue;
    for (const PuntoXYZ& p : {i, d}) {
      EXPECT_NEAR(Plana(kP1, p), c.d1, 1e-6);
      EXPECT_NEAR(Plana(p2, p), c.d2, 1e-6);
    }
    // Left of P2 as seen from P1.
    const double cruz = (p2.x - kP1.x) * (i.y - kP1.y) - (p2.y - kP1.y) * (i.x - kP1.x);
    EXPECT_GT(cruz, 0.0);
  }
}

// The distance to P3 picks the crossing that fits it; P3 on the line
// cannot tell them apart.
TEST(CalculoPuntosDesplazados, ThirdDistancePicksTheSide) {
  const PuntoXYZ p2(kP1.x, kP1.y + 50.0, 0.0);
  const PuntoXYZ izquierda(kP1.x - 24.0, kP1.y + 18.0, 0.0), derecha(kP1.x + 24.0, kP1.y + 18.0, 0.0);
  struct Caso {
    const char* nombre;
    PuntoXYZ p3;
    double d3;
    int resultado;
    PuntoXYZ esperado;
  } casos[] = {
      {"west", PuntoXYZ(kP1.x - 40.0, kP1.y + 18.0, 0.0), 16.0, 1, izquierda},
      {"east", PuntoXYZ(kP1.x - 40.0, kP1.y + 18.0, 0.0), 64.0, 1, derecha},
      {"on the line", PuntoXYZ(kP1.x, kP1.y + 100.0, 0.0), 88.0, 0, {}},
      {"no third distance", PuntoXYZ(kP1.x - 40.0, kP1.y, 0.0), 0.0, 0, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    PuntoXYZ p;
    ASSERT_EQ(PuntoTresDistancias(kP1, p2, c.p3, 30.0, 40.0, c.d3, p), c.resultado);
    if (!c.resultado) continue;
    EXPECT_NEAR(p.x, c.esperado.x, 1e-6);
    EXPECT_NEAR(p.y, c.esperado.y, 1e-6);
  }
}

TEST(CalculoPuntosDesplazados, PointOnALineGoesBeyondOrBackFromP2) {
  const PuntoXYZ p2(kP1.x + 30.0, kP1.y + 40.0, 620.0);
  struct Caso {
    double distancia, x, y;
  } casos[] = {{5.0, 33.0, 44.0}, {-5.0, 27.0, 36.0}, {0.0, 30.0, 40.0}, {-50.0, 0.0, 0.0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.distancia);
    const PuntoXYZ p = PuntoEnLinea(kP1, p2, c.distancia, 0.75);
    EXPECT_NEAR(p.x - kP1.x, c.x, 1e-6);
    EXPECT_NEAR(p.y - kP1.y, c.y, 1e-6);
    EXPECT_DOUBLE_EQ(p.z, 620.75);
  }
}

}  // namespace
