// The main menu's local-system rows: a new system through its model and
// mode, and a system opened from its file in the job's folder.
#include <string>

#include "app/startup/menu_handlers.h"
#include "app/tests/app_fixture.h"
#include "crsui/local_systems_screen.h"
#include "crsui/new_local_system_dialog.h"
#include "geodesy/localsys/plane_models.h"
#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "shell/framework/dlg_base.h"

namespace {

namespace ui = plat::automation;
using S = CDlgSistemasLocales;

class FilasSistemasLocales : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
    CDlgBase::FijarTecladoPantalla(false);
    root_.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    S::UltimaCarpeta().clear();
  }
  void TearDown() override {
    S::UltimaCarpeta().clear();
    CDlgBase::FijarTecladoPantalla(true);
    AplicacionTest::TearDown();
  }
};

TEST_F(FilasSistemasLocales, ANewSystemOpensTheScreenOfTheChosenModel) {
  ui::Session sesion;
  ui::Script s;
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), CDlgNuevoSistemaLocal::kPlantilla); });
  s.SelectCombo(CDlgNuevoSistemaLocal::kIdDimension, 2).SelectList(CDlgNuevoSistemaLocal::kIdModelo, 1);
  s.ClickAt(228, 10).Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), S::kPlantilla);
    // Kind 8: nine parameters, the last the slope in Y.
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 16), M(1, 1, 175));
    EXPECT_TRUE(ui::IsVisible(S::kIdPares));
  });
  s.ClickAt(10, 10);
  ui::Run(std::move(s));
  MenuNuevoSistemaLocal(nullptr, 0);
  ui::Advance(1000);
  EXPECT_TRUE(ui::Failures().empty());
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

TEST_F(FilasSistemasLocales, AFileOfTheJobOpensWithItsKindAndPairs) {
  CListaPuntosControl l;
  for (int i = 0; i < 3; ++i) {
    CPuntoControl p;
    p.FijarNombre(std::to_string(i + 1).c_str());
    p.FijarOrigen(100.0 * i, 50.0 * i * i, 0.0);
    p.FijarDestino(100.0 * i + 5.0, 50.0 * i * i - 3.0, 0.0);
    l.Anadir(p);
  }
  CHelmert2D h(&l);
  ASSERT_TRUE(h.Ajustar());
  ASSERT_TRUE(h.GrabarFichero("\\Msl\\obra\\site.ntr"));
  ui::Session sesion;
  ui::Script s;
  s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100).Do([] {
    ui::ClickTreeItem(CDlgSeleccionFichero::kIdArbol, "site.ntr");
  });
  s.ClickAt(228, 10).Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), S::kPlantilla);
    EXPECT_EQ(SendMessage(ui::Control(S::kIdPares), LVM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(ui::Text(S::kIdEtiqueta0 + 6), M(1, 6, 45));
  });
  s.ClickAt(10, 10);
  ui::Run(std::move(s));
  MenuSistemasLocales(nullptr, 0);
  ui::Advance(1000);
  EXPECT_TRUE(ui::Failures().empty());
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
