// The main menu's grid row: the points file first, the grid screen over
// the job only when one was named.
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/app_fixture.h"
#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/point_grid_dialog.h"

namespace {

namespace ui = plat::automation;

// Plays the grid menu row twice over a one-point job, once naming a points file and once
// cancelling the file screen, and checks from the template seen whether the grid screen followed.
// Each pass queues its script before calling the handler, which returns only when its screens are
// closed.
class FilaMalla : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
    root_.Write("\\Msl\\obra\\obra.pun", "1 0.000 0.000 0.000 A\r\n");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    // The global job path has to be filled first, because it is the path the job file is created
    // at.
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
  }
};

TEST_F(FilaMalla, OpensTheGridScreenOnlyWhenAFileIsNamed) {
  for (const bool nombrado : {true, false}) {
    SCOPED_TRACE(nombrado);
    ui::Session sesion;
    int visto = 0;
    ui::Script s;
    // Waits 100 past the file screen's own filling delay, so the name is typed after the list has
    // been filled.
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100);
    if (nombrado) {
      s.SetText(CDlgSeleccionFichero::kIdNombre, "malla").ClickAt(228, 10);
      s.Do([&] { visto = plat::ui::DialogTemplateId(ui::ActiveDialog()); }).Close();
    } else {
      s.ClickAt(10, 10);  // the title bar's Cancel
    }
    ui::Run(std::move(s));
    MenuMallaPuntos(nullptr, 0);
    // On the cancelled pass no step writes the template, so it keeps its initial 0.
    EXPECT_EQ(visto, nombrado ? CDlgMallaPuntos::kPlantilla : 0);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_EQ(ui::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
