// Circle and segment crossings against the exact solutions of the case table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "survey/intersections.h"

namespace {

// One row of the case table: the figure's letter, a name for failure messages, the numbers passed
// to the function, the expected return value and both solutions in the order they must come back.
struct Caso {
  char forma;
  std::string nombre;
  std::vector<double> datos;
  int resultado;
  SolucionInterseccion esperadas[2];
};

// Empty fields in the middle are kept but an empty last one is not: "a||b|" gives "a", "" and "b".
// A row therefore needs text after its fifth bar to count as six fields.
std::vector<std::string> Partes(const std::string& linea) {
  std::vector<std::string> p;
  std::stringstream in(linea);
  for (std::string t; std::getline(in, t, '|');) p.push_back(t);
  return p;
}

std::vector<Caso> LeerCasos() {
  std::ifstream in(std::string(FIELDORA_SOURCE_DIR) + "/survey/tests/data/intersection_cases.txt");
  std::vector<Caso> casos;
  for (std::string linea; std::getline(in, linea);) {
    if (linea.empty() || linea[0] == '#') continue;
    const std::vector<std::string> p = Partes(linea);
    if (p.size() != 6) continue;
    Caso c;
    c.forma = p[0][0];
    c.nombre = p[1];
    std::stringstream datos(p[2]);
    for (double v; datos >> v;) c.datos.push_back(v);
    c.resultado = std::stoi(p[3]);
    for (int i = 0; i < 2; ++i) {
      std::stringstream s(p[4 + i]);
      SolucionInterseccion& e = c.esperadas[i];
      // A solution written as a lone 0 leaves the coordinates unread, which does no harm because
      // the test compares them only for solutions that exist.
      s >> e.existe >> e.x >> e.y >> e.z;
    }
    casos.push_back(c);
  }
  return casos;
}

TEST(Intersecciones, MatchTheExactSolutionsInOrder) {
  const std::vector<Caso> casos = LeerCasos();
  // A table that cannot be opened yields no cases, and without this check the loop below would
  // pass having tested nothing.
  ASSERT_FALSE(casos.empty());
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(1, c.forma) + " " + c.nombre);
    const std::vector<double>& d = c.datos;
    SolucionInterseccion s[2];
    int r;
    if (c.forma == 'C') {
      // Asserted rather than expected, since d[7] would be read out of range in a shorter row. A
      // failure ends the whole test, so the rows after it are not run.
      ASSERT_EQ(d.size(), 8u);
      r = InterseccionCirculos({d[0], d[1], d[2]}, d[3], {d[4], d[5], d[6]}, d[7], s);
    } else {
      ASSERT_EQ(d.size(), 10u);
      r = InterseccionRectaCirculo({d[0], d[1], d[2]}, {d[3], d[4], d[5]}, {d[6], d[7], d[8]}, d[9], s);
    }
    EXPECT_EQ(r, c.resultado);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i + 1);
      ASSERT_EQ(s[i].existe, c.esperadas[i].existe);
      if (!s[i].existe) continue;
      EXPECT_NEAR(s[i].x, c.esperadas[i].x, 1e-6);
      EXPECT_NEAR(s[i].y, c.esperadas[i].y, 1e-6);
      EXPECT_NEAR(s[i].z, c.esperadas[i].z, 1e-6);
    }
  }
}

// Exactly tangent circles at grid coordinates: whatever the rounding of
// the radii's sum, they touch once (the unguarded cosine leaves [-1, 1]
// for some of them).
TEST(Intersecciones, TangentCirclesAtGridCoordinatesAlwaysTouch) {
  int tocan = 0, casos = 0;
  for (int i = 0; i < 200; ++i) {
    const double x1 = 440000.0 + 13.37 * i, y1 = 4474000.0 + 7.91 * i;
    // Sides of 3k and 4k, with k = 10 + 0.173 i, put the centres 5k apart, and r2 is what r1
    // leaves of that. For i = 0 the offsets are 30 and 40, the distance 50 and the radii 20 and
    // 30.
    const double dx = 3.0 * (10.0 + 0.173 * i), dy = 4.0 * (10.0 + 0.173 * i);
    const double r1 = 20.0 + 0.311 * i, r2 = 5.0 * (10.0 + 0.173 * i) - r1;
    SolucionInterseccion s[2];
    ++casos;
    if (InterseccionCirculos({x1, y1, 0}, r1, {x1 + dx, y1 + dy, 0}, r2, s) != kInterseccionEncontrada) continue;
    EXPECT_NEAR(s[0].x, s[1].x, 1e-6) << i;
    EXPECT_NEAR(s[0].y, s[1].y, 1e-6) << i;
    ++tocan;
  }
  EXPECT_EQ(tocan, casos);
}

// A radius of 0 or below meets nothing, whatever the other figure.
TEST(Intersecciones, NoRadiusMeetsNothing) {
  SolucionInterseccion s[2];
  for (double r : {0.0, -5.0}) {
    // The other circle passes through this centre, so with r = 0 the distance equals the sum of
    // the radii and only the rule on radii keeps it from counting as a tangency.
    EXPECT_EQ(InterseccionCirculos({0, 0, 0}, r, {10, 0, 0}, 10, s), kInterseccionNinguna) << r;
    EXPECT_EQ(InterseccionCirculos({0, 0, 0}, 10, {10, 0, 0}, r, s), kInterseccionNinguna) << r;
    EXPECT_EQ(InterseccionRectaCirculo({-20, 0, 0}, {20, 0, 0}, {0, 0, 0}, r, s), kInterseccionNinguna) << r;
    EXPECT_FALSE(s[0].existe || s[1].existe);
  }
}

// On the segment means near its line and between its ends, in metres, for
// lines of any direction.
TEST(Intersecciones, PointOnSegmentMeasuresDistanceFromTheLine) {
  // This line moves 5 mm east in 2 km, a slope of 400000. Being 0.2 mm off across it is 80 m when
  // measured along y, so only a perpendicular distance judges these cases properly.
  const CPunto3D norte1{440213.5181, 4473123.842, 0}, norte2{440213.5231, 4475123.842, 0};
  struct Caso {
    const char* nombre;
    CPunto3D p1, p2;
    double x, y;
    bool dentro;
  } casos[] = {
      {"near north, on it", norte1, norte2, 440213.5206, 4474123.842, true},
      {"near north, 0.2 mm off", norte1, norte2, 440213.5208, 4474123.842, false},
      {"near north, past the end", norte1, norte2, 440213.5231, 4475123.843, false},
      {"east, at the end", {0, 0, 0}, {100, 0, 0}, 100.00005, 0.00005, true},
      {"east, off", {0, 0, 0}, {100, 0, 0}, 50, 0.0002, false},
      {"a point, on it", {5, 5, 0}, {5, 5, 0}, 5.00001, 5, true},
  };
  for (const Caso& c : casos) EXPECT_EQ(PuntoEnTramo(c.p1, c.p2, c.x, c.y), c.dentro) << c.nombre;
}

}  // namespace
