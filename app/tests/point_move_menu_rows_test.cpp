// The main menu's move rows: the point selection first, the move screen
// over it only when a point is marked.
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/app_fixture.h"
#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/point_selection_dialog.h"
#include "survey/rotate_points_dialog.h"
#include "survey/translate_points_dialog.h"

namespace {

namespace ui = plat::automation;

// Runs the translate and rotate rows over a two-point job, each with all points marked and then
// with none, giving four passes. The script answers the selection screen first, then either
// records and closes the move screen or answers a message box. Both outcomes are told apart by the
// template recorded, with 0 meaning no move screen was reached.
class FilasMoverPuntos : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
    root_.Write("\\Msl\\obra\\obra.pun", "1 100.000 200.000 50.000 A\r\n2 0.000 10.000 5.000 B\r\n");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    // The points file must be registered in the job, not just lie in its folder, for the selection
    // to have points to mark.
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.pun", kComponentePuntos), 1);
  }
};

TEST_F(FilasMoverPuntos, OpenTheMoveScreenOnlyWithAMarkedPoint) {
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;
  } filas[] = {{"translate", MenuTrasladarPuntos, CDlgTrasladarPuntos::kPlantilla},
               {"rotate", MenuGirarPuntos, CDlgGirarPuntos::kPlantilla}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    for (const bool todos : {true, false}) {
      ui::Session sesion;
      int visto = 0;
      ui::Script s;
      // Marks or clears explicitly, so a pass does not depend on which marks the selection screen
      // starts with.
      s.Click(todos ? CDlgSeleccionarPuntos::kIdTodos : CDlgSeleccionarPuntos::kIdLimpiar);
      s.ClickAt(228, 10);  // the title bar's OK
      if (todos) s.Do([&] { visto = plat::ui::DialogTemplateId(ui::ActiveDialog()); }).Close();
      else s.AnswerBox(IDOK, M(1, 5, 170));
      ui::Run(std::move(s));
      f.orden(nullptr, 0);
      EXPECT_EQ(visto, todos ? f.plantilla : 0);
      // A message box or screen that never appeared would leave its step unplayed, so zero steps
      // left confirms the whole sequence ran.
      EXPECT_EQ(ui::StepsLeft(), 0u);
      EXPECT_EQ(ui::Failures(), std::vector<std::string>{});
    }
  }
}

}  // namespace
