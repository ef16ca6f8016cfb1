// Each table shown by the real grid library, in both languages and on both
// screens: laid out cleanly, and captured for people to look at.
#include <gtest/gtest.h>

#include <functional>

#include "platform/automation/automation.h"
#include "platform/automation/grid.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/core/registry.h"
#include "platform/testing/screen_layout.h"
#include "project/alignment_table.h"
#include "project/code_table.h"
#include "project/grade_line_table.h"
#include "project/point_table.h"
#include "project/profile_table.h"
#include "project/results_table.h"
#include "project/sections_table.h"
#include "project/superelevation_table.h"
#include "project/tests/grid_table_fixture.h"
#include "shell/settings_record.h"
#include "shell/testing/shipped_catalogue.h"

namespace {

namespace au = plat::automation;

using GridTableScreens = GridTableTest;

template <class T>
std::function<void(const char*)> Mostrar(int modo) {
  // Only the mode is kept; the table is built when the function is called, once the file, the
  // language and the script are ready.
  return [modo](const char* ruta) {
    T t(ruta);
    t.Mostrar(modo);
  };
}

// Shows the eight tables in two languages and two screen sizes, 32 showings in all. Each one is
// checked for layout faults, captured and cancelled by its script.
TEST_F(GridTableScreens, EveryTableIsLaidOutInBothLanguagesAndOrientations) {
  // The real library lies in the binaries' folder itself, while the recording ones have folders of
  // their own.
  Biblioteca(".");
  struct Caso {
    const char* nombre;
    const char* ruta;
    const char* contenido;
    std::function<void(const char*)> mostrar;
  } casos[] = {
      {"alignment", "\\Msl\\Obra\\E.eje", "0 1000 2000 50 0 0\n100 1070.711 2070.711 50 0 250\n", Mostrar<CTablaEjes>(1)},
      {"gradeline", "\\Msl\\Obra\\R.ras", "0 100 0 0 0\n150 103 2500 30 0.18\n300 101 0 0 0\n",
       Mostrar<CTablaRasantes>(1)},
      {"superelevation", "\\Msl\\Obra\\P.per", "0 -2.000 -2.000\n40 2.000 -2.000\n80 4.000 -4.000\n",
       Mostrar<CTablaPeraltes>(0)},
      {"profile", "\\Msl\\Obra\\L.lon", "0 100.250 EJE\n20 100.900 EJE\n40 101.300 BORDE\n",
       Mostrar<CTablaLongitudinal>(0)},
      {"sections", "\\Msl\\Obra\\T.trv", "0 -3.5 100 BORDE\n0 0 100.1 EJE\n0 3.5 100 BORDE\n",
       Mostrar<CTablaTransversales>(0)},
      {"results", "\\Msl\\Obra\\S.res",
       "D1 ARB\t1000.000\t2000.000\t100.000\tP1\tK1\t1000.010\t2000.020\t100.030\t0.010\t0.020\t0.030\t\n",
       Mostrar<CTablaResultados>(0)},
      {"points", "\\Msl\\Obra\\P.pun", "P1 1000.000 2000.000 100.000 ARB\nP2 1010.000 2005.000 100.500 \n",
       Mostrar<CTablaPuntos>(0)},
      {"codes", nullptr, nullptr,
       [](const char*) {
         CTablaCodigos t;
         t.Mostrar(0);
       }},
  };
  for (const char* idioma : {"es", "en"})
    for (auto [ancho, alto] : {std::pair{240, 320}, std::pair{320, 240}}) {
      // Comes before the table is built, so that its titles and labels are in this language.
      shell_testing::InstallShippedCatalogues(root_, idioma);
      for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.nombre) + " " + idioma + " " + std::to_string(ancho));
        if (c.ruta) root_.Write(c.ruta, c.contenido);
        // Widths the library kept from the other language would cut these titles.
        RegDeleteKey(HKEY_CURRENT_USER, "Software\\VELMIRA\\ZUPPC\\REJILLA");
        au::Session sesion(ancho, alto);
        au::Script s;
        // Gives the grid time to open before it is measured.
        s.Advance(400);
        // Comparing with an empty list, and not just its size, makes a failure print the faults.
        s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(au::ActiveDialog(), ancho, alto), std::vector<std::string>{}); });
        // The name holds table, language and orientation, so no capture overwrites another:
        // screen-table-points-es-portrait.png, for example.
        s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-table-" + c.nombre + "-" + idioma + "-" +
                  (ancho > alto ? "landscape" : "portrait") + ".png");
        // Cancel, at the title bar's start.
        s.Do([] {
          RECT r;
          GetWindowRect(au::ActiveDialog(), &r);
          au::ClickAt(r.left + 10, r.top + 10);
        });
        // The script is handed over first because its steps act on the dialog that Mostrar opens;
        // the last one closes it.
        au::Run(std::move(s));
        c.mostrar(c.ruta);
        EXPECT_TRUE(Boxes().empty());
      }
    }
}

}  // namespace

