/*
 * Opens CDlgUnidades under scripted input and checks which units it shows, that OK writes both the
 * settings record and the unit globals, that Cancel writes neither, and that the catalogue texts
 * fit a small screen. The fixture resets the settings and globals first, because the dialog works
 * on them directly. A script is handed over before DoModal, which does not return until the dialog
 * closes, so the script's last step has to click OK or Cancel.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/automation/automation.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/window.h"
#include "shell/geometry/unidades.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "shell/testing/shipped_catalogue.h"
#include "shell/units/units_screen.h"

namespace auto_ = plat::automation;

namespace {

// The angle buttons in the order of their codes (not of their ids).
constexpr int kAngulos[] = {1345, 1347, 1346};
constexpr int kTaludes[] = {1824, 1825, 1826};

class PantallaUnidades : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(root_, "es");
    ASSERT_EQ(CargarCatalogoMensajes(0), 1);
    gConfiguracion = RegistroConfiguracion{};
    gUnidadAngulos = 1;
    gUnidadTaludes = 0;
  }
  // Gives the position of the checked button, or -1 for none. With buttons 0 and 2 checked, n goes
  // from -1 to 0 to 9, which matches no unit code, so a group with two marks fails the comparison.
  static int Marcado(const int (&ids)[3]) {
    int n = -1;
    for (int k = 0; k < 3; ++k)
      if (auto_::IsChecked(ids[k])) n = n == -1 ? k : 9;  // 9: more than one
    return n;
  }
  // OK and Cancel of the title bar.
  static constexpr POINT kAceptar{230, 10}, kCancelar{10, 10};

  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard guard_;
};

}  // namespace

TEST_F(PantallaUnidades, ShowsTheStoredUnitsAndOkSetsBothPlaces) {
  struct Caso {
    const char* que;
    int angulos, taludes;          // stored
    int angulosVisto, taludesVisto;  // button checked on opening
    int eleccionAngulos, eleccionTaludes;  // -1 leaves the group as it is
    int angulosFinal, taludesFinal;
  };
  // In the last row nobody clicks a unit, yet OK still rewrites the record: 7 opens as 1 and 5 as
  // 0, and those are the values stored.
  const Caso casos[] = {
      {"defaults to degrees and percent", 1, 0, 1, 0, 0, 2, 0, 2},
      {"radians and y/x", 0, 2, 0, 2, 2, 1, 2, 1},
      {"back to gons", 2, 1, 2, 1, 1, 0, 1, 0},
      // Codes outside the buttons show the unit they are converted in.
      {"unknown codes kept as gons and x/y", 7, 5, 1, 0, -1, -1, 1, 0},
  };
  auto_::Session sesion;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The globals are left as the row before set them, so a right button on opening shows that the
    // dialog reads the record.
    gConfiguracion.uAngulos = c.angulos;
    gConfiguracion.uTaludes = c.taludes;
    CDlgUnidades dlg(nullptr);
    // Marcado never gives -2, so a script that did not run is told apart from a group with no
    // button checked.
    int vistoA = -2, vistoT = -2;
    auto_::Script s;
    s.Do([&] {
      vistoA = Marcado(kAngulos);
      vistoT = Marcado(kTaludes);
    });
    if (c.eleccionAngulos >= 0) s.Click(kAngulos[c.eleccionAngulos]);
    if (c.eleccionTaludes >= 0) s.Click(kTaludes[c.eleccionTaludes]);
    s.Do([&] {
      // One button per group, whatever was clicked.
      EXPECT_EQ(Marcado(kAngulos), c.angulosFinal);
      EXPECT_EQ(Marcado(kTaludes), c.taludesFinal);
    });
    s.ClickAt(kAceptar.x, kAceptar.y);
    auto_::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(vistoA, c.angulosVisto);
    EXPECT_EQ(vistoT, c.taludesVisto);
    EXPECT_EQ(gUnidadAngulos, c.angulosFinal);
    EXPECT_EQ(gConfiguracion.uAngulos, c.angulosFinal);
    EXPECT_EQ(gUnidadTaludes, c.taludesFinal);
    EXPECT_EQ(gConfiguracion.uTaludes, c.taludesFinal);
  }
}

TEST_F(PantallaUnidades, CancelChangesNothing) {
  gConfiguracion.uAngulos = 0;
  gConfiguracion.uTaludes = 2;
  gUnidadAngulos = 0;
  gUnidadTaludes = 2;
  auto_::Session sesion;
  CDlgUnidades dlg(nullptr);
  auto_::Script s;
  // Angle code 2 and slope code 0 both differ from the stored 0 and 2, so a choice that leaked
  // through Cancel would show in either group.
  s.Click(1346).Click(1824).ClickAt(kCancelar.x, kCancelar.y);
  auto_::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(gUnidadAngulos, 0);
  EXPECT_EQ(gConfiguracion.uAngulos, 0);
  EXPECT_EQ(gUnidadTaludes, 2);
  EXPECT_EQ(gConfiguracion.uTaludes, 2);
}

TEST_F(PantallaUnidades, CatalogueTextsInAScreenSizedLayout) {
  for (int alto : {320, 240}) {  // portrait and landscape
    SCOPED_TRACE(alto);
    auto_::Session pantalla(alto == 320 ? 240 : 320, alto);
    CDlgUnidades dlg(nullptr);
    auto_::Script s;
    s.Do([&] {
      const struct {
        int id, indice;
      } textos[] = {{1343, 14}, {1345, 15}, {1346, 16}, {1347, 17},
                    {1847, 103}, {1824, 104}, {1825, 105}, {1826, 106}};
      for (const auto& t : textos) {
        EXPECT_EQ(auto_::Text(t.id), ObtenerMensaje(0, 9, t.indice)) << t.id;
        EXPECT_TRUE(auto_::IsVisible(t.id)) << t.id;
        RECT r;
        // A failed ASSERT leaves this lambda, not the test: the Cancel click queued after it still
        // closes the dialog.
        ASSERT_TRUE(::GetWindowRect(auto_::Control(t.id), &r));
        // Below the title bar and inside the screen.
        EXPECT_GE(r.top, 22) << t.id;
        EXPECT_LE(r.bottom, alto) << t.id;
        // The limit is 240 in landscape too, where the screen is 320 wide.
        EXPECT_LE(r.right, 240) << t.id;
      }
      // The radio buttons of a group stand one under another without overlap.
      for (const auto* ids : {kAngulos, kTaludes}) {
        // Pairs 0-1 and 1-2 are compared in code order, so 1347 has to stand above 1346.
        RECT a, b;
        for (int k = 0; k + 1 < 3; ++k) {
          ::GetWindowRect(auto_::Control(ids[k]), &a);
          ::GetWindowRect(auto_::Control(ids[k + 1]), &b);
          EXPECT_LE(a.bottom, b.top) << ids[k];
        }
      }
    });
    s.ClickAt(kCancelar.x, kCancelar.y);
    auto_::Run(std::move(s));
    dlg.DoModal();
  }
}
