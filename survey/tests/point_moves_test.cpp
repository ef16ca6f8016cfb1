// Turning and shifting chosen points of the job's points file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/testing/temp_root.h"
#include "platform/testing/write_faults.h"
#include "project/typed_access.h"
#include "survey/point_moves.h"

namespace {

// Checks the moves below the screens: the turn of a single point, the reading of marks, and the
// two functions that rewrite chosen points in a file. The file tests write three points into a
// temporary root, call the function with positions in the file counted from 0, and read the file
// again. Success is 1; on a 0 the file must be exactly what it was. Punto builds the records for
// both kinds of test.
RegistroPunto Punto(const char* nombre, double x, double y, double z, const char* atributo = "") {
  RegistroPunto p;
  std::snprintf(p.Nombre, sizeof p.Nombre, "%s", nombre);
  std::snprintf(p.Atributo, sizeof p.Atributo, "%s", atributo);
  p.X = x;
  p.Y = y;
  p.Z = z;
  return p;
}

TEST(MoverPuntos, TurnsClockwiseAboutTheCentre) {
  struct Caso {
    double x, y, cx, cy, gons, ex, ey;
  } casos[] = {
      {0, 10, 0, 0, 100, 10, 0},
      {0, 10, 0, 0, -100, -10, 0},
      {0, 10, 0, 0, 450, 7.0710678118654755, 7.0710678118654755},
      {5, 5, 5, 5, 100, 5, 5},  // on the centre: stays
      {500010, 4400000, 500000, 4400000, 200, 499990, 4400000},
  };
  for (const Caso& c : casos) {
    RegistroPunto p = Punto("1", c.x, c.y, 12.5);
    // The centre's height of 99 differs from the point's on purpose: a turn is in plan and Z must
    // stay exactly 12.5.
    GirarPunto(p, PuntoXYZ(c.cx, c.cy, 99), c.gons);
    EXPECT_NEAR(p.X, c.ex, 1e-6) << c.gons;
    EXPECT_NEAR(p.Y, c.ey, 1e-6) << c.gons;
    EXPECT_EQ(p.Z, 12.5);
  }
}

TEST(MoverPuntos, MarksReadAsTheInteger1) {
  const std::vector<RegistroPunto> p = {Punto("1", 0, 0, 0, "1"), Punto("2", 0, 0, 0, "0"), Punto("3", 0, 0, 0, ""),
                                        Punto("4", 0, 0, 0, " 1"), Punto("5", 0, 0, 0, "11"), Punto("6", 0, 0, 0, "x")};
  // The result holds positions, not names. " 1" counts because leading blanks are skipped; "11" is
  // another integer, and neither an empty text nor "x" reads as 1.
  EXPECT_EQ(PuntosMarcados(p.data(), static_cast<int>(p.size())), (std::vector<int>{0, 3}));
}

class MoverPuntosFicheroTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::vector<RegistroPunto> p = {Punto("1", 100, 200, 50, "A1"), Punto("2", 10, 20, 30, "B2"),
                                          Punto("3", 0, 10, 5, "")};
    raiz_.Write(kRuta, "");
    ASSERT_EQ(GrabarFicheroPuntosArray(kRuta, p.data(), static_cast<int>(p.size())), 1);
  }
  std::vector<RegistroPunto> Leer() {
    CVectorBloques<RegistroPunto> v;
    std::vector<RegistroPunto> r;
    // A failed read gives an empty list, so the tests assert the size before they index it.
    if (LeerFicheroPuntos(v, kRuta) == 1)
      for (int i = 0; i < v.Numero(); ++i) r.push_back(v[i]);
    return r;
  }
  static constexpr const char* kRuta = "\\Puntos\\obra.pun";
  plat::testing::TempRoot raiz_;
};

TEST_F(MoverPuntosFicheroTest, ShiftsOnlyTheChosenAndKeepsAttributes) {
  // Absolute mode: origin (100, 200, 50) onto (110, 190, 50).
  ASSERT_EQ(TrasladarPuntosFichero(kRuta, {0, 2}, PuntoXYZ(10, -10, 0)), 1);
  const std::vector<RegistroPunto> p = Leer();
  ASSERT_EQ(p.size(), 3u);
  // The third point goes from (0, 10) to (10, 0), while the second, not in the list, keeps its 10.
  EXPECT_DOUBLE_EQ(p[0].X, 110);
  EXPECT_DOUBLE_EQ(p[0].Y, 190);
  EXPECT_DOUBLE_EQ(p[0].Z, 50);
  EXPECT_DOUBLE_EQ(p[1].X, 10);  // not chosen
  EXPECT_DOUBLE_EQ(p[2].X, 10);
  EXPECT_DOUBLE_EQ(p[2].Y, 0);
  EXPECT_STREQ(p[0].Atributo, "A1");
  EXPECT_STREQ(p[1].Atributo, "B2");
}

TEST_F(MoverPuntosFicheroTest, TurnsTheChosen) {
  // Position 2 is point "3" at (0, 10), which a quarter turn about the origin takes to (10, 0).
  ASSERT_EQ(GirarPuntosFichero(kRuta, {2}, PuntoXYZ(0, 0, 0), 100), 1);
  const std::vector<RegistroPunto> p = Leer();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(p[2].X, 10, 1e-6);
  EXPECT_NEAR(p[2].Y, 0, 1e-6);
  EXPECT_DOUBLE_EQ(p[0].X, 100);
}

TEST_F(MoverPuntosFicheroTest, KeepsTheFileWhenAnythingFails) {
  const std::string antes = raiz_.Read(kRuta);
  // Three points take positions 0 to 2, so 3 is one past the end.
  EXPECT_EQ(TrasladarPuntosFichero(kRuta, {3}, PuntoXYZ(1, 1, 1)), 0);  // the file no longer holds it
  EXPECT_EQ(raiz_.Read(kRuta), antes);
  {
    // Makes the write itself fail, as on a full disk, once the points have been read. The limit
    // ends with the block, before the file is compared, and the old contents must have survived.
    plat::testing::FileSizeLimit lleno(16);
    EXPECT_EQ(GirarPuntosFichero(kRuta, {0, 1}, PuntoXYZ(0, 0, 0), 50), 0);
  }
  EXPECT_EQ(raiz_.Read(kRuta), antes);
  EXPECT_EQ(TrasladarPuntosFichero("\\Puntos\\no.pun", {0}, PuntoXYZ(1, 1, 1)), 0);
}

}  // namespace
