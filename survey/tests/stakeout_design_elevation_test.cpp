// Design elevations at a station and offset, and the height where two lines
// cross.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/temp_root.h"
#include "project/data_records.h"
#include "road/transversales.h"
#include "shell/message_catalogue.h"
#include "shell/testing/shipped_catalogue.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/guidance.h"
#include "survey/stakeout/intersection_elevation.h"

namespace {

// Two sections 20 m apart, CRLF lines of station, offset, elevation, code:
// a 2 % crown falling to 5 m each side, then a 1 m kerb up to 6 m.
constexpr const char* kSecciones =
    "100.000 -6.000 99.100 BORDE\r\n100.000 -5.000 98.900 CALZADA\r\n100.000 0.000 99.000 EJE\r\n"
    "100.000 5.000 98.900 CALZADA\r\n100.000 6.000 99.100 BORDE\r\n"
    "120.000 -6.000 99.500 BORDE\r\n120.000 -5.000 99.300 CALZADA\r\n120.000 0.000 99.400 EJE\r\n"
    "120.000 5.000 99.300 CALZADA\r\n120.000 6.000 99.500 BORDE\r\n";

// Checks design heights taken from cross sections, from a grade line or from both against values
// worked out by hand. The fixture writes a sections file into a temporary root, loads it, and
// keeps a three-vertex grade line beside it. A test then points a DatosProyectoReplanteo at
// whichever of the two it wants, so the sections and vertices have to outlive the call. The test
// of crossing lines needs neither and runs without the fixture.
class CotaProyecto : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(root_, "en");
    root_.Write("\\Msl\\obra\\obra.tra", kSecciones);
    // LeerFichero returns the number of points read, five for each of the two sections. A fatal
    // failure here keeps the test body from running on half-read data.
    ASSERT_EQ(transversales_.LeerFichero("\\Msl\\obra\\obra.tra"), 10);
    // A vertex at 110, so the grade is not a straight between the sections.
    rasante_[0] = {0.0, 100.0, 0, 0, 0};
    rasante_[1] = {110.0, 103.0, 0, 0, 0};
    rasante_[2] = {1000.0, 110.0, 0, 0, 0};
  }
  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard guarda_;
  CTransversales transversales_;
  ElementoRasante rasante_[3];
};

TEST_F(CotaProyecto, AtAndBetweenSectionsWithAndWithoutGradeLine) {
  // At 120 the section's own 99.35 stands, although the grade line passes at about 103.08. Between
  // sections the grade lies 3.727 above the axis at 100 and 3.679 at 120, mean 3.703, so 103 -
  // 0.05 - 3.703 gives about 99.247. With the grade line alone the 3 m offset adds nothing: 103 +
  // 7 * 445 / 890 = 106.5.
  struct Caso {
    const char* nombre;
    bool secciones, rasante;
    double pk, desplazamiento, esperada;
  } casos[] = {
      {"on the axis of a section", true, false, 100.0, 0.0, 99.0},
      {"on the crown of a section", true, false, 100.0, 2.5, 98.95},
      {"at a section with a grade line", true, true, 120.0, -2.5, 99.35},
      {"between sections, axis interpolated", true, false, 110.0, 2.5, 99.15},
      // The grade at 110 less the grade-to-axis difference interpolated
      // from 100 and 120, with the crown's fall (-0.05).
      {"between sections with a grade line", true, true, 110.0, 2.5,
       103.0 - 0.05 - ((100.0 + 300.0 / 110.0 - 99.0) + (103.0 + 70.0 / 890.0 - 99.4)) / 2},
      {"grade line only", false, true, 555.0, 3.0, 106.5},
  };
  for (const Caso& c : casos) {
    DatosProyectoReplanteo d;
    CTransversales vacias;
    // A case without sections passes an empty object, not a null pointer.
    d.transversales = c.secciones ? &transversales_ : &vacias;
    if (c.rasante) d.rasante = rasante_, d.numeroRasante = 3;
    TextosTransversal t;
    double cota = -1;
    ASSERT_EQ(CotaProyectoEnPKDesplazamiento(cota, t, 0.0, c.pk, c.desplazamiento, d), 1) << c.nombre << t.linea1;
    EXPECT_NEAR(cota, c.esperada, 1e-9) << c.nombre;
    // The third argument is added to the finished height, whichever source that came from.
    ASSERT_EQ(CotaProyectoEnPKDesplazamiento(cota, t, 0.25, c.pk, c.desplazamiento, d), 1);
    EXPECT_NEAR(cota, c.esperada + 0.25, 1e-9) << c.nombre << " with the height offset";
  }
}

