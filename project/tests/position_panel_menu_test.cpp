// The live-position panel's title menu over a bare screen, the panel's
// menu state in its record.
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/popup_layout.h"
#include "project/file_browser_screen.h"
#include "project/position_panel_menu.h"
#include "project/tests/project_fixture.h"
#include "shell/framework/dlg_base.h"
#include "shell/screens/text_tree_screen.h"

namespace ui = plat::automation;

namespace {

// Runs the title menu inside a real modal screen, because the menu commands need a window to work
// on and a timer to pause. The on-screen keyboard setting is static, so TearDown has to turn it
// back on or it would stay off for later tests.
class ShellPickersPanelMenu : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
  }
  void TearDown() override {
    CDlgBase::FijarTecladoPantalla(true);
    ProyectoTest::TearDown();
  }
  // Popup entries carry a leading space before the catalogue text, so expected entries and the
  // ones chosen by a script are built here with the same space.
  static std::string B(int f, int g, int i) { return " " + M(f, g, i); }
  // Opens the title menu over a bare screen and runs the steps inside it.
  void EnMenu(MenuPanelPosicion& panel, const std::function<void(ui::Script&)>& pasos) {
    // The screen lives only for this call. The panel holds a bare pointer to it, which is cleared
    // after DoModal so that no later step can reach a destroyed window.
    CDlgBase pantalla(CDlgArbolTexto::kPlantilla, nullptr);
    panel.pantalla = &pantalla;
    // The bottom bar's timer runs the panel's refresh.
    pantalla.RegistrarRefresco([](void*, int) {}, nullptr, 0, PanelPosicionRefrescar, &panel, 0, nullptr, nullptr, 0);
    // The script is queued before DoModal and plays inside its message loop: open the menu, run
    // the caller's steps, close the screen. DoModal returns before the caller's locals go out of
    // scope, so the steps may capture them by reference.
    ui::Script s;
    s.Do([&] { PanelPosicionMenuTitulo(&panel, 0); });
    pasos(s);
    s.Close();
    ui::Run(std::move(s));
    pantalla.DoModal();
    panel.pantalla = nullptr;
  }
  // Optional so that the layout test can end this session and start another with a different
  // screen size.
  std::optional<ui::Session> session_{std::in_place};
};

