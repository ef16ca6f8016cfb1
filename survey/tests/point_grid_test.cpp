// The points grid: rows, staggering, contour, cap and refused bases.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "survey/point_grid.h"

namespace {

// Calls GenerarMalla directly, without screen or file, and compares the points it makes with grids
// worked out by hand. Base gives a 10 m row from (0, 0, 0) to (10, 0, 0), which the tests bend by
// changing one end, the spacing or the contour. Malla runs the generator and keeps just the
// coordinates, handing the return code back through r: 1 for a grid made, 0 for a refused base.
// Iguales then compares point by point, so the order of the points, row after row from P, is part
// of what is tested.
struct XYZ {
  double x, y, z;
};

std::vector<XYZ> Malla(const ParametrosMalla& m, int& r, const char* primero = "7") {
  RegistroPunto inicio;
  std::snprintf(inicio.Nombre, sizeof inicio.Nombre, "%s", primero);
  std::vector<RegistroPunto> puntos;
  r = GenerarMalla(m, inicio, "MALLA", puntos);
  std::vector<XYZ> c;
  for (const RegistroPunto& p : puntos) c.push_back({p.X, p.Y, p.Z});
  return c;
}

void Iguales(const std::vector<XYZ>& a, const std::vector<XYZ>& b, const char* caso) {
  // A size mismatch leaves this helper, not the calling test, so the remaining cases still run.
  ASSERT_EQ(a.size(), b.size()) << caso;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, 1e-9) << caso << " " << i;
    EXPECT_NEAR(a[i].y, b[i].y, 1e-9) << caso << " " << i;
    EXPECT_NEAR(a[i].z, b[i].z, 1e-9) << caso << " " << i;
  }
}

ParametrosMalla Base(int filas, double h, double v, bool tresbolillo = false) {
  ParametrosMalla m;
  m.p = PuntoXYZ(0, 0, 0);
  m.q = PuntoXYZ(10, 0, 0);
  m.filas = filas;
  m.h = h;
  m.v = v;
  m.tresbolillo = tresbolillo;
  return m;
}

TEST(MallaPuntos, RowsStaggeringAndContour) {
  ParametrosMalla cuadrado = Base(3, 5, 5);
  // The square ends at x = 6, so the point at x = 10 drops out of each of the three rows and six
  // of nine remain.
  cuadrado.contorno = {PuntoXYZ(-1, -1, 0), PuntoXYZ(6, -1, 0), PuntoXYZ(6, 11, 0), PuntoXYZ(-1, 11, 0)};
  ParametrosMalla dosVertices = Base(1, 5, 5);
  dosVertices.contorno = {PuntoXYZ(-1, -1, 0), PuntoXYZ(1, 1, 0)};  // too few to limit
  ParametrosMalla inclinada = Base(2, 5, 5);
  // Q is 2 m higher, so half way along the row Z is 1. The second row repeats the same heights.
  inclinada.q = PuntoXYZ(10, 0, 2);
  ParametrosMalla diagonal = Base(2, std::sqrt(2.0), 1);
  // The row is as long as h, so it holds P and Q alone. The second row is P and Q with 1 added to
  // y, (0, 1) and (1, 2); a move square to the row would have put P near (-0.707, 0.707).
  diagonal.q = PuntoXYZ(1, 1, 0);
  struct Caso {
    const char* nombre;
    ParametrosMalla m;
    std::vector<XYZ> esperado;
  } casos[] = {
      {"two rows", Base(2, 5, 5), {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {0, 5, 0}, {5, 5, 0}, {10, 5, 0}}},
      {"staggered", Base(3, 5, 5, true),
       {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {2.5, 5, 0}, {7.5, 5, 0}, {0, 10, 0}, {5, 10, 0}, {10, 10, 0}}},
      {"row end on a multiple of h (0.1 x 100)", Base(1, 0.1, 1), {}},
      {"contour", cuadrado, {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}, {5, 5, 0}, {0, 10, 0}, {5, 10, 0}}},
      {"two-vertex contour", dosVertices, {{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}},
      {"Z along the row", inclinada, {{0, 0, 0}, {5, 0, 1}, {10, 0, 2}, {0, 5, 0}, {5, 5, 1}, {10, 5, 2}}},
      {"rows moved north, not across", diagonal, {{0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}}},
  };
  // Fills the third case by its index, so the order of the table matters. A 10 m row at 0.1 m has
  // 101 points counting both ends; 0.1 is not exact in binary, and rounding must not cost the last
  // one.
  for (int i = 0; i <= 100; ++i) casos[2].esperado.push_back({0.1 * i, 0, 0});
  for (const Caso& c : casos) {
    int r = -1;
    Iguales(Malla(c.m, r), c.esperado, c.nombre);
    EXPECT_EQ(r, 1) << c.nombre;
  }
}

