// Point lists of a contour and the contour's measures.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "survey/contour_points.h"

namespace {

// Checks two steps of contour handling: turning a typed list of point names and ranges into record
// indices, and measuring the closed contour that a list of indices runs through. Puntos builds the
// records for the list test, named as given and with X set to their position. The measuring test
// fills its own records and passes them in order.
std::vector<RegistroPunto> Puntos(const std::vector<std::string>& nombres) {
  std::vector<RegistroPunto> p(nombres.size());
  for (std::size_t i = 0; i < nombres.size(); ++i) {
    std::snprintf(p[i].Nombre, sizeof p[i].Nombre, "%s", nombres[i].c_str());
    p[i].X = static_cast<double>(i);
  }
  return p;
}

// Expected values are positions in p, not names. Order and repeats are kept, so "1-3,2" gives 0,
// 1, 2 and then 1 again. A dot separates like a comma: "1.5" gives points 1 and 5, at positions 0
// and 3.
TEST(ListaContorno, ParsesItemsRangesAndNames) {
  // Positions:                  0    1    2    3    4    5     6    7     8     9     10
  const std::vector<RegistroPunto> p = Puntos({"1", "2", "3", "5", "7", "07", "7", "A7", "-2", "0", "20"});
  struct Caso {
    const char* lista;
    std::vector<int> esperado;
  } casos[] = {
      {"3-1", {}},
      {"1-3,2", {0, 1, 2, 1}},
      {"1.5", {0, 3}},
      {"7", {6}},                          // the later of the two named 7; "07" and "A7" are other names
      {"1-7", {0, 1, 2, 3, 6}},            // numbers without a point are passed over
      {"0,0-3, x,,", {}},                  // a leading 0 or no number drops the item
      {" 20 , 5", {10, 3}},
      {"1-999999999", {0, 1, 2, 3, 6, 10}},
      {"99999999999999999999999-3", {}},   // saturates instead of overflowing
      {"3-99999999999999999999999", {2, 3, 6, 10}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(IndicesListaPuntos(c.lista, p.data(), static_cast<int>(p.size())), c.esperado) << c.lista;
}

TEST(ListaContorno, MeasuresTheClosedContourInPlan) {
  // The side from the last vertex back to the first counts: the triangle has 3 * 4 / 2 = 6 and 3 +
  // 4 + 5 = 12. Z and the turning direction change neither measure.
  struct Caso {
    const char* nombre;
    std::vector<std::vector<double>> xyz;
    double area, perimetro;
  } casos[] = {
      {"square 10 m, any Z", {{440000, 4474000, 1}, {440010, 4474000, 90}, {440010, 4474010, -4}, {440000, 4474010, 0}},
       100.0, 40.0},
      {"clockwise", {{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}}, 100.0, 40.0},
      {"triangle 3-4-5", {{500, 500, 0}, {503, 500, 0}, {503, 504, 0}}, 6.0, 12.0},
      {"repeated vertex", {{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 6.0, 12.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<RegistroPunto> p(c.xyz.size());
    std::vector<int> indices;
    for (std::size_t i = 0; i < p.size(); ++i) {
      p[i].X = c.xyz[i][0], p[i].Y = c.xyz[i][1], p[i].Z = c.xyz[i][2];
      indices.push_back(static_cast<int>(i));
    }
    double area, perimetro;
    MedirContorno(p.data(), indices, area, perimetro);
    EXPECT_NEAR(area, c.area, 1e-6);
    EXPECT_NEAR(perimetro, c.perimetro, 1e-6);
  }
}

}  // namespace
