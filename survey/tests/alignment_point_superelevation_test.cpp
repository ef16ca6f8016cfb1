// Points of the alignment with the grade line's elevation and the job's
// superelevation, over the job files in survey/tests/data/superelevation_job:
// - obra.eje: a 400 m straight from (440000, 4474000) towards azimuth
//   40.9666 (a 3-4-5 direction): X = 440000 + 0.6 s + 0.8 o,
//   Y = 4474000 + 0.8 s - 0.6 o;
// - obra.ras: 100.000 at 0, 104.000 at 200, 100.000 at 400 (+-2 %), a
//   parabolic crest Kv 5000 at 200 (T 100, sag 1.000): on the curve
//   z = 100 + 0.02 s - (s - 100)^2 / 10000 for s in [100, 300];
// - obra.per: crowned ("B", -2 % both sides) to 100, 2 / -2 % at 160,
//   4 / -4 % at 200, crowned ("P") from 260; linear between; the first
//   percentage for left (negative) offsets.
// All lines end in CR LF, as the office software writes them.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/testing/test_data.h"
#include "shell/geometry/unidades.h"
#include "survey/alignment_point_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgPuntosSobreEje;

class PuntosConPeraltes : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    struct Fichero {
      const char* nombre;
      int componente;
    } ficheros[] = {{"obra.eje", kComponenteEje}, {"obra.ras", kComponenteRasante}, {"obra.per", kComponentePeraltes}};
    for (const Fichero& f : ficheros) {
      const std::string ruta = std::string("\\Msl\\obra\\") + f.nombre;
      root_.Write(ruta, Fuente(std::string("survey/tests/data/superelevation_job/") + f.nombre));
      ASSERT_EQ(FijarFicheroProyecto(ruta.c_str(), f.componente), 1);
    }
  }
  static std::string Fuente(const std::string& relativa) {
    std::ifstream in(plat::testing::SourcePath(relativa), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void Abrir(a::Script s) {
    s.Close();
    D dlg(nullptr, 0);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
};

TEST_F(PuntosConPeraltes, AppliesTheSideOfTheOffsetAtTheStation) {
  struct Caso {
    const char *pk, *desplazamiento;
    std::string x, y, cota, pendiente;
  } casos[] = {
      {"50", "-3.5", "440027.200", "4474042.100", "100.930", "0.020"},    // "B": crowned, -2 %
      {"50", "3.5", "440032.800", "4474037.900", "100.930", "0.020"},
      {"130", "-5", "440074.000", "4474107.000", "102.510", "0.020"},     // left 0 % half way to 160
      {"130", "5", "440082.000", "4474101.000", "102.410", "0.020"},      // right still -2 %
      {"200", "-3.5", "440117.200", "4474162.100", "103.140", "0.000"},   // the crest's vertex, 4 % up
      {"200", "3.5", "440122.800", "4474157.900", "102.860", "0.000"},    // and 4 % down
      {"200", "0", "440120.000", "4474160.000", "103.000", "0.000"},      // the axis: no superelevation
      {"230", "-10", "440130.000", "4474190.000", "103.010", "-0.020"},   // 1 % left, -3 % right
      {"230", "10", "440146.000", "4474178.000", "102.610", "-0.020"},
      {"300", "-7", "440174.400", "4474244.200", "101.860", "-0.020"},    // "P": crowned again
      {"400", "2", "440241.600", "4474318.800", "99.960", "0.000"},       // the last station, a vertex
  };
  a::Script s;
  s.Do([] { EXPECT_EQ(a::Text(D::kIdEtiquetaCota), M(1, 9, 108) + " " + M(0, 8, 158)); });
  for (const Caso& c : casos) {
    s.SetText(D::kIdPK, c.pk).SetText(D::kIdDesplazamiento, c.desplazamiento).Click(D::kIdCalcular);
    s.Do([&] {
      SCOPED_TRACE(std::string(c.pk) + " " + c.desplazamiento);
      EXPECT_EQ(a::Text(D::kIdX), c.x);
      EXPECT_EQ(a::Text(D::kIdY), c.y);
      EXPECT_EQ(a::Text(D::kIdCota), c.cota);
      EXPECT_EQ(a::Text(D::kIdPendiente), c.pendiente);
    });
  }
  Abrir(std::move(s));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The stored point takes the elevation with the superelevation applied.
TEST_F(PuntosConPeraltes, StoresThePointAtItsSuperelevatedElevation) {
  a::Script s;
  s.SetText(D::kIdPK, "230").SetText(D::kIdDesplazamiento, "-10").Click(D::kIdCalcular);
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 4, 68) + " 1");
  Abrir(std::move(s));
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0].X, 440130.0, 1e-6);
  EXPECT_NEAR(p[0].Y, 4474190.0, 1e-6);
  EXPECT_NEAR(p[0].Z, 103.01, 1e-6);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A superelevation file with a line that is no record says so when the
// screen opens; the elevations are then the grade line's alone.
TEST_F(PuntosConPeraltes, AnUnreadableSuperelevationFileIsLeftOut) {
  root_.Write("\\Msl\\obra\\obra.per", "0.000 B\r\n150.000 4.000\r\n400.000 P\r\n");
  a::Script s;
  s.AnswerBox(IDOK, M(1, 3, 116));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdEtiquetaCota), M(1, 9, 108)); });
  s.SetText(D::kIdPK, "200").SetText(D::kIdDesplazamiento, "-3.5").Click(D::kIdCalcular);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdCota), "103.000"); });
  Abrir(std::move(s));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