namespace {

// Types "arb" over MURO while ARB exists. The grid must see the clash in spite of the case, tell
// the user and put MURO back.
TEST_F(GridTableScreens, TheGridRefusesASecondCodeOfTheSameName) {
  Biblioteca(".");
  ListaCodigos c;
  RegistroCodigo a, m;
  std::snprintf(a.Nombre, sizeof a.Nombre, "ARB");
  std::snprintf(a.Capa, sizeof a.Capa, "arboles");
  std::snprintf(m.Nombre, sizeof m.Nombre, "MURO");
  std::snprintf(m.Capa, sizeof m.Capa, "muros");
  c.Anadir(a);
  c.Anadir(m);
  ASSERT_EQ(GrabarFicheroCodigos(2, c, kCodigos), 1);
  const std::string antes = root_.Read(kCodigos);
  // Typed straight into the cell, without the on-screen keyboard.
  const int teclado = gConfiguracion.MostrarTeclado;
  gConfiguracion.MostrarTeclado = 0;
  au::Session sesion;
  au::Script s;
  s.Advance(400);
  s.Do([] {
    // Row 2 is MURO, after the titles and ARB. The cell is tapped twice before its editor is
    // looked up.
    au::TapGridCell(1001, 2, 0);
    au::TapGridCell(1001, 2, 0);
    HWND e = au::Control(IDC_INPLACE_CONTROL);
    ASSERT_NE(e, nullptr);
    SetWindowText(e, "arb");
    au::PressKey(VK_RETURN);
    // Moves to another cell, so that the edited one is left.
    au::TapGridCell(1001, 1, 2);
  });
  s.AnswerBox(IDOK);
  s.Do([] { EXPECT_EQ(au::GridCellText(1001, 2, 0), "MURO"); });
  s.Do([] {
    RECT r;
    GetWindowRect(au::ActiveDialog(), &r);
    // The right end of the title bar accepts, whereas the left end cancels.
    au::ClickAt(r.right - 10, r.top + 10);
  });
  au::Run(std::move(s));
  CTablaCodigos t;
  t.Mostrar(0);
  gConfiguracion.MostrarTeclado = teclado;
  // The table counts as modified although the only edit was refused, so Grabar really writes; the
  // comparison below shows that this gives the same bytes.
  EXPECT_EQ(t.Modificado, 1);
  EXPECT_STREQ(t.Registros()[1].Nombre, "MURO");
  ASSERT_EQ(t.Grabar(), 1);
  EXPECT_EQ(root_.Read(kCodigos), antes);
  EXPECT_EQ(Boxes(), std::vector<std::string>{"C\xf3" "digo: el valor arb ya existe."});
}

}  // namespace

namespace {

// The extra button of the grid screen (its template's id).
constexpr int kBotonExtra = 1005;

// The points table sets the extra button and the profile table does not. Shown in this order, a
// button visible in the second would be a remnant of the first.
TEST_F(GridTableScreens, ASecondTableStartsFromAFreshLibrary) {
  Biblioteca(".");
  root_.Write("\\Msl\\Obra\\P.pun", "P1 1 2 3 ARB\n");
  root_.Write("\\Msl\\Obra\\L.lon", "0 100 A\n");
  struct Caso {
    std::function<void()> mostrar;
    bool boton;
  } casos[] = {
      {[] {
         CTablaPuntos t("\\Msl\\Obra\\P.pun");
         t.Mostrar(0);
       },
       true},
      {[] {
         CTablaLongitudinal t("\\Msl\\Obra\\L.lon");
         t.Mostrar(0);
       },
       false},
  };
  for (const Caso& c : casos) {
    au::Session sesion;
    au::Script s;
    s.Advance(400);
    s.Do([&] {
      HWND b = au::Control(kBotonExtra);
      // The control exists in both showings, as it belongs to the template; only its visibility
      // differs.
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(IsWindowVisible(b) != FALSE, c.boton);
      RECT r;
      GetWindowRect(au::ActiveDialog(), &r);
      au::ClickAt(r.left + 10, r.top + 10);
    });
    au::Run(std::move(s));
    c.mostrar();
  }
}

}  // namespace
