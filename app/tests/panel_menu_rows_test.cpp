// The cross-section and live-position panels open from their menu rows, the
// position panel after the rover set-up and with the main screen's refresh
// held; the stake-out set-ups reach the cross-section panel as their picker.
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/receiver_commands_fixture.h"
#include "gnss/rover_setup.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/graphic_screen_base.h"

namespace {

namespace a = plat::automation;

// Runs the two menu handlers and the two cross-section pickers against a small section file
// written to a scratch tree. Each opening blocks until its panel closes, so a script is queued
// first and its steps run from inside the panel, recording the dialog template and the refresh
// state for checks afterwards. The job file, the current section path and the picker hooks are
// global state, set up and cleared around each test.
class FilasPaneles : public OrdenesReceptorTest {
 protected:
  void SetUp() override {
    OrdenesReceptorTest::SetUp();
    gFicheroTransversalesActual[0] = '\0';
    // All three rows start with 10, the station the picker test later passes to
    // ElegirPuntoTransversal.
    root_.Write(kSecciones, "10 -4 100 B\n10 0 100.2 0\n10 4 100 B\n");
    ASSERT_EQ(FijarFicheroProyecto(kSecciones, kComponenteModificados), 1);
  }
  void TearDown() override {
    // InstalarPantallasPrograma fills these hooks for the whole process, so they are emptied
    // before the base fixture goes, or a later test would still reach the panel.
    FijarElegirCodigoTransversal(nullptr);
    FijarElegirPuntoTransversal(nullptr);
    gFicheroTransversalesActual[0] = '\0';
    OrdenesReceptorTest::TearDown();
  }
  static constexpr const char* kSecciones = "\\Msl\\Presa\\Presa.tra";
};

TEST_F(FilasPaneles, BothRowsOpenTheirPanel) {
  PrincipalEspia principal;
  struct Caso {
    void (*orden)(void*, int);
    const char* titulo;
    bool suspendido;
  } casos[] = {{MenuPanelTransversales, "(0,2,12)", false}, {MenuPanelPosicion, "(1,1,81)", true}};
  // A surface makes the job one the position panel opens on.
  root_.Write("\\Msl\\Presa\\Presa.sup", "SUP\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Presa\\Presa.sup", kComponenteSuperficie), 1);
  // Set once, before the loop: the cross-section row must leave the flag alone, since its script
  // has no step for the set-up, and the position row must bring it to 0.
  gConfigurarMovilPendiente = 1;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.titulo);
    int plantilla = 0;
    bool suspendido = false;
    a::Script s;
    if (c.suspendido) Aceptar(s);  // the rover set-up
    // The hold is only visible while the panel is open; once the handler returns it has been
    // released, as the check after the call confirms.
    s.Advance(600).Advance(1000).Advance(1000).Do([&] {
      plantilla = plat::ui::DialogTemplateId(a::ActiveDialog());
      suspendido = principal.Suspendido();
    });
    s.Close();
    a::Run(std::move(s));
    c.orden(&principal, 0);
    EXPECT_EQ(plantilla, CDlgGraficoBase::kPlantilla);
    EXPECT_EQ(suspendido, c.suspendido);
    EXPECT_FALSE(principal.Suspendido());
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  // The count runs over both rows, so 1 means the position row held the refresh once and the
  // cross-section row never did.
  EXPECT_EQ(principal.suspensiones, 1);
  EXPECT_EQ(gConfigurarMovilPendiente, 0) << "the rover was set up";
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(FilasPaneles, TheStakeoutPickerIsTheInstalledCrossSectionPanel) {
  InstalarPantallasPrograma();
  int plantilla = 0;
  a::Script s;
  s.Advance(600).Do([&] { plantilla = plat::ui::DialogTemplateId(a::ActiveDialog()); });
  s.Close();
  a::Run(std::move(s));
  char codigo[64] = "x";
  EXPECT_EQ(ElegirCodigoTransversal(nullptr, codigo, sizeof codigo), 0) << "cancelled";
  EXPECT_EQ(plantilla, CDlgGraficoBase::kPlantilla);
  // The station stake-outs' ">" opens the same panel at their station.
  plantilla = 0;
  // The first script is spent by the first picker, so the second opening needs its own, with the
  // template cleared again to prove a new panel came up.
  a::Script t;
  t.Advance(600).Do([&] { plantilla = plat::ui::DialogTemplateId(a::ActiveDialog()); });
  t.Close();
  a::Run(std::move(t));
  PuntoTransversalElegido punto;
  EXPECT_EQ(ElegirPuntoTransversal(nullptr, 1, 10.0, punto), 0) << "cancelled";
  EXPECT_EQ(plantilla, CDlgGraficoBase::kPlantilla);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
