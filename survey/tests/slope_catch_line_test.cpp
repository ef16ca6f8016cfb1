// The slope stake-out's catch line on a road job's sections and grade line:
// the construction chosen at and between sections, with the hand-worked
// values of road/tests/slope_sections_fixture.h.
#include "survey/stakeout/slope_catch_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "road/tests/slope_sections_fixture.h"
#include "shell/geometry/rectas.h"
#include "shell/message_catalogue.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

// Runs the catch-line calculation over one fixed set of sections and compares the two points A and
// B it returns. A small builder makes grade-line vertices, and the test class loads the message
// catalogues and the sections before each test. One table covers the lines found at and between
// sections, the other the refusals with their two message lines. Both tables pass the grade line
// as a pointer and a count, so an empty vector stands for a job without one.
ElementoRasante V(double pk, double z) {
  ElementoRasante v;
  v.PK = pk;
  v.Cota = z;
  return v;
}

// 100.50 at 0, 101.00 at 10 and 101.20 at 20: 0.50 and 0.80 above the
// sections' axes at 0 and 20.
const std::vector<ElementoRasante> kRasante = {V(0, 100.5), V(10, 101.0), V(100, 102.8)};

class CatchLine : public testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(raiz_);
    // A fatal failure here keeps the test body from running on sections that did not load.
    ASSERT_TRUE(slope_fixture::Cargar(raiz_, secciones_));
  }
  // Call it only once SetUp has installed the catalogues; the expected texts are therefore built
  // inside the test body, not at namespace scope.
  static std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

  plat::testing::TempRoot raiz_;
  shell_testing::CatalogueGuard guarda_;
  CTransversales secciones_;
};

TEST_F(CatchLine, AtAndBetweenSections) {
  const std::vector<ElementoRasante> ninguna;
  struct Caso {
    const char* que;
    double pk, h;
    int lado, porCodigos;
    const char *inicial, *final;
    const std::vector<ElementoRasante>* rasante;
    double oA, zA, zB;
  } casos[] = {
      // At a section the grade line plays no part.
      {"fill slope at a section", 0, 98.40, 1, 0, "", "", &kRasante, 5.0, 99.90, 99.90 - 200.0 / 3.0},
      {"by codes at a section", 60, 101.0, 1, 1, "C", "T", &kRasante, 5.0, 101.40, 151.40},
      {"between, axis interpolated", 10, 99.0, 1, 0, "", "", &ninguna, 5.0, 100.19, 100.19 - 200.0 / 3.0},
      {"between, on the grade line", 10, 99.0, 1, 0, "", "", &kRasante, 5.0, 100.34, 100.34 - 200.0 / 3.0},
      {"by codes between, axis interpolated", 10, 0.0, 1, 1, "2", "3", &ninguna, 4.25, 100.19, 100.19 - 100.0 / 3.0},
      {"by codes between, on the grade line", 10, 0.0, 1, 1, "2", "3", &kRasante, 4.25, 100.34, 100.34 - 100.0 / 3.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    PuntoXYZ a, b;
    TextosTransversal t;
    // A fatal failure ends the whole loop, so later cases do not run; the two text lines are
    // printed to show the reason.
    ASSERT_EQ(CalcularLineaTalud(c.pk, c.h, c.lado, c.porCodigos, c.inicial, c.final, secciones_, c.rasante->data(),
                                 static_cast<int>(c.rasante->size()), a, b, &t),
              1)
        << t.linea1 << " " << t.linea2;
    EXPECT_NEAR(a.x, c.oA, 1e-9);
    EXPECT_NEAR(a.y, c.zA, 1e-9);
    // B lies 100 m further out than A, so a fall of 200/3 is a slope of 1.5 x/y and one of 100/3
    // is 3 x/y.
    EXPECT_NEAR(b.x, c.oA + 100.0, 1e-9);
    EXPECT_NEAR(b.y, c.zB, 1e-7);
  }
}

// Where there is none: the failing step's texts, and A and B as they were.
TEST_F(CatchLine, FailuresTellWhy) {
  const std::vector<ElementoRasante> desde5 = {V(5, 100.6), V(100, 102.5)};
  // Starting at 15, this line misses both the section at 0 and the station at 10. The expected
  // text names the station, so the station's elevation is checked before the previous section's.
  const std::vector<ElementoRasante> desde15 = {V(15, 101.1), V(100, 102.5)};
  // Ending at 15, it gives an elevation at 0 and 10 but none at the section at 20.
  const std::vector<ElementoRasante> hasta15 = {V(0, 100.5), V(15, 101.25)};
  struct Caso {
    const char* que;
    double pk, h;
    int lado, porCodigos;
    const std::vector<ElementoRasante>* rasante;
    std::vector<std::string> textos;
  } casos[] = {
      {"no grade at the previous section", 10, 99.0, 1, 0, &desde5, {M(0, 8, 66), M(0, 8, 68)}},
      {"no grade at the station", 10, 99.0, 1, 0, &desde15, {M(0, 8, 66), M(0, 8, 67)}},
      {"no grade at the next section", 10, 99.0, 1, 1, &hasta15, {M(0, 8, 66), M(0, 8, 69)}},
      {"before the first section", -5, 99.0, 1, 0, &kRasante, {M(2, 9, 230), M(2, 9, 231)}},
      {"beyond the last section", 70, 99.0, 1, 0, &kRasante, {M(2, 9, 230), M(2, 9, 231)}},
      {"the empty side of a one-sided section", 60, 101.0, 0, 0, &kRasante, {M(2, 9, 156), M(2, 9, 254)}},
      {"towards the empty side", 50, 101.0, 0, 0, &kRasante, {M(2, 9, 234), M(2, 9, 235)}},
      {"a height out of reach between sections", 10, 100.6, 1, 0, &kRasante, {M(2, 9, 156), M(2, 9, 255)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Distinct starting values make any write to A or B on a failed call visible in the checks
    // below.
    PuntoXYZ a(7, 7, 7), b(8, 8, 8);
    TextosTransversal t;
    ASSERT_EQ(CalcularLineaTalud(c.pk, c.h, c.lado, c.porCodigos, "2", "3", secciones_, c.rasante->data(),
                                 static_cast<int>(c.rasante->size()), a, b, &t),
              0);
    EXPECT_EQ((std::vector<std::string>{t.linea1, t.linea2}), c.textos);
    EXPECT_EQ(a.x, 7.0);
    EXPECT_EQ(b.y, 8.0);
  }
}

}  // namespace
