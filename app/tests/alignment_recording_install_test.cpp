// The recording options' OK opens the program's alignment recording screen
// once the program has installed its screens.
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/tests/screen_fixture.h"
#include "platform/automation/automation.h"
#include "platform/ui/dialog.h"
#include "project/alignment_recording_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/road_recording/alignment_recording_screen.h"

namespace {

namespace a = plat::automation;

class GrabacionEjeInstalada : public PantallaTest {
 protected:
  void TearDown() override {
    FijarPantallaGrabacionEje(nullptr);
    PantallaTest::TearDown();
  }
};

TEST_F(GrabacionEjeInstalada, TheOptionsOpenTheRecordingScreen) {
  Trabajo("Obra");
  root_.Write("\\Msl\\Obra\\Obra.pun", "");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\Obra.pun", kComponentePuntos), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R1.eje", kComponenteEje), 1);
  InstalarPantallasPrograma();
  int plantilla = 0;
  a::Script s;
  s.ClickAt(228, 10).Advance(600);
  s.Do([&] { plantilla = plat::ui::DialogTemplateId(a::ActiveDialog()); });
  // Closing saves the antenna height into a receiver style this job lacks.
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); }).AnswerBox(IDOK);
  a::Run(std::move(s));
  CDlgGrabarEje dlg(nullptr);
  dlg.DoModal();
  EXPECT_EQ(plantilla, CDlgPerfilLongitudinalRasante::kPlantilla);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
