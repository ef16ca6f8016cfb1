// The grade line's elevation and grade at a typed station.
#include <string>
#include <vector>

#include "survey/grade_elevation_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgCotaRasante;

class CotaRasante : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    root_.Write(kRasante, "0.000 100.000 0 0 0\r\n500.000 105.000 0 0 0\r\n1000.000 100.000 0 0 0\r\n");
    ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
  }
  static constexpr const char* kRasante = "\\Msl\\obra\\obra.ras";
};

// Both ends of the grade line are accepted (a vertex has no grade of its
// own), a millimetre beyond either is refused with the bound's warning.
TEST_F(CotaRasante, AcceptsTheEndsInclusiveAndRefusesBeyond) {
  struct Caso {
    const char* pk;
    std::string aviso, cota, pendiente;
  } casos[] = {
      {"0", "", "100.000", "0.000000"},
      {"250.5", "", "102.505", "0.010000"},
      {"750", "", "102.500", "-0.010000"},
      {"1000", "", "100.000", "0.000000"},
      {"-0.001", "1,5,143", "", ""},
      {"1000.001", "1,5,144", "", ""},
      {"a12", "1,5,140", "", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.pk);
    a::Script s;
    s.SetText(D::kIdPK, c.pk).Click(D::kIdCalcular);
    if (!c.aviso.empty()) {
      s.AnswerBox(IDOK);
      s.Do([] { EXPECT_EQ(::GetFocus(), a::Control(D::kIdPK)); });
    }
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdCota), c.cota);
      EXPECT_EQ(a::Text(D::kIdPendiente), c.pendiente);
    });
    s.Close();
    D dlg(nullptr);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    const std::vector<std::string> cajas = Cajas();
    if (!c.aviso.empty()) {
      ASSERT_EQ(cajas.size(), 1u);
      const int g = std::stoi(c.aviso.substr(2)), i = std::stoi(c.aviso.substr(c.aviso.rfind(',') + 1));
      EXPECT_EQ(cajas[0].substr(0, 20), M(1, g, i).substr(0, 20));
    } else {
      EXPECT_TRUE(cajas.empty());
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A job without a grade line says so and the screen does not open.
TEST_F(CotaRasante, AJobWithoutAGradeLineClosesAtOnce) {
  ASSERT_EQ(FijarFicheroProyecto("", kComponenteRasante), 1);
  a::Script s;
  s.AnswerBox(IDOK, M(0, 5, 42));
  D dlg(nullptr);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