// The popup lists its commands (a submenu's behind its caption and ">");
// its title and separators show no entry.
TEST_F(ShellPickersPanelMenu, TheEntriesFollowWhatThePanelLoaded) {
  const std::string sub = B(0, 1, 11) + ">";
  // The four submenu entries stay the same in both states except the first, which is (1,9,41)
  // while recording and (1,9,40) otherwise.
  auto Grabacion = [&](bool grabando) {
    return std::vector<std::string>{sub + (grabando ? B(1, 9, 41) : B(1, 9, 40)), sub + B(0, 1, 1), sub + B(0, 1, 5),
                                    sub + B(0, 9, 34)};
  };
  auto Con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Without an alignment no entry appears, whatever else is loaded. The entry that changes the
  // reference needs alignment, grade line and surface together, and offers the other one:
  // (1,9,111) while the reference is 1, (1,9,110) while it is 2.
  const struct {
    const char* que;
    bool eje, rasante, superficie;
    int referencia;
    bool grabando;
    std::vector<std::string> entradas;
  } casos[] = {
      {"nothing", false, false, false, 0, false, {}},
      {"a surface and a grade line, no alignment: the title alone", false, true, true, 1, false, {}},
      {"alignment, grade line and surface on the grade line", true, true, true, 1, false,
       Con({B(1, 9, 111)}, Grabacion(false))},
      {"alignment, grade line and surface on the surface", true, true, true, 2, true,
       Con({B(1, 9, 110)}, Grabacion(true))},
      {"alignment and surface", true, false, true, 2, false, Grabacion(false)},
      {"alignment and grade line", true, true, false, 1, true, Grabacion(true)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    MenuPanelPosicion panel;
    panel.ejeCargado = c.eje;
    panel.rasanteCargada = c.rasante;
    panel.superficieCargada = c.superficie;
    panel.referencia = c.referencia;
    panel.grabando = c.grabando;
    // Starts with a marker so that a popup that never opens fails even in the rows that expect an
    // empty list.
    std::vector<std::string> entradas{"<not shown>"};
    EnMenu(panel, [&](ui::Script& s) {
      s.Do([&] { entradas = ui::PopupEntries(); }, ui::Script::Kind::Popup);
      s.DismissPopup();
    });
    EXPECT_EQ(entradas, c.entradas);
  }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(ShellPickersPanelMenu, TheStartingReferencePrefersTheGradeLine) {
  const struct {
    bool rasante, superficie;
    // The surface, 2, is the start only when there is no grade line; with neither loaded the
    // reference is 0.
    int referencia;
  } casos[] = {{true, true, 1}, {true, false, 1}, {false, true, 2}, {false, false, 0}};
  for (const auto& c : casos) {
    MenuPanelPosicion p;
    p.rasanteCargada = c.rasante;
    p.superficieCargada = c.superficie;
    EXPECT_EQ(ReferenciaInicialPanel(p), c.referencia) << c.rasante << c.superficie;
  }
}

TEST_F(ShellPickersPanelMenu, EntriesSwitchTheReferenceAndTheRecording) {
  MenuPanelPosicion panel;
  panel.ejeCargado = panel.rasanteCargada = panel.superficieCargada = true;
  panel.referencia = 1;
  EnMenu(panel, [&](ui::Script& s) { s.ChoosePopup(B(1, 9, 111)); });
  EXPECT_EQ(panel.referencia, 2);
  EnMenu(panel, [&](ui::Script& s) { s.ChoosePopup(B(1, 9, 110)); });
  EXPECT_EQ(panel.referencia, 1);
  // A reference of 0 is not stuck: changing it gives 1, the grade line.
  panel.referencia = 0;
  PanelPosicionCambiarReferencia(&panel, 0);
  EXPECT_EQ(panel.referencia, 1);
  EnMenu(panel, [&](ui::Script& s) { s.ChoosePopup(B(1, 9, 40)); });
  EXPECT_TRUE(panel.grabando);
  EnMenu(panel, [&](ui::Script& s) { s.ChoosePopup(B(1, 9, 41)); });
  EXPECT_FALSE(panel.grabando);
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// A new file chosen switches recording on, with the panel's refresh held
// while the browser is open; the tree then shows it.
TEST_F(ShellPickersPanelMenu, AChosenFileIsRecordedAndShownInTheTree) {
  root_.Write("\\Msl\\Obra\\pk.txt", "P1\t?\nP2\t10.000\t-2.500\t0.013\t1\n");
  MenuPanelPosicion panel;
  panel.ejeCargado = true;
  int refrescos = 0;
  panel.actualizar = [&] { ++refrescos; };
  // Starts as true, the opposite of the expected value, so the check fails if the step under the
  // browser is never reached.
  bool refrescoDurante = true;
  std::vector<std::string> arbol;
  EnMenu(panel, [&](ui::Script& s) {
    s.ChoosePopup(B(0, 1, 5));
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado).Do([&] {
      refrescoDurante = panel.pantalla->TemporizadorActivo();
      // Counting starts again once the browser is open, so ticks from before it do not spoil the
      // check for zero two seconds later.
      refrescos = 0;
    });
    s.Advance(2000).Do([&] { EXPECT_EQ(refrescos, 0) << "no tick under the browser"; });
    // The name is typed without an extension and comes back as pk.txt. That file already exists,
    // hence the question about replacing it, which is answered with yes.
    s.SetText(CDlgSeleccionFichero::kIdNombre, "pk").ClickAt(228, 10);
    s.AnswerBox(IDYES, M(0, 7, 82) + "\n\\Msl\\Obra\\pk.txt");
    s.Advance(1000).Do([&] { EXPECT_GT(refrescos, 0) << "ticks again after it"; });
  });
  EXPECT_FALSE(refrescoDurante);
  EXPECT_TRUE(panel.grabando);
  EXPECT_STREQ(panel.fichero, "\\Msl\\Obra\\pk.txt");
  EnMenu(panel, [&](ui::Script& s) {
    s.ChoosePopup(B(0, 9, 34));
    s.Do([&] {
      HWND t = ui::Control(CDlgArbolTexto::kIdArbol);
      EXPECT_EQ(SendMessage(t, TVM_GETCOUNT, 0, 0), 3);
      // The tree holds the refresh timer too, just as the browser does.
      EXPECT_FALSE(panel.pantalla->TemporizadorActivo());
    });
    // This closes the tree; the close that EnMenu adds at the end is then left for the bare screen
    // beneath it.
    s.Close();
  });
  // A cancelled browser keeps the file and the recording as they were.
  panel.grabando = false;
  EnMenu(panel, [&](ui::Script& s) {
    s.ChoosePopup(B(0, 1, 1));
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado).Close();
  });
  EXPECT_FALSE(panel.grabando);
  EXPECT_STREQ(panel.fichero, "\\Msl\\Obra\\pk.txt");
  // Without a file the tree is not opened.
  panel.fichero[0] = '\0';
  EnMenu(panel, [&](ui::Script& s) { s.ChoosePopup(B(0, 9, 34)); });
  // Boxes pile up over the whole test, so a count of one also shows that asking for the tree
  // without a file raised no message.
  EXPECT_TRUE(Boxes().size() == 1) << "only the replace question";
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

}  // namespace

namespace {

TEST_F(ShellPickersPanelMenu, TheMenuFitsBothOrientationsAndLanguages) {
  for (const char* idioma : {"es", "en"})
    for (bool apaisada : {false, true}) {
      const int ancho = apaisada ? 320 : 240, alto = apaisada ? 240 : 320;
      const std::string nombre = std::string(idioma) + (apaisada ? "-landscape" : "-portrait");
      SCOPED_TRACE(nombre);
      // The catalogue is changed before the menu is built, so its captures and fault checks use
      // the texts of the language in hand.
      shell_testing::InstallShippedCatalogues(root_, idioma);
      session_.reset();
      session_.emplace(ancho, alto);
      MenuPanelPosicion panel;
      panel.ejeCargado = panel.rasanteCargada = panel.superficieCargada = true;
      panel.referencia = 1;
      EnMenu(panel, [&](ui::Script& s) {
        // The check runs as a popup step, while the menu is still on the screen, and the picture
        // is taken before the menu is dismissed.
        s.Do(
            [&] {
              EXPECT_EQ(plat::testing::PopupMenuFaults(ancho, alto), std::vector<std::string>{});
              ui::CapturePng(std::string(FIELDORA_BIN_DIR) + "/screen-position-panel-menu-" + nombre + ".png");
            },
            ui::Script::Kind::Popup);
        s.DismissPopup();
      });
    }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

}  // namespace
