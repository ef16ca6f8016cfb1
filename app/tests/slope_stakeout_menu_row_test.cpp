// The stake-out menu's slope row: the results file and the rover first,
// then the slope settings with the main screen's refresh off; their OK
// reaches the slope stake-out screen once the program has installed it.
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/receiver_commands_fixture.h"
#include "gnss/precision_warning.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "road/fichero_eje.h"
#include "survey/stakeout/graphic_screen_base.h"
#include "survey/stakeout/slope_settings_dialog.h"
#include "survey/stakeout/survey_screen_hook.h"

namespace {

namespace a = plat::automation;

class FilaTaludes : public OrdenesReceptorTest {
 protected:
  void SetUp() override {
    OrdenesReceptorTest::SetUp();
    const char* eje = "\\Msl\\Presa\\Presa.eje";
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440000.0, 4474100.0, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(eje, v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(eje, kComponenteEje), 1);
  }
  void TearDown() override {
    FijarReplanteoTaludes(nullptr);
    FijarPantallaLevantamiento(nullptr);
    FijarAvisoPrecision(nullptr);
    gFicheroResultados[0] = '\0';
    OrdenesReceptorTest::TearDown();
  }
  static int Plantilla() { return plat::ui::DialogTemplateId(a::ActiveDialog()); }
};

TEST_F(FilaTaludes, TheSettingsOpenAfterThePreparationAndTheirOkRunsTheStakeOut) {
  InstalarPantallasPrograma();
  plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\Presa\\Presa.res");
  PrincipalEspia principal;
  std::vector<int> vistas;
  bool suspendido = false;
  a::Script s;
  s.Do([&] {
    vistas.push_back(Plantilla());
    suspendido = principal.Suspendido();
    SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0);
  });
  s.Advance(1200).Do([&] { vistas.push_back(Plantilla()); }).Close();
  s.Do([&] { vistas.push_back(Plantilla()); }).Close();
  a::Run(std::move(s));
  MenuReplanteoTaludes(&principal, 0);
  EXPECT_EQ(vistas, (std::vector<int>{CDlgTaludes::kPlantilla, CDlgGraficoBase::kPlantilla, CDlgTaludes::kPlantilla}));
  EXPECT_TRUE(suspendido);
  EXPECT_EQ(principal.reanudaciones, principal.suspensiones);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Declining the results file opens nothing.
TEST_F(FilaTaludes, DecliningTheResultsFileOpensNothing) {
  PrincipalEspia principal;
  a::Script s;
  s.AnswerBox(IDNO, M(1, 5, 193));
  a::Run(std::move(s));
  MenuReplanteoTaludes(&principal, 0);
  EXPECT_EQ(principal.suspensiones, 0);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
