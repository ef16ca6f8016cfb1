// The optional cut and fill slopes in the user's slope unit, and the screen
// in both orientations and languages.
#include <string>
#include <vector>

#include "platform/testing/screen_layout.h"
#include "shell/geometry/unidades.h"
#include "survey/continuous/optional_slopes_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgTaludesOpcionales;

// Each test sets the global slope unit itself, so the fixture puts back the old one afterwards;
// otherwise the last unit used would leak into later tests in the same process.
class TaludesOpcionales : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    unidad_ = gUnidadTaludes;
  }
  void TearDown() override {
    gUnidadTaludes = unidad_;
    SurveyTest::TearDown();
  }
  int unidad_ = 0;
};

// Shown and read back in each unit: x/y as it is, y/x and percent inverted.
TEST_F(TaludesOpcionales, ShowAndReadBackInTheSlopeUnit) {
  // The slopes given to the dialog and read from it are x/y in each row; just the screen text
  // follows the unit. In percent, 0.5 shows as 100 / 0.5 = 200.000 and a typed 50 reads back as
  // 100 / 50 = 2.0. In y/x, 4.0 shows as 1 / 4 = 0.250. The typed 0.001 in the last row is the
  // smallest slope accepted.
  struct Caso {
    int unidad;
    double desmonte, terraplen;
    std::string desmonteVisto, terraplenVisto, etiqueta;
    const char* desmonteTecleado;
    const char* terraplenTecleado;
    double desmonteLeido, terraplenLeido;
  } casos[] = {
      {2, 0.5, 1.5, "200.000", "66.667", "Talud %", "50", "100", 2.0, 1.0},
      {1, 0.5, 4.0, "2.000", "0.250", "Talud y/x", "4", "0.5", 0.25, 2.0},
      {0, 0.5, 1.5, "0.500", "1.500", "Talud x/y", "3", "0.001", 3.0, 0.001},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unidad);
    gUnidadTaludes = c.unidad;
    D dlg(nullptr);
    dlg.taludDesmonte = c.desmonte, dlg.taludTerraplen = c.terraplen;
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdDesmonte), c.desmonteVisto);
      EXPECT_EQ(a::Text(D::kIdTerraplen), c.terraplenVisto);
      EXPECT_EQ(a::Text(D::kIdEtiquetaDesmonte), c.etiqueta);
      EXPECT_EQ(a::Text(D::kIdEtiquetaTerraplen), c.etiqueta);
      EXPECT_EQ(a::Text(D::kIdGrupoDesmonte), M(1, 7, 152));
      EXPECT_EQ(a::Text(D::kIdGrupoTerraplen), M(1, 7, 153));
    });
    s.SetText(D::kIdDesmonte, c.desmonteTecleado).SetText(D::kIdTerraplen, c.terraplenTecleado);
    Aceptar(s);
    // The script is handed over before DoModal, which blocks until a step closes the dialog. The
    // lambdas may capture the row by reference because DoModal returns within the same pass.
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_NEAR(dlg.taludDesmonte, c.desmonteLeido, 1e-12);
    EXPECT_NEAR(dlg.taludTerraplen, c.terraplenLeido, 1e-12);
    EXPECT_EQ(Cajas(), std::vector<std::string>{});
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A slope below 0.001, or no number, is refused with its warning: the dialog
// stays open with that field focused and the opener's slopes unchanged;
// Cancel keeps them too.
TEST_F(TaludesOpcionales, ABadSlopeKeepsTheDialogOpenOnItsField) {
  gUnidadTaludes = 2;
  struct Caso {
    const char* desmonte;
    const char* terraplen;
    int foco;
  } casos[] = {{"0", "50", D::kIdDesmonte}, {"50", "0", D::kIdTerraplen}, {"50", "0,5", D::kIdTerraplen},
               {"", "50", D::kIdDesmonte},  {"-10", "50", D::kIdDesmonte}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.desmonte) + " / " + c.terraplen);
    D dlg(nullptr);
    dlg.taludDesmonte = 0.5, dlg.taludTerraplen = 1.5;
    a::Script s;
    s.SetText(D::kIdDesmonte, c.desmonte).SetText(D::kIdTerraplen, c.terraplen);
    Aceptar(s);
    s.AnswerBox(IDOK);
    s.Do([&] {
      // A failed ASSERT leaves just this lambda: the script goes on to close the dialog and the
      // checks after DoModal still run.
      ASSERT_NE(a::FindDialog(D::kPlantilla), nullptr);
      EXPECT_EQ(::GetFocus(), a::Control(c.foco));
    });
    s.Close();
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(a::StepsLeft(), 0u);
    // Compared exactly, since nothing may be written back. In the rows with a valid cut of 50,
    // storing it before the fill is checked would leave 2.0 here.
    EXPECT_EQ(dlg.taludDesmonte, 0.5);
    EXPECT_EQ(dlg.taludTerraplen, 1.5);
    EXPECT_EQ(Cajas().size(), 1u);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(TaludesOpcionales, FitsBothOrientationsAndLanguages) {
  gUnidadTaludes = 2;
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre =
        std::string("optional-slopes-") + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    // Language and screen size are set before the dialog is built. The name made from both keeps
    // the four captures apart, as in "screen-optional-slopes-es-portrait".
    Pantalla(c.idioma, c.ancho, c.alto);
    D dlg(nullptr);
    dlg.taludDesmonte = 0.5, dlg.taludTerraplen = 1.5;
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      EXPECT_EQ(a::Text(D::kIdGrupoTerraplen), M(1, 7, 153));
    });
    s.Capture(Png("screen-" + nombre));
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
