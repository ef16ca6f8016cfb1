// A point from a known point, a distance and an azimuth.
#include <cstdio>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "survey/polar_point_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgPolaresRectangulares;

int Conocido(EntradaCoordenadas& e) {
  std::snprintf(e.fuente, sizeof e.fuente, "%s", "Tecleado");
  e.x = 1000.0, e.y = 2000.0, e.z = 50.0;
  return IDOK;
}

class PolaresRectangulares : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    FijarEntradaCoordenadas(Conocido);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    SurveyTest::TearDown();
  }
  void Abrir(a::Script s) {
    s.Close();
    D dlg(nullptr);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  static std::vector<std::string> Resultado() { return {a::Text(D::kIdX), a::Text(D::kIdY), a::Text(D::kIdZ)}; }
};

// The azimuth is taken as typed in gons, beyond 400 too.
TEST_F(PolaresRectangulares, ComputesFromTheKnownPoint) {
  struct Caso {
    const char *distancia, *acimut;
    std::vector<std::string> esperado;
  } casos[] = {
      {"10", "100", {"1010.000", "2000.000", "50.000"}},
      {"10", "450", {"1007.071", "2007.071", "50.000"}},
      {"25.5", "200", {"1000.000", "1974.500", "50.000"}},
      {"0", "0", {"1000.000", "2000.000", "50.000"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.distancia) + " " + c.acimut);
    a::Script s;
    s.Click(D::kIdElegir).SetText(D::kIdDistancia, c.distancia).SetText(D::kIdAcimut, c.acimut);
    s.Click(D::kIdCalcular);
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdFuente), "Tecleado");
      EXPECT_EQ(Resultado(), c.esperado);
      EXPECT_TRUE(a::IsEnabled(D::kIdGrabar));
    });
    Abrir(std::move(s));
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a known point, or with a field that is no number, nothing is
// computed and nothing can be stored.
TEST_F(PolaresRectangulares, RefusesWithoutAKnownPointOrANumber) {
  a::Script s;
  s.Click(D::kIdCalcular).AnswerBox(IDOK, M(1, 7, 73));
  s.Do([] {
    EXPECT_EQ(Resultado(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(a::IsEnabled(D::kIdGrabar));
  });
  s.Click(D::kIdElegir).SetText(D::kIdDistancia, "1O").Click(D::kIdCalcular).AnswerBox(IDOK);
  s.Do([] {
    EXPECT_EQ(::GetFocus(), a::Control(D::kIdDistancia));
    EXPECT_FALSE(a::IsEnabled(D::kIdGrabar));
  });
  s.SetText(D::kIdDistancia, "10").SetText(D::kIdAcimut, "").Click(D::kIdCalcular).AnswerBox(IDOK);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdX), ""); });
  Abrir(std::move(s));
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// One store per calculation, under the typed number with blanks made safe;
// an empty number is asked for.
TEST_F(PolaresRectangulares, StoresOncePerCalculation) {
  a::Script s;
  s.Click(D::kIdElegir).SetText(D::kIdDistancia, "10").SetText(D::kIdAcimut, "100").Click(D::kIdCalcular);
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 104));
  s.SetText(D::kIdNumero, "P 1\t2").SetText(D::kIdCodigo, "ARQ");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(0, 4, 68) + " P_1_2");
  s.Do([] { EXPECT_FALSE(a::IsEnabled(D::kIdGrabar)); });
  // However the command comes, one calculation stores one point.
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, MAKEWPARAM(D::kIdGrabar, BN_CLICKED), 0); });
  Abrir(std::move(s));
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_STREQ(p[0].Nombre, "P_1_2");
  EXPECT_STREQ(p[0].Codigo, "ARQ");
  EXPECT_DOUBLE_EQ(p[0].X, 1010.0);
  EXPECT_DOUBLE_EQ(p[0].Y, 2000.0);
  EXPECT_DOUBLE_EQ(p[0].Z, 50.0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Names the points file cannot hold are refused by the name's own check,
// and the result stays to be stored under a better one.
TEST_F(PolaresRectangulares, RefusesNamesTheFileCannotHold) {
  const std::string largo(64, 'N');
  for (const std::string& nombre : {std::string("a:b"), std::string("P|1"), std::string("P\r1"), largo}) {
    SCOPED_TRACE(nombre);
    a::Script s;
    s.Click(D::kIdElegir).Click(D::kIdCalcular).SetText(D::kIdNumero, nombre);
    s.Click(D::kIdGrabar).AnswerBox(IDOK);
    s.Do([] { EXPECT_TRUE(a::IsEnabled(D::kIdGrabar)); });
    Abrir(std::move(s));
  }
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
