// The continuous set-up's OK reaches the continuous survey screen once the
// program has installed its screens.
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/tests/screen_fixture.h"
#include "gnss/continuous_recording_dialog.h"
#include "gnss/precision_warning.h"
#include "platform/automation/automation.h"
#include "platform/ui/dialog.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/continuous/continuous_survey_screen.h"

namespace {

namespace a = plat::automation;

class LevantamientoContinuoInstalado : public PantallaTest {
 protected:
  void TearDown() override {
    FijarLevantamientoContinuo(nullptr);
    FijarAvisoPrecision(nullptr);
    PantallaTest::TearDown();
  }
};

TEST_F(LevantamientoContinuoInstalado, TheSetUpsOkOpensTheContinuousSurveyScreen) {
  Trabajo("Obra");
  const char* puntos = "\\Msl\\Obra\\Obra.pun";
  root_.Write(puntos, "");
  ASSERT_EQ(FijarFicheroProyecto(puntos, kComponentePuntos), 1);
  gConfiguracion.CheckLevTiempo = 1;
  gConfiguracion.TomarLevTiempo = 2.0;
  InstalarPantallasPrograma();
  std::vector<int> vistas;
  a::Script s;
  s.Do([&] {
    vistas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog()));
    SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0);
  });
  s.Advance(400).Do([&] { vistas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); });
  // This job has no receiver style: closing, the survey screen says so.
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); }).AnswerBox(IDOK);
  s.Do([&] { vistas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); }).Close();
  a::Run(std::move(s));
  CDlgGrabacionContinua dlg(nullptr);
  dlg.DoModal();
  EXPECT_EQ(vistas, (std::vector<int>{CDlgGrabacionContinua::kPlantilla, CDlgLevantamientoContinuo::kPlantilla,
                                      CDlgGrabacionContinua::kPlantilla}));
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
