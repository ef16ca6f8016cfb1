// Points of the job's alignment at a station and offset.
#include <string>
#include <vector>

#include "road/fichero_eje.h"
#include "shell/geometry/unidades.h"
#include "survey/alignment_point_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgPuntosSobreEje;

class PuntosSobreEje : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    unidad_ = gUnidadAngulos;
    gUnidadAngulos = 1;  // gons
    // A straight of 500 m towards azimuth 40.9666 from a grid origin.
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(kEje, v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
  }
  void TearDown() override {
    gUnidadAngulos = unidad_;
    SurveyTest::TearDown();
  }
  void Rasante(const char* texto) {
    root_.Write(kRasante, texto);
    ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
  }
  void Abrir(a::Script s, int soloEje) {
    s.Close();
    D dlg(nullptr, soloEje);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  static std::vector<std::string> Resultados() {
    std::vector<std::string> r;
    for (int id : {D::kIdX, D::kIdY, D::kIdCota, D::kIdAcimut, D::kIdRadio, D::kIdPendiente}) r.push_back(a::Text(id));
    return r;
  }
  static constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
  static constexpr const char* kRasante = "\\Msl\\obra\\obra.ras";
  int unidad_ = 0;
};

// Both ends of the alignment are accepted, a millimetre beyond is refused
// by the field's bound; right offsets are positive; a vertex of the grade
// line has no grade of its own.
TEST_F(PuntosSobreEje, ComputesWithinTheAlignmentInclusive) {
  Rasante("0.000 100.000 0 0 0\r\n500.000 110.000 0 0 0\r\n");
  struct Caso {
    const char *pk, *desplazamiento;
    bool aceptado;
    std::vector<std::string> esperado;
  } casos[] = {
      {"250", "10", true, {"440158.000", "4474194.000", "105.000", "40.9666", "0.000", "0.020"}},
      {"0", "0", true, {"440000.000", "4474000.000", "100.000", "40.9666", "0.000", "0.000"}},
      {"500", "-5", true, {"440296.000", "4474403.000", "110.000", "40.9666", "0.000", "0.000"}},
      {"-0.001", "0", false, {"", "", "", "", "", ""}},
      {"500.001", "0", false, {"", "", "", "", "", ""}},
      {"100", "x", false, {"", "", "", "", "", ""}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pk) + " " + c.desplazamiento);
    a::Script s;
    s.SetText(D::kIdPK, c.pk).SetText(D::kIdDesplazamiento, c.desplazamiento).Click(D::kIdCalcular);
    if (!c.aceptado) s.AnswerBox(IDOK);
    s.Do([&] {
      EXPECT_EQ(Resultados(), c.esperado);
      EXPECT_EQ(a::IsEnabled(D::kIdGrabar), c.aceptado);
    });
    Abrir(std::move(s), 0);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A grade line shorter than the alignment has no elevation beyond its end:
// the earlier results go, nothing can be stored, and it says so.
TEST_F(PuntosSobreEje, AFailedCalculationLeavesNothingToStore) {
  Rasante("0.000 100.000 0 0 0\r\n200.000 104.000 0 0 0\r\n");
  a::Script s;
  s.SetText(D::kIdPK, "100").SetText(D::kIdDesplazamiento, "0").Click(D::kIdCalcular);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdCota), "102.000"); });
  s.SetText(D::kIdPK, "300").Click(D::kIdCalcular).AnswerBox(IDOK, M(0, 5, 61));
  s.Do([] {
    EXPECT_EQ(Resultados(), std::vector<std::string>(6, ""));
    EXPECT_FALSE(a::IsEnabled(D::kIdGrabar));
  });
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, MAKEWPARAM(D::kIdGrabar, BN_CLICKED), 0); });
  Abrir(std::move(s), 0);
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The alignment alone: no elevation rows, a stored point at Z 0, and a
// second "Grabar" finds nothing to store.
TEST_F(PuntosSobreEje, AlignmentOnlyStoresOnceAtZeroElevation) {
  Rasante("0.000 100.000 0 0 0\r\n500.000 110.000 0 0 0\r\n");
  a::Script s;
  s.Do([] {
    for (int id : {D::kIdCota, D::kIdPendiente, D::kIdEtiquetaCota, D::kIdEtiquetaPendiente})
      EXPECT_FALSE(a::IsVisible(id)) << id;
  });
  s.SetText(D::kIdPK, "250").SetText(D::kIdDesplazamiento, "10").Click(D::kIdCalcular);
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 4, 68) + " 1");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, MAKEWPARAM(D::kIdGrabar, BN_CLICKED), 0); });
  Abrir(std::move(s), 1);
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_DOUBLE_EQ(p[0].X, 440158.0);
  EXPECT_DOUBLE_EQ(p[0].Y, 4474194.0);
  EXPECT_DOUBLE_EQ(p[0].Z, 0.0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
