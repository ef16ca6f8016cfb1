// The stake-out screens' "measure points" reaches the point survey screen,
// without its map, once the program has installed its screens.
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/tests/screen_fixture.h"
#include "gnss/precision_warning.h"
#include "platform/automation/automation.h"
#include "platform/ui/dialog.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/measure/point_survey_screen.h"
#include "survey/stakeout/survey_screen_hook.h"

namespace {

namespace a = plat::automation;

class LevantamientoDesdeReplanteo : public PantallaTest {
 protected:
  void TearDown() override {
    FijarPantallaLevantamiento(nullptr);
    FijarAvisoPrecision(nullptr);
    PantallaTest::TearDown();
  }
};

TEST_F(LevantamientoDesdeReplanteo, TheInstalledHookOpensThePointSurveyScreen) {
  Trabajo("Obra");
  const char* puntos = "\\Msl\\Obra\\Obra.pun";
  root_.Write(puntos, "");
  ASSERT_EQ(FijarFicheroProyecto(puntos, kComponentePuntos), 1);
  InstalarPantallasPrograma();
  int plantilla = 0;
  a::Script s;
  s.Do([&] { plantilla = plat::ui::DialogTemplateId(a::ActiveDialog()); });
  // This job has no receiver style: closing, the survey screen says so.
  s.Advance(400).Close().AnswerBox(IDOK);
  a::Run(std::move(s));
  AbrirPantallaLevantamiento(nullptr);
  EXPECT_EQ(plantilla, CDlgLevantamiento::kPlantilla);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
