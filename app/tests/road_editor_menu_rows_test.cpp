// The main menu's rows of the taken-points alignment and of the simple
// section generator, as the program installs them.
#include <string>
#include <vector>

#include "app/lists/section_list_screen.h"
#include "app/screens/program_screens.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_properties_screen.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/test_driver_screen.h"
#include "gnss/precision_warning.h"
#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "project/file_browser_screen.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "survey/road_editors/simple_sections_screen.h"
#include "survey/road_editors/taken_alignment_screen.h"

namespace {

namespace ui = plat::automation;

// A job, and the test receiver bound but not linked.
class FilasEditoresCarretera : public PantallaConReceptorPrueba {
 protected:
  void SetUp() override {
    PantallaConReceptorPrueba::SetUp();
    Trabajo("obra");
  }
  void TearDown() override {
    FijarGeneradorSeccionSencilla({});
    FijarDialogosComponentes({});
    FijarDialogoSistemasProyecto({});
    FijarSeleccionPuntosTabla({});
    FijarObservacionesPuntoTabla({});
    FijarSelectorSimboloTabla({});
    FijarAvisoPrecision(nullptr);
    PantallaConReceptorPrueba::TearDown();
  }
  static std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }
  // A name typed in the file browser, or its Cancel.
  static void Nombrar(ui::Script& s, const char* nombre) {
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100);
    if (nombre) s.SetText(CDlgSeleccionFichero::kIdNombre, nombre).ClickAt(228, 10);
    else s.ClickAt(10, 10);
  }
};

// Both files named first; either one refused, no screen. Without a
// connected receiver the screen's rover check closes it again.
TEST_F(FilasEditoresCarretera, TakingAnAlignmentAsksForBothFilesFirst) {
  struct Caso {
    const char* eje;
    const char* rasante;
    bool abierta;
  } casos[] = {{"tomado", "tomada", true}, {"tomado", nullptr, false}, {nullptr, nullptr, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.eje ? c.eje : "-") + " " + (c.rasante ? c.rasante : "-"));
    bool vista = false;
    ui::Script s;
    Nombrar(s, c.eje);
    if (c.eje) Nombrar(s, c.rasante);
    if (c.abierta) {
      s.Do([&] { vista = ui::FindDialog(CDlgTomarEje::kPlantilla) != nullptr; }, ui::Script::Kind::Box);
      s.AnswerBox(IDOK, M(1, 5, 103));
    }
    ui::Run(std::move(s));
    MenuTomarEje(nullptr, 0);
    EXPECT_EQ(vista, c.abierta);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_EQ(ui::Failures(), std::vector<std::string>{});
  }
}

TEST_F(FilasEditoresCarretera, TheProgramInstallsTheSimpleSectionGenerator) {
  InstalarPantallasPrograma();
  int plantilla = 0;
  ui::Script s;
  s.Do([&] { plantilla = plat::ui::DialogTemplateId(ui::ActiveDialog()); }).Close();
  ui::Run(std::move(s));
  MenuSeccionSencilla(nullptr, 0);
  EXPECT_EQ(plantilla, CDlgSeccionSencilla::kPlantilla);
  EXPECT_EQ(ui::StepsLeft(), 0u);
  EXPECT_EQ(ui::Failures(), std::vector<std::string>{});
}

}  // namespace