TEST_F(CotaProyecto, FailuresTellWhy) {
  DatosProyectoReplanteo d;
  CTransversales vacias;
  d.transversales = &vacias;
  TextosTransversal t;
  double cota = 0;
  EXPECT_EQ(CotaProyectoEnPKDesplazamiento(cota, t, 0.5, 10.0, 0.0, d), 0);
  // With neither source the output is the unset marker itself. The 0.5 height offset is not added
  // to it, so a caller can compare for equality.
  EXPECT_EQ(cota, kSinValorReplanteo);
  d.rasante = rasante_, d.numeroRasante = 3;
  // Station 2000 lies past the last vertex at 1000 and the grade line is not extended. The two
  // text lines carry the reason.
  EXPECT_EQ(CotaProyectoEnPKDesplazamiento(cota, t, 0.0, 2000.0, 0.0, d), 0);
  EXPECT_EQ(std::string(t.linea1), ObtenerMensaje(0, 7, 67));
  EXPECT_EQ(std::string(t.linea2), ObtenerMensaje(0, 7, 69));
  // Sections beyond the grade line's reach.
  ElementoRasante corta[2] = {{105.0, 100.0, 0, 0, 0}, {115.0, 101.0, 0, 0, 0}};
  d.transversales = &transversales_;
  d.rasante = corta;
  TextosTransversal u;
  EXPECT_EQ(CotaProyectoEnPKDesplazamiento(cota, u, 0.0, 110.0, 0.0, d), 0);
  EXPECT_EQ(std::string(u.linea2), ObtenerMensaje(0, 7, 68));
}

TEST_F(CotaProyecto, ByCodeTakesTheCodedPointsHeight) {
  DatosProyectoReplanteo d;
  d.transversales = &transversales_;
  TextosTransversal t;
  double cota = 0;
  ASSERT_EQ(CotaProyectoEnPKCodigo(cota, t, 0.0, 100.0, "BORDE", 1, d), 1) << t.linea1;
  EXPECT_NEAR(cota, 99.1, 1e-9);
  // No section stands at 110, so the coded height is interpolated: 98.9 at 100 and 99.3 at 120
  // give 99.1 halfway.
  ASSERT_EQ(CotaProyectoEnPKCodigo(cota, t, 0.0, 110.0, "CALZADA", 0, d), 1) << t.linea1;
  EXPECT_NEAR(cota, 99.1, 1e-9);
}

// Both lines give a height at the crossing by carrying their slope from their first point, and the
// result is the mean. For the crossing beyond P2, 20 m along a rise of 1 in 1 gives 120, and with
// 100 from the level line the mean is 110. One unset end is enough to leave the result unset. The
// z of the crossing point itself does not enter.
TEST(CotaInterseccion, SignedAlongEachLineAndUnsetStaysUnset) {
  const double u = kSinValorReplanteo;
  struct Caso {
    CPunto3D p1, p2, p3, p4, t;
    double esperada;
  } casos[] = {
      // The crossing of (0,0)-(10,0) and (5,-5)-(5,5): (105 + 100) / 2.
      {{0, 0, 100}, {10, 0, 110}, {5, -5, 100}, {5, 5, 100}, {5, 0, 0}, 102.5},
      // Behind P1 the first line falls away: 95, not 105.
      {{0, 0, 100}, {10, 0, 110}, {-5, -5, 100}, {-5, 5, 100}, {-5, 0, 0}, 97.5},
      // Beyond P2 it goes on rising.
      {{0, 0, 100}, {10, 0, 110}, {20, -5, 100}, {20, 5, 100}, {20, 0, 0}, 110.0},
      {{0, 0, u}, {10, 0, 110}, {5, -5, 100}, {5, 5, 100}, {5, 0, 0}, u},
      {{0, 0, 100}, {10, 0, 110}, {5, -5, 100}, {5, 5, u}, {5, 0, 0}, u},
  };
  for (const Caso& c : casos) EXPECT_NEAR(CotaInterseccion(c.p1, c.p2, c.p3, c.p4, c.t), c.esperada, 1e-9);
}

}  // namespace
