// Contours of real polygons (shapelib's anno.shp) as job points, against
// the areas and perimeters shapely gives (survey/tests/data/contour_cases.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/testing/temp_root.h"
#include "platform/testing/test_data.h"
#include "project/typed_access.h"
#include "shell/block_vector.h"
#include "survey/contour_points.h"

namespace {

// Reads points and polygon cases from one text file, writes the points as a points file and loads
// them back, then resolves each case's list to indices and measures that contour. Comparing with
// the stored area and perimeter checks the reader, the list parser and the measuring together.
struct Caso {
  std::string poligono, lista;
  double area = 0.0, perimetro = 0.0;
};

// Empty fields in the middle are kept but a trailing one is lost, so a line ending in '|' gives
// one field fewer.
std::vector<std::string> Partes(const std::string& linea) {
  std::vector<std::string> p;
  std::stringstream s(linea);
  for (std::string campo; std::getline(s, campo, '|');) p.push_back(campo);
  return p;
}

TEST(ContornosReales, MatchShapelyOnTheJobsPoints) {
  std::ifstream in(plat::testing::SourcePath("survey/tests/data/contour_cases.txt"));
  std::string puntos;
  std::vector<Caso> casos;
  for (std::string linea; std::getline(in, linea);) {
    const std::vector<std::string> p = Partes(linea);
    if (p.size() == 2 && p[0] == "P") puntos += p[1] + "\r\n";  // as a points file holds them
    if (p.size() == 5 && p[0] == "C") casos.push_back({p[1], p[2], std::stod(p[3]), std::stod(p[4])});
  }
  // Without this count an unreadable data file would leave casos empty and the loop below would
  // check nothing.
  ASSERT_EQ(casos.size(), 201u);

  plat::testing::TempRoot root;
  root.Write("\\obra.pun", puntos);
  CVectorBloques<RegistroPunto> leidos;
  ASSERT_EQ(LeerFicheroPuntos(leidos, "\\obra.pun"), 1);
  // Copied into one contiguous array because the calls below take a plain pointer.
  std::vector<RegistroPunto> job;
  for (int i = 0; i < leidos.Numero(); ++i) job.push_back(leidos[i]);

  for (const Caso& c : casos) {
    SCOPED_TRACE("polygon " + c.poligono + ": " + c.lista);
    const std::vector<int> indices = IndicesListaPuntos(c.lista.c_str(), job.data(), static_cast<int>(job.size()));
    ASSERT_GE(indices.size(), 3u);
    double area = 0.0, perimetro = 0.0;
    MedirContorno(job.data(), indices, area, perimetro);
    // Both to well under the millimetre the points are written to.
    EXPECT_NEAR(area, c.area, 1e-6);
    EXPECT_NEAR(perimetro, c.perimetro, 1e-6);
  }
}

}  // namespace
