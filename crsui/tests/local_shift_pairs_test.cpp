// Locating in a local system: the mean shift of occupied known points, the
// residuals and largest errors, the names, and the offsets stored in a real
// EPSG 25830 job.
#include <string>

#include "crsui/local_shift_pairs.h"
#include "crsui/tests/crsui_fixture.h"
#include "project/current_job.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "platform/core/text.h"

namespace {

using namespace crsui_testing;

TEST(ParesDesplazamiento, MeanResidualsAndLargestErrors) {
  struct Caso {
    const char* que;
    double dx[3], dy[3], dz[3];
    int n;
    double mediaX, residuoX0, errorH, errorV;
  } casos[] = {
      {"one pair", {0.25}, {-0.5}, {1.0}, 1, 0.25, 0.0, 0.0, 0.0},
      {"0.10 and 0.14", {0.10, 0.14}, {0.0, 0.0}, {0.0, 0.0}, 2, 0.12, -0.02, 0.02, 0.0},
      // Only the first pair is below the mean: the negative residual counts.
      {"negative largest", {0.0, 0.3, 0.3}, {0.0, 0.0, 0.0}, {-0.6, 0.0, 0.0}, 3, 0.2, -0.2, 0.2, 0.4},
      {"dY larger", {0.10, 0.14}, {0.0, 0.5}, {0.0, 0.0}, 2, 0.12, -0.02, 0.25, 0.0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    CParesDesplazamiento p;
    for (int i = 0; i < c.n; ++i) {
      const std::string nombre = "P" + std::to_string(i);
      // Measured somewhere on the grid, local = measured + shift.
      const double mx = 440000.0 + i, my = 4474000.0 - i, mz = 650.0;
      ASSERT_EQ(p.Anadir(nombre.c_str(), mx, my, mz, mx + c.dx[i], my + c.dy[i], mz + c.dz[i]), 1);
    }
    EXPECT_NEAR(p.Media()[0], c.mediaX, 1e-9);
    EXPECT_NEAR(p.Par(0).residuoX, c.residuoX0, 1e-9);
    EXPECT_NEAR(p.ErrorHorizontal(), c.errorH, 1e-9);
    EXPECT_NEAR(p.ErrorVertical(), c.errorV, 1e-9);
  }
}

TEST(ParesDesplazamiento, NamesAndRemoval) {
  CParesDesplazamiento p;
  EXPECT_EQ(p.Anadir("P1", 0, 0, 0, 1, 1, 1), 1);
  EXPECT_EQ(p.Anadir("p1", 0, 0, 0, 2, 2, 2), 0);
  EXPECT_EQ(p.Anadir("P10", 0, 0, 0, 3, 3, 3), 1);
  // Points typed without a name never clash with each other.
  EXPECT_EQ(p.Anadir("", 0, 0, 0, 3, 3, 3), 1);
  EXPECT_EQ(p.Anadir("", 0, 0, 0, 5, 5, 5), 1);
  ASSERT_EQ(p.Cuenta(), 4);
  EXPECT_NEAR(p.Media()[0], 3.0, 1e-12);
  p.Eliminar(0);
  ASSERT_EQ(p.Cuenta(), 3);
  EXPECT_STREQ(p.Par(0).nombre, "P10");
  EXPECT_NEAR(p.Media()[0], 11.0 / 3.0, 1e-12);
  p.Eliminar(7);  // out of range: nothing
  p.Eliminar(0), p.Eliminar(0), p.Eliminar(0);
  EXPECT_EQ(p.Cuenta(), 0);
  EXPECT_EQ(p.Media()[0], 0.0);
  EXPECT_EQ(p.ErrorHorizontal(), 0.0);
  // The freed name may be used again.
  EXPECT_EQ(p.Anadir("p1", 0, 0, 0, 1, 1, 1), 1);
}

class DesplazamientosProyecto : public CatalogoTest {
 protected:
  void SetUp() override {
    CatalogoTest::SetUp();
    epsg_.raiz.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    plat::CopyBounded(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\obra\\obra.gps");
    epsg_.raiz.Write("\\Msl\\obra\\obra.gps", "# Fieldora observations\n");
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    SistemaCoordenadasProyecto s;
    IniciarSistemaCoordenadasProyecto(s);
    plat::CopyBounded(s.CodigoSRC, sizeof s.CodigoSRC, "25830");
    plat::CopyBounded(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "1149");
    plat::CopyBounded(s.SistemaLocal, sizeof s.SistemaLocal, "Site");
    s.dX = 0.5, s.dY = 0.25, s.dZ = -1.0;
    ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
    for (int i = 0; i < 3; ++i) antes_[i] = gDesplazamientosProyecto[i];
  }
  void TearDown() override {
    for (int i = 0; i < 3; ++i) gDesplazamientosProyecto[i] = antes_[i];
    gCarpetaProyecto[0] = gFicheroProyecto[0] = gFicheroGPS[0] = '\0';
    CatalogoTest::TearDown();
  }
  std::string Observaciones() { return epsg::Leer(epsg_.raiz.Real("\\Msl\\obra\\obra.gps")); }
  double antes_[3] = {};
};

TEST_F(DesplazamientosProyecto, StoredInTheRecordTheProgramAndTheObservations) {
  struct Caso {
    double d[3];
    const char* linea;
  } casos[] = {
      {{0.12, -0.034, 0.011}, "  dX: 0.120  dY: -0.034  dZ: 0.011\n"},
      {{0.0, 0.0, 0.0}, "  dX: 0.000  dY: 0.000  dZ: 0.000\n"},
  };
  for (const Caso& c : casos) {
    const std::string antes = Observaciones();
    ASSERT_EQ(GrabarDesplazamientosProyecto(c.d), 1);
    SistemaCoordenadasProyecto s;
    ASSERT_EQ(LeerSistemaCoordenadasProyecto(s), 1);
    EXPECT_DOUBLE_EQ(s.dX, c.d[0]);
    EXPECT_DOUBLE_EQ(s.dY, c.d[1]);
    EXPECT_DOUBLE_EQ(s.dZ, c.d[2]);
    EXPECT_STREQ(s.CodigoSRC, "25830");
    EXPECT_STREQ(s.SistemaLocal, "Site");
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(gDesplazamientosProyecto[i], c.d[i]);
    const std::string ahora = Observaciones();
    ASSERT_EQ(ahora.compare(0, antes.size(), antes), 0);
    const std::string nueva = ahora.substr(antes.size());
    EXPECT_NE(nueva.find("25830"), std::string::npos) << nueva;
    EXPECT_NE(nueva.find("Site"), std::string::npos) << nueva;
    EXPECT_EQ(nueva.substr(nueva.size() - std::string(c.linea).size()), c.linea) << nueva;
  }
}

TEST_F(DesplazamientosProyecto, AJobThatCannotBeReadChangesNothing) {
  plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\missing.prj");
  const std::string antes = Observaciones();
  const double d[3] = {1.0, 2.0, 3.0};
  const double programa[3] = {gDesplazamientosProyecto[0], gDesplazamientosProyecto[1], gDesplazamientosProyecto[2]};
  EXPECT_EQ(GrabarDesplazamientosProyecto(d), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(gDesplazamientosProyecto[i], programa[i]);
  EXPECT_EQ(Observaciones(), antes);
}

}  // namespace