TEST(MallaPuntos, NamesFollowOnWithoutGapsAndCarryTheCode) {
  ParametrosMalla m = Base(2, 5, 5);
  // Leaves (5, 0) and (10, 0): P is outside at x = 0 and the second row at y = 5. A number spent
  // on a rejected point would show up as a gap.
  m.contorno = {PuntoXYZ(1, -1, 0), PuntoXYZ(11, -1, 0), PuntoXYZ(11, 1, 0), PuntoXYZ(1, 1, 0)};
  RegistroPunto inicio;
  std::snprintf(inicio.Nombre, sizeof inicio.Nombre, "41");
  std::vector<RegistroPunto> puntos;
  ASSERT_EQ(GenerarMalla(m, inicio, "MALLA", puntos), 1);
  // P lies outside the contour: the first point made still takes 41.
  ASSERT_EQ(puntos.size(), 2u);
  EXPECT_STREQ(puntos[0].Nombre, "41");
  EXPECT_STREQ(puntos[1].Nombre, "42");
  EXPECT_STREQ(puntos[1].Codigo, "MALLA");
}

TEST(MallaPuntos, StopsAtTheCap) {
  int r = 0;
  // 101 points a row over 1000 rows would be 101000. Reaching the cap cuts the grid short but
  // still counts as success.
  EXPECT_EQ(Malla(Base(1000, 0.1, 1), r).size(), static_cast<std::size_t>(kMaxPuntosMalla));
  EXPECT_EQ(r, 1);
}

TEST(MallaPuntos, RefusesBasesThatGiveNoGrid) {
  ParametrosMalla norteSur = Base(2, 5, 5);
  norteSur.q = PuntoXYZ(0, 10, 0);  // every row on the same line
  ParametrosMalla casiNorteSur = Base(2, 5, 5);
  // A tenth of a millimetre of easting over 10 m would still lay the rows practically on top of
  // each other.
  casiNorteSur.q = PuntoXYZ(0.0001, 10, 0);
  ParametrosMalla norteSurUnaFila = Base(1, 5, 5);
  norteSurUnaFila.q = PuntoXYZ(0, 10, 0);
  ParametrosMalla juntos = Base(2, 5, 5);
  // The ends are 3 m apart in height but half a millimetre apart in plan, and it is the plan
  // distance that counts.
  juntos.q = PuntoXYZ(0.0005, 0, 3);
  struct Caso {
    const char* nombre;
    ParametrosMalla m;
    int esperado;
  } casos[] = {
      {"no rows", Base(0, 5, 5), 0},
      {"h zero", Base(2, 0, 5), 0},
      {"v negative", Base(2, 5, -1), 0},
      {"h not a number", Base(2, NAN, 5), 0},
      {"north-south base", norteSur, 0},
      {"nearly north-south base", casiNorteSur, 0},
      {"north-south base, one row", norteSurUnaFila, 1},
      {"P and Q together", juntos, 0},
  };
  for (const Caso& c : casos) {
    int r = -1;
    const std::size_t n = Malla(c.m, r).size();
    EXPECT_EQ(r, c.esperado) << c.nombre;
    // A refusal must also leave the list empty, so that a caller cannot add half a grid.
    if (c.esperado == 0) {
      EXPECT_EQ(n, 0u) << c.nombre;
    }
  }
}

}  // namespace
