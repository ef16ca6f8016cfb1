// The table screen run through the library's entries, as the program's
// adapters run it: edits, deletes from callbacks, invalid numbers refused,
// and its pictures in both languages and orientations.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/automation/grid.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/dialog.h"
#include "platform/ui/grid_ctrl.h"
#include "shell/framework/dlg_base.h"
#include "shell/framework/keyboard.h"
#include "platform/core/registry.h"
#include "platform/display/display.h"
#include "project/code_library.h"
#include "shell/testing/shipped_catalogue.h"
#include "tablix/grid_exports.h"

namespace au = plat::automation;

namespace {

struct Registro : CTablaGrid {
  std::vector<std::string> llamadas;
  std::function<void(int)> alBorrar;
  std::function<void(int, int, const char*)> alEditar;
  void FilaBorrada(int f) override { llamadas.push_back("borrada " + std::to_string(f)); }
  void CeldaEditada(int f, int c, const char* t) override {
    llamadas.push_back("editada " + std::to_string(f) + " " + std::to_string(c) + " " + t);
    if (alEditar) alEditar(f, c, t);
  }
  void FilaInsertada() override { llamadas.push_back("insertada"); }
  bool HayDatos() override { return true; }
};

struct Tabla {
  void* h = dlopen((std::string(FIELDORA_BIN_DIR) + "/Tablix.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ~Tabla() {
    if (h) dlclose(h);
  }
  template <class F>
  F Fn(const char* n) {
    return reinterpret_cast<F>(dlsym(h, n));
  }
  // A points-like table: name (text, no repeats), X (real, 3 decimals), code
  // (integer), rows "P1".."Pn".
  void Preparar(Registro& r, int filas, const std::string& carpeta) {
    plat::CopyBounded(r.CarpetaMensajes, sizeof r.CarpetaMensajes, carpeta);
    Fn<FnIniciar>(kExportIniciar)(&r);
    Fn<FnSetEtiqueta>(kExportSetEtiqueta)("PRUEBA_GPS");
    std::string campos = "Nombre;0;0;0;1;0;0;0;X;0;1;3;1;0;1;1;Codigo;0;2;0;1;1;1;1;";
    Fn<FnCampos>(kExportCampos)(campos.data());
    Fn<FnNumDeFilas>(kExportNumDeFilas)(filas + 1);
    Fn<FnNombreFichero>(kExportNombreFichero)("puntos.pun");
    for (int i = 1; i <= filas; ++i) {
      Fn<FnRellenarGrid>(kExportRellenarGrid)(i, 0, ("P" + std::to_string(i)).c_str(), "");
      Fn<FnRellenarGrid>(kExportRellenarGrid)(i, 1, (std::to_string(100 + i) + ".000").c_str(), "");
      Fn<FnRellenarGrid>(kExportRellenarGrid)(i, 2, std::to_string(i).c_str(), "");
    }
  }
  void Mostrar(int modo) { Fn<FnMostrarGrid>(kExportMostrarGrid)(modo); }
};

// Types into a cell as a person does: two taps, the text, Enter.
void Editar(au::Script& s, int fila, int columna, const std::string& texto) {
  s.Do([=] {
    au::TapGridCell(1001, fila, columna);
    au::TapGridCell(1001, fila, columna);
    HWND e = au::Control(IDC_INPLACE_CONTROL);
    ASSERT_NE(e, nullptr);
    SetWindowText(e, texto.c_str());
    au::PressKey(VK_RETURN);
  });
}

// A title-bar button of the screen showing: 10 pixels in from its end.
void Titulo(au::Script& s, bool aceptar) {
  s.Do([aceptar] {
    RECT r;
    GetWindowRect(au::ActiveDialog(), &r);
    au::ClickAt(aceptar ? r.right - 10 : r.left + 10, r.top + 10);
  });
}

// Each test's program root with the Spanish catalogues, and the library
// loaded as the program loads it.
class TablaRejilla : public ::testing::Test {
 protected:
  TablaRejilla() { shell_testing::InstallShippedCatalogues(root, "es"); }
  // The table starts with the catalogues of that folder.
  void Iniciar(Registro& r, const char* carpeta = "\\Msg\\es\\") {
    plat::CopyBounded(r.CarpetaMensajes, sizeof r.CarpetaMensajes, carpeta);
    t.Fn<FnIniciar>(kExportIniciar)(&r);
  }
  plat::testing::TempRoot root;
  shell_testing::CatalogueGuard guard;
  Tabla t;
};

}  // namespace

TEST_F(TablaRejilla, EditsReachTheAdapterNormalisedAndBadNumbersNever) {
  ASSERT_NE(t.h, nullptr);
  struct Caso {
    int columna;
    const char* escrito;
    const char* informado;  // null: refused, nothing reported
  } casos[] = {
      {1, " 1.5 ", "1.500"}, {1, "7.", "7.000"},  {1, "-0.25", "-0.250"}, {1, "1,5", nullptr},
      {1, "-", nullptr},     {2, " 42 ", "42"},   {2, "40000", nullptr},  {2, "", "0"},
      {0, " road  edge ", "road__edge"}, {0, "p2", nullptr},  // a repeat of row 2, whatever its case
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    au::Session sesion;
    Registro r;
    t.Preparar(r, 4, "\\Msg\\es\\");
    au::Script s;
    s.Advance(400);
    Editar(s, 1, c.columna, c.escrito);
    if (!c.informado) s.Do([] { au::TapGridCell(1001, 3, 0); });  // the refusal shows at the next selection
    if (!c.informado) s.AnswerBox(IDOK);
    s.Do([&] {
      if (!c.informado) {
        const char* antes = c.columna == 1 ? "101.000" : c.columna == 2 ? "1" : "P1";
        EXPECT_EQ(au::GridCellText(1001, 1, c.columna), antes);
      }
    });
    Titulo(s, true);
    au::Run(std::move(s));
    t.Mostrar(0);
    std::vector<std::string> esperado;
    if (c.informado) esperado.push_back("editada 0 " + std::to_string(c.columna) + " " + c.informado);
    EXPECT_EQ(r.llamadas, esperado);
    EXPECT_EQ(r.Modificado, 1);
  }
}

TEST_F(TablaRejilla, EliminarFilaFromACallbackDeletesTheNamedRowsOnce) {
  struct Caso {
    const char* filas;
    std::vector<std::string> borradas;
    std::vector<std::string> quedan;
  } casos[] = {
      {"3,5", {"borrada 2", "borrada 3"}, {"P1", "P2", "P4", "P6"}},
      {"5,3,3,0,99,x", {"borrada 2", "borrada 3"}, {"P1", "P2", "P4", "P6"}},
      {"7,80,120,64,", {}, {"P1", "P2", "P3", "P4", "P5", "P6"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.filas);
    au::Session sesion;
    Registro r;
    t.Preparar(r, 6, "\\Msg\\es\\");
    r.alEditar = [&](int, int, const char*) {
      std::string filas = c.filas;
      r.llamadas.clear();
      t.Fn<FnEliminarFila>(kExportEliminarFila)(filas.data());
    };
    au::Script s;
    s.Advance(400);
    Editar(s, 6, 2, "9");
    s.Do([&] {
      std::vector<std::string> quedan;
      for (int f = 1; f < au::GridRowCount(1001); ++f) quedan.push_back(au::GridCellText(1001, f, 0));
      EXPECT_EQ(quedan, c.quedan);
    });
    Titulo(s, true);
    au::Run(std::move(s));
    t.Mostrar(0);
    EXPECT_EQ(r.llamadas, c.borradas);
  }
}

TEST_F(TablaRejilla, AMissingCatalogueShowsNoScreenAndChangesNothing) {
  au::Session sesion;
  Registro r;
  r.Modificado = 1;
  t.Preparar(r, 2, "\\Msg\\xx\\");
  au::QueueMessageBoxAnswer(IDOK);
  t.Mostrar(0);
  EXPECT_EQ(r.Modificado, 0);
  EXPECT_EQ(plat::ui::ModalDepth(), 0);
}

TEST_F(TablaRejilla, TheScreenIsLaidOutInBothLanguagesAndOrientations) {
  for (const char* idioma : {"es", "en"})
    for (auto [ancho, alto] : {std::pair{240, 320}, std::pair{320, 240}}) {
      SCOPED_TRACE(std::string(idioma) + " " + std::to_string(ancho));
      shell_testing::InstallShippedCatalogues(root, idioma);
      au::Session sesion(ancho, alto);
      Registro r;
      t.Preparar(r, 30, std::string("\\Msg\\") + idioma + "\\");
      t.Fn<FnActivarBoton>(kExportActivarBoton)(1, "Ir");
      au::Script s;
      s.Advance(400);
    s.Advance(400);
      s.Do([&] {
        au::TapGridCell(1001, 2, 1);
        EXPECT_EQ(plat::testing::LayoutFaults(au::ActiveDialog(), ancho, alto), std::vector<std::string>{});
      });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-tablix-" + idioma + "-" +
                (ancho > alto ? "landscape" : "portrait") + ".png");
      Titulo(s, false);
      au::Run(std::move(s));
      t.Mostrar(0);
      EXPECT_EQ(r.Modificado, 0);
    }
}

// The program's measuring-screen flag is the program's: in the library's
// screen Enter on a button still presses it.
TEST_F(TablaRejilla, EnterPressesAButtonWhileTheProgramMeasures) {
  au::Session sesion;
  Registro r;
  t.Preparar(r, 3, "\\Msg\\es\\");
  gPantallaMedicionActiva = true;
  au::Script s;
  s.Advance(400);
  s.Do([] {
    SetFocus(au::Control(1002));
    au::PressKey(VK_RETURN);
    EXPECT_EQ(au::GridRowCount(1001), 5);
  });
  Titulo(s, false);  // an insert alone asks nothing; the empty row goes
  au::Run(std::move(s));
  t.Mostrar(0);
  gPantallaMedicionActiva = false;
  EXPECT_EQ(r.llamadas, (std::vector<std::string>{"insertada", "borrada 3"}));
}

// Undo gives a cell the value it had before its last edit, also when rows
// above it were deleted in between.
TEST_F(TablaRejilla, UndoFollowsItsRowPastADeleteAbove) {
  au::Session sesion;
  Registro r;
  t.Preparar(r, 4, "\\Msg\\es\\");
  au::Script s;
  s.Advance(400);
  Editar(s, 3, 0, "Q3");
  s.Do([] { au::TapGridCell(1001, 1, 0); });
  s.Click(1003);
  s.AnswerBox(IDYES);
  s.Do([] {
    EXPECT_EQ(au::GridCellText(1001, 2, 0), "Q3");
    au::TapGridCell(1001, 2, 0);
  });
  s.Click(1007);
  s.Do([] { EXPECT_EQ(au::GridCellText(1001, 2, 0), "P3"); });
  Titulo(s, true);
  au::Run(std::move(s));
  t.Mostrar(0);
  EXPECT_EQ(r.llamadas, (std::vector<std::string>{"editada 2 0 Q3", "borrada 0", "editada 1 0 P3"}));
}

// With the keyboard on, its OK reports the cell once even when the text is
// the same; its Cancel reports nothing.
TEST_F(TablaRejilla, TheKeyboardsOkReportsOnceAndItsCancelNothing) {
  for (bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar);
    au::Session sesion;
    Registro r;
    t.Preparar(r, 3, "\\Msg\\es\\");
    t.Fn<FnHabilitar>(kExportSetEstadoTeclado)(1);
    au::Script s;
    s.Advance(400);
    s.Do([] {
      au::TapGridCell(1001, 2, 0);
      au::TapGridCell(1001, 2, 0);
    });
    s.Advance(400);
    s.Do([] {
      EXPECT_EQ(plat::ui::DialogTemplateId(au::ActiveDialog()), 1665);
      EXPECT_EQ(au::Text(1675), "P2");
      // The table screen gave its focus on to the control after the grid
      // before the keyboard opened: that is where its focus returns.
      HWND teclado = GetFocus(), tabla = au::FindDialog(101);
      SendMessage(tabla, WM_SETFOCUS, 0, 0);
      EXPECT_EQ(GetFocus(), au::Control(1002, tabla));
      SetFocus(teclado);
      EXPECT_EQ(plat::testing::LayoutFaults(au::ActiveDialog(), 240, 320), std::vector<std::string>{});
    });
    s.Click(aceptar ? 1728 : 1727);  // the library keyboard's OK and Cancel
    s.Do([] {
      ASSERT_NE(au::Control(IDC_INPLACE_CONTROL), nullptr);
      au::PressKey(VK_RETURN);
    });
    Titulo(s, true);
    au::Run(std::move(s));
    t.Mostrar(0);
    std::vector<std::string> esperado;
    if (aceptar) esperado.push_back("editada 1 0 P2");
    EXPECT_EQ(r.llamadas, esperado);
  }
}

// The library's keyboard and its search prompt, laid out in both languages
// and orientations; the prompt's field opens the keyboard when tapped,
// whatever the cells' keyboard state.
TEST_F(TablaRejilla, TheKeyboardAndTheSearchPromptAreLaidOut) {
  for (const char* idioma : {"es", "en"})
    for (auto [ancho, alto] : {std::pair{240, 320}, std::pair{320, 240}}) {
      SCOPED_TRACE(std::string(idioma) + " " + std::to_string(ancho));
      shell_testing::InstallShippedCatalogues(root, idioma);
      au::Session sesion(ancho, alto);
      Registro r;
      t.Preparar(r, 3, std::string("\\Msg\\") + idioma + "\\");
      std::string sufijo = std::string(idioma) + "-" + (ancho > alto ? "landscape" : "portrait") + ".png";
      au::Script s;
      s.Advance(400);
      s.Click(1004);
      s.Advance(400);
      s.Do([&] {
        EXPECT_EQ(plat::ui::DialogTemplateId(au::ActiveDialog()), 358);
        EXPECT_EQ(plat::testing::LayoutFaults(au::ActiveDialog(), ancho, alto), std::vector<std::string>{});
      });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-tablix-search-" + sufijo);
      s.Do([] {
        RECT r;
        GetWindowRect(au::Control(1664), &r);
        au::ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      });
      s.Do([&] {
        EXPECT_EQ(plat::ui::DialogTemplateId(au::ActiveDialog()), 1665);
        EXPECT_EQ(plat::testing::LayoutFaults(au::ActiveDialog(), ancho, alto), std::vector<std::string>{});
      });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-tablix-keyboard-" + sufijo);
      s.Click(1727);
      s.Do([] {
        RECT r;
        GetWindowRect(au::ActiveDialog(), &r);
        au::ClickAt(r.left + 10, r.top + 10);  // the prompt's Cancel
      });
      Titulo(s, false);
      au::Run(std::move(s));
      t.Mostrar(0);
    }
}

// A colour cell shows its colour; picking another reports its number, and a
// number outside the eight colours shows as it stands.
TEST_F(TablaRejilla, AColourCellReportsThePickedColoursNumber) {
  au::Session sesion;
  Registro r;
  Iniciar(r);
  std::string campos = "Codigo;0;0;0;1;0;0;0;Color;2;2;0;1;0;1;1;";
  t.Fn<FnCampos>(kExportCampos)(campos.data());
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(3);
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 0, "BORDE", "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 1, "5", "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(2, 0, "EJE", "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(2, 1, "12", "");
  au::Script s;
  s.Advance(400);
  s.Do([] {
    CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetItemBkColour(1, 1), RGB(0, 0, 255));
    EXPECT_EQ(g->GetItemText(1, 1), "");
    EXPECT_EQ(g->GetItemText(2, 1), "12");
    EXPECT_EQ(g->GetItemBkColour(2, 1), CLR_DEFAULT);
    au::TapGridCell(1001, 1, 1);
    au::TapGridCell(1001, 1, 1);
    HWND lista = au::Control(IDC_INPLACE_CONTROL);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(SendMessage(lista, CB_GETCURSEL, 0, 0), 5);  // the cell's colour chosen
    au::SelectComboText(IDC_INPLACE_CONTROL, "Amarillo");
  });
  Titulo(s, true);
  au::Run(std::move(s));
  t.Mostrar(0);
  EXPECT_EQ(r.llamadas, std::vector<std::string>{"editada 0 1 2"});
}

// A colour read from the file shows as the cell's background with no text:
// it is a value, so a column that needs one closes without a complaint and
// no row is dropped.
TEST_F(TablaRejilla, ColoursReadFromTheFileAreValuesOfTheirColumn) {
  au::Session sesion;
  Registro r;
  Iniciar(r);
  std::string campos = "Codigo;0;0;0;1;0;0;0;Color;2;2;0;1;0;1;1;";
  t.Fn<FnCampos>(kExportCampos)(campos.data());
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(2);
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 0, "BORDE", "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 1, "5", "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(2, 0, "EJE", "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(2, 1, "0", "");
  au::Script s;
  s.Advance(400);
  Titulo(s, true);
  au::Run(std::move(s));
  t.Mostrar(0);
  EXPECT_EQ(r.llamadas, std::vector<std::string>{});
}

// The read-only view keeps no cells: each comes from the queue by its
// place, and a place past the queue is empty.
TEST_F(TablaRejilla, TheReadOnlyViewServesTheQueueAndNothingPastIt) {
  au::Session sesion;
  Registro r;
  t.Preparar(r, 3, "\\Msg\\es\\");
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(6);  // more rows than were queued
  au::Script s;
  s.Advance(400);
  s.Do([] {
    EXPECT_EQ(au::GridCellText(1001, 0, 1), "X");
    EXPECT_EQ(au::GridCellText(1001, 2, 0), "P2");
    EXPECT_EQ(au::GridCellText(1001, 3, 2), "3");
    EXPECT_EQ(au::GridCellText(1001, 5, 0), "");
    EXPECT_FALSE(au::IsVisible(1002));
    EXPECT_FALSE(au::IsVisible(1003));
    au::TapGridCell(1001, 2, 0);
    au::TapGridCell(1001, 2, 0);
    EXPECT_EQ(au::Control(IDC_INPLACE_CONTROL), nullptr);
  });
  Titulo(s, true);
  au::Run(std::move(s));
  t.Mostrar(1);
  EXPECT_EQ(r.llamadas, std::vector<std::string>{});
  EXPECT_EQ(r.Modificado, 1);
}

// A list column's choices: a code library's names sorted without case and,
// for a choose-only list, the "none" choice last, which stores an empty
// value; or the pieces of a ";" list as given.
TEST_F(TablaRejilla, ListChoicesComeFromACodeLibraryOrAList) {
  CargarCatalogoMensajes(0);
  IniciarTextosCodigos();
  ListaCodigos codigos;
  for (const char* n : {"muro", "Arbol", "BORDE"}) {
    RegistroCodigo c;
    plat::CopyBounded(c.Nombre, sizeof c.Nombre, n);
    codigos.Anadir(c);
  }
  root.Write("\\Msl\\leeme.txt", "");  // the folder
  ASSERT_EQ(GrabarFicheroCodigos(3, codigos, "\\Msl\\c.bdc"), 1);
  std::string ninguno = ObtenerMensaje(0, 6, 144);
  struct Caso {
    const char* origen;
    int estilo;
    std::vector<std::string> opciones;
    int elegida;
    const char* informado;
  } casos[] = {
      {"\\Msl\\c.bdc", 3, {"Arbol", "BORDE", "muro", ninguno}, 3, "editada 0 2 "},
      {"\\Msl\\c.bdc", 3, {"Arbol", "BORDE", "muro", ninguno}, 1, "editada 0 2 BORDE"},
      {"A;B;C", 2, {"A", "B", "C"}, 2, "editada 0 2 C"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.origen);
    au::Session sesion;
    Registro r;
    Iniciar(r);
    std::string origen = c.origen;
    t.Fn<FnRellenarCombos>(kExportRellenarCombos)(2, origen.data(), c.estilo);
    std::string campos = "Nombre;0;0;0;1;0;0;0;X;0;1;3;1;0;1;1;Codigo;1;0;0;1;1;1;1;";
    t.Fn<FnCampos>(kExportCampos)(campos.data());
    t.Fn<FnNumDeFilas>(kExportNumDeFilas)(2);
    t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 0, "P1", "");
    t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 1, "1.000", "");
    t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 2, "X", "");
    au::Script s;
    s.Advance(400);
    s.Do([&] {
      au::TapGridCell(1001, 1, 2);
      au::TapGridCell(1001, 1, 2);
      HWND lista = au::Control(IDC_INPLACE_CONTROL);
      ASSERT_NE(lista, nullptr);
      std::vector<std::string> vistas;
      for (int i = 0; i < SendMessage(lista, CB_GETCOUNT, 0, 0); ++i) {
        char b[256] = "";
        SendMessage(lista, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
        vistas.push_back(b);
      }
      EXPECT_EQ(vistas, c.opciones);
      au::SelectCombo(IDC_INPLACE_CONTROL, c.elegida);
    });
    Titulo(s, true);
    au::Run(std::move(s));
    t.Mostrar(0);
    EXPECT_EQ(r.llamadas, std::vector<std::string>{c.informado});
  }
}

namespace {
void GuardarValor(const char* nombre, const std::string& texto) {
  HKEY k = nullptr;
  DWORD como = 0;
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\VELMIRA\\ZUPPC\\REJILLA", 0, nullptr, 0, KEY_ALL_ACCESS,
                           nullptr, &k, &como),
            ERROR_SUCCESS);
  RegSetValueEx(k, nombre, 0, REG_SZ, reinterpret_cast<const BYTE*>(texto.c_str()), static_cast<DWORD>(texto.size() + 1));
  RegCloseKey(k);
}
std::string LeerValor(const char* nombre) {
  HKEY k = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\VELMIRA\\ZUPPC\\REJILLA", 0, KEY_READ, &k) != ERROR_SUCCESS)
    return "";
  char b[256] = "";
  DWORD tipo = 0, n = sizeof b;
  RegQueryValueEx(k, nombre, nullptr, &tipo, reinterpret_cast<BYTE*>(b), &n);
  RegCloseKey(k);
  return b;
}
}  // namespace

// The stored widths give the columns theirs and bring the table back to its
// row when the same file is shown; a short or damaged list leaves the other
// columns measured. Closing stores the row and the widths again.
TEST_F(TablaRejilla, StoredWidthsAndTheLastRowComeBackForTheSameFile) {
  struct Caso {
    const char* anchos;
    const char* fichero;
    std::vector<int> esperados;  // 0: measured
    int arriba;                  // the first row in view
  } casos[] = {
      {"7,80,120,64,", "puntos.pun", {80, 120, 64}, 7},
      {"7,80,120,64,", "otros.pun", {80, 120, 64}, 1},
      {"2,50,", "PUNTOS.PUN", {50, 0, 0}, 2},  // the name compared without case
      {"3,x,90,", "puntos.pun", {0, 0, 0}, 3},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.anchos);
    GuardarValor("PRUEBA_GPS", c.anchos);
    GuardarValor("PRUEBA_GPS_FICH", c.fichero);
    au::Session sesion;
    Registro r;
    t.Preparar(r, 40, "\\Msg\\es\\");
    au::Script s;
    s.Advance(400);
    s.Do([&] {
      CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
      ASSERT_NE(g, nullptr);
      for (int col = 0; col < 3; ++col) {
        if (c.esperados[static_cast<std::size_t>(col)]) EXPECT_EQ(g->GetColumnWidth(col), c.esperados[static_cast<std::size_t>(col)]);
        else EXPECT_EQ(g->GetColumnWidth(col), g->MeasuredColumnWidth(col));
      }
      EXPECT_EQ(g->GetTopRow(), c.arriba);
    });
    Titulo(s, false);
    au::Run(std::move(s));
    t.Mostrar(0);
    std::string guardado = LeerValor("PRUEBA_GPS");
    EXPECT_EQ(guardado.back(), ',');
    EXPECT_EQ(LeerValor("PRUEBA_GPS_FICH"), "puntos.pun");
  }
  EXPECT_EQ(LeerValor("PRUEBA_GPS").substr(0, 2), "3,");
}

// A read-only text column cuts a text over 25 characters to 20 and " ...";
// a double tap shows it whole. One of 25 stays whole.
TEST_F(TablaRejilla, LongReadOnlyTextsAreCutAndShownWhole) {
  au::Session sesion;
  Registro r;
  Iniciar(r);
  std::string campos = "Info;0;0;0;0;0;1;1;Libre;0;0;0;1;1;1;1;";
  t.Fn<FnCampos>(kExportCampos)(campos.data());
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(3);
  std::string v26(26, 'a'), v25(25, 'b');
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 0, v26.c_str(), "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(2, 0, v25.c_str(), "");
  t.Fn<FnRellenarGrid>(kExportRellenarGrid)(1, 1, v26.c_str(), "");
  au::Script s;
  s.Advance(400);
  s.Do([&] {
    EXPECT_EQ(au::GridCellText(1001, 1, 0), std::string(20, 'a') + " ...");
    EXPECT_EQ(au::GridCellText(1001, 2, 0), v25);
    EXPECT_EQ(au::GridCellText(1001, 1, 1), v26);
    au::TapGridCell(1001, 1, 0, true);
  });
  s.AnswerBox(IDOK, v26);
  Titulo(s, false);
  au::Run(std::move(s));
  t.Mostrar(0);
}

// Repeated elements: every row sharing a value is marked, one group is
// counted, and deleting keeps the last row of the group.
TEST_F(TablaRejilla, RepeatedElementsKeepTheLastRowOfEachGroup) {
  au::Session sesion;
  Registro r;
  Iniciar(r);
  std::string campos = "Nombre;0;0;0;1;0;1;1;X;0;1;3;1;0;1;1;Y;0;1;3;1;0;1;1;";
  t.Fn<FnCampos>(kExportCampos)(campos.data());
  t.Fn<FnHabilitar>(kExportHabilitarMenuElementosRep)(1);
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(5);
  const char* nombres[] = {"A", "B", "A", "A"};
  for (int f = 1; f <= 4; ++f) {
    t.Fn<FnRellenarGrid>(kExportRellenarGrid)(f, 0, nombres[f - 1], "");
    t.Fn<FnRellenarGrid>(kExportRellenarGrid)(f, 1, std::to_string(f).c_str(), "");
    t.Fn<FnRellenarGrid>(kExportRellenarGrid)(f, 2, "5.000", "");
  }
  au::Script s;
  s.Advance(400);
  s.Do([] {
    RECT r;
    GetWindowRect(au::ActiveDialog(), &r);
    au::ClickAt(r.left + 40, r.top + 10);  // the title menu
  });
  s.ChoosePopup(ObtenerMensaje(0, 9, 84));
  s.AnswerBox(IDYES, "1");
  s.Do([] {
    std::vector<std::string> quedan;
    for (int f = 1; f < au::GridRowCount(1001); ++f) quedan.push_back(au::GridCellText(1001, f, 1));
    EXPECT_EQ(quedan, (std::vector<std::string>{"2", "4"}));
  });
  Titulo(s, true);
  au::Run(std::move(s));
  t.Mostrar(0);
  EXPECT_EQ(r.llamadas, (std::vector<std::string>{"borrada 0", "borrada 1"}));
}

// The adapter acts on the open table from its callbacks: one cell changed,
// the queue written again, the table closed as its OK would.
TEST_F(TablaRejilla, CallbacksChangeCellsAndCloseTheTable) {
  au::Session sesion;
  Registro r;
  t.Preparar(r, 3, "\\Msg\\es\\");
  r.alEditar = [&](int, int, const char*) {
    t.Fn<FnActualizarCelda>(kExportActualizarCelda)(2, 1, "555.000", "");
    EXPECT_EQ(au::GridCellText(1001, 2, 1), "555.000");
    t.Fn<FnActualizarGrid>(kExportActualizarGrid)();
    EXPECT_EQ(au::GridCellText(1001, 2, 1), "102.000");  // the queue's value
    t.Fn<FnTerminarGrid>(kExportTerminarGrid)();
  };
  au::Script s;
  s.Advance(400);
  Editar(s, 1, 0, "Q1");
  au::Run(std::move(s));
  t.Mostrar(0);
  EXPECT_EQ(r.llamadas, std::vector<std::string>{"editada 0 0 Q1"});
  EXPECT_EQ(r.Modificado, 1);
  EXPECT_EQ(au::StepsLeft(), 0u);
}

// SetImagen marks only the next cell of an image column that is queued: a
// cell of another column in between leaves the mark, and it is used once.
TEST_F(TablaRejilla, TheImageMarkGoesToTheNextImageCellOnly) {
  au::Session sesion;
  Registro r;
  Iniciar(r);
  std::string campos = "Nombre;0;0;0;1;0;1;1;Foto;0;3;0;1;1;1;1;";
  t.Fn<FnCampos>(kExportCampos)(campos.data());
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(4);
  auto rellenar = t.Fn<FnRellenarGrid>(kExportRellenarGrid);
  t.Fn<FnHabilitar>(kExportSetImagen)(1);
  rellenar(1, 0, "P1", "");  // not an image column: the mark stays
  rellenar(1, 1, "foto1.jpg", "");
  rellenar(2, 0, "P2", "");
  rellenar(2, 1, "foto2.jpg", "");  // the mark was used
  t.Fn<FnHabilitar>(kExportSetImagen)(0x100);  // only the low byte counts: off
  rellenar(3, 1, "foto3.jpg", "");
  au::Script s;
  s.Advance(400);
  s.Do([] {
    CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
    ASSERT_NE(g, nullptr);
    EXPECT_GE(g->GetItemImage(1, 1), 0);
    for (auto [fila, col] : {std::pair{1, 0}, std::pair{2, 0}, std::pair{2, 1}, std::pair{3, 1}})
      EXPECT_EQ(g->GetItemImage(fila, col), -1) << fila << "," << col;
  });
  Titulo(s, false);
  au::Run(std::move(s));
  t.Mostrar(0);
}

namespace {
// How many pixels of a control show a colour (0x00RRGGBB), read from its
// screen's surface.
int PixelesDe(int id, COLORREF color) {
  HWND dlg = au::ActiveDialog();
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  if (!plat::display::WindowPixels(dlg, w, h, px)) return -1;
  RECT d, c;
  GetWindowRect(dlg, &d);
  GetWindowRect(au::Control(id), &c);
  std::uint32_t buscado = (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                          (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
  int n = 0;
  for (int y = c.top - d.top; y < c.bottom - d.top; ++y)
    for (int x = c.left - d.left; x < c.right - d.left; ++x)
      if (x >= 0 && y >= 0 && x < w && y < h && px[static_cast<std::size_t>(y * w + x)] == buscado) ++n;
  return n;
}
}  // namespace

// The caption button draws its caption in its colour, in the disabled
// colour once disabled, and is drawn again as it gains the focus.
TEST_F(TablaRejilla, TheCaptionButtonRepaintsOnFocusAndEnable) {
  au::Session sesion;
  Registro r;
  t.Preparar(r, 3, "\\Msg\\es\\");
  t.Fn<FnActivarBoton>(kExportActivarBoton)(1, "Ir");
  au::Script s;
  s.Advance(400);
  s.Do([] {
    au::Settle();
    EXPECT_GT(PixelesDe(1005, RGB(0, 0, 187)), 0);
    EXPECT_EQ(PixelesDe(1005, RGB(129, 129, 129)), 0);
    EnableWindow(au::Control(1005), FALSE);
    au::Settle();
    EXPECT_EQ(PixelesDe(1005, RGB(0, 0, 187)), 0);
    EXPECT_GT(PixelesDe(1005, RGB(129, 129, 129)), 0);
    EnableWindow(au::Control(1005), TRUE);
    au::Settle();
    EXPECT_GT(PixelesDe(1005, RGB(0, 0, 187)), 0);
  });
  Titulo(s, false);
  au::Run(std::move(s));
  t.Mostrar(0);
}

// In the colour list, Ctrl with a page or arrow key ends the edit and moves
// the grid's focus cell; without Ctrl the key moves in the list.
TEST_F(TablaRejilla, CtrlWithAnArrowLeavesTheColourListForTheGrid) {
  struct Caso {
    UINT tecla;
    bool ctrl;
    CCellID foco;
    const char* informado;
  } casos[] = {
      {VK_DOWN, true, CCellID(2, 1), "editada 0 1 5"},
      {VK_LEFT, true, CCellID(1, 0), "editada 0 1 5"},
      {VK_NEXT, true, CCellID(3, 1), "editada 0 1 5"},
      {VK_DOWN, false, CCellID(1, 1), "editada 0 1 6"},  // the next colour, chosen with Enter
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tecla) + (c.ctrl ? " ctrl" : ""));
    au::Session sesion;
    Registro r;
    Iniciar(r);
    std::string campos = "Codigo;0;0;0;1;0;1;1;Color;2;2;0;1;1;1;1;";
    t.Fn<FnCampos>(kExportCampos)(campos.data());
    t.Fn<FnNumDeFilas>(kExportNumDeFilas)(4);
    for (int f = 1; f <= 3; ++f) {
      t.Fn<FnRellenarGrid>(kExportRellenarGrid)(f, 0, ("C" + std::to_string(f)).c_str(), "");
      t.Fn<FnRellenarGrid>(kExportRellenarGrid)(f, 1, "5", "");
    }
    au::Script s;
    s.Advance(400);
    s.Do([&] {
      au::TapGridCell(1001, 1, 1);
      au::TapGridCell(1001, 1, 1);
      ASSERT_NE(au::Control(IDC_INPLACE_CONTROL), nullptr);
      if (c.ctrl) au::HoldKey(VK_CONTROL);
      au::PressKey(c.tecla);
      if (c.ctrl) au::ReleaseKey(VK_CONTROL);
      EXPECT_EQ(au::Control(IDC_INPLACE_CONTROL) == nullptr, c.ctrl);
      if (!c.ctrl) au::PressKey(VK_RETURN);
      CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
      ASSERT_NE(g, nullptr);
      EXPECT_EQ(g->GetFocusCell().row, c.foco.row);
      EXPECT_EQ(g->GetFocusCell().col, c.foco.col);
    });
    Titulo(s, true);
    au::Run(std::move(s));
    t.Mostrar(0);
    EXPECT_EQ(r.llamadas, std::vector<std::string>{c.informado});
  }
}

// A large table is written into the grid as its rows are shown: rows far
// down still show their first queued value and their column's format after
// rows above them went, and a wide text far down sets its column's width.
TEST_F(TablaRejilla, RowsFarDownShowTheirQueuedCellsAfterDeletesAbove) {
  au::Session sesion;
  Registro r;
  Iniciar(r);
  t.Fn<FnSetEtiqueta>(kExportSetEtiqueta)("PRUEBA_LARGA");
  std::string campos = "Nombre;0;0;0;1;0;0;0;X;0;1;3;1;0;1;1;Codigo;0;2;0;1;1;1;1;";
  t.Fn<FnCampos>(kExportCampos)(campos.data());
  constexpr int kFilas = 3000;
  const std::string largo = "Un nombre bastante largo";
  t.Fn<FnNumDeFilas>(kExportNumDeFilas)(kFilas + 1);
  auto rellenar = t.Fn<FnRellenarGrid>(kExportRellenarGrid);
  // Column by column: the queue need not follow the rows.
  for (int i = 1; i <= kFilas; ++i) rellenar(i, 0, i == 2999 ? largo.c_str() : ("P" + std::to_string(i)).c_str(), "");
  for (int i = 1; i <= kFilas; ++i) rellenar(i, 1, (std::to_string(100 + i) + ".000").c_str(), "");
  for (int i = 1; i <= kFilas; ++i) rellenar(i, 2, std::to_string(i).c_str(), "");
  rellenar(2500, 0, "OTRO", "");  // a second value of a cell: the first stays
  au::Script s;
  s.Advance(400);
  s.Do([&] {
    CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
    ASSERT_NE(g, nullptr);
    HDC dc = GetDC(g->m_hWnd);
    HGDIOBJ old = SelectObject(dc, g->CellFont(1, 0));
    SIZE sz{};
    GetTextExtentPoint32(dc, largo.c_str(), static_cast<int>(largo.size()), &sz);
    SelectObject(dc, old);
    ReleaseDC(g->m_hWnd, dc);
    EXPECT_EQ(g->GetColumnWidth(0), sz.cx + 6);
    std::string filas = "1,2,3,4,5,6,7,8,9,10";
    t.Fn<FnEliminarFila>(kExportEliminarFila)(filas.data());
  });
  s.Do([] {
    au::TapGridCell(1001, 1, 0);
    au::PressKey(VK_END);
  });
  s.Advance(100);
  s.Do([&] {
    CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
    ASSERT_EQ(g->GetRowCount(), kFilas + 1 - 10);
    struct Caso {
      int fila, columna;
      std::string texto;
    } casos[] = {{1, 0, "P11"}, {2490, 0, "P2500"}, {2989, 0, largo}, {2990, 2, "3000"}, {2990, 1, "3100.000"}};
    for (const Caso& c : casos) {
      EXPECT_EQ(au::GridCellText(1001, c.fila, c.columna), c.texto) << c.fila;
      EXPECT_NE(g->GetItemFormat(c.fila, 1) & DT_RIGHT, 0u) << c.fila;
      EXPECT_EQ(au::GridCellText(1001, c.fila, c.columna), c.texto) << c.fila;
    }
  });
  Titulo(s, true);
  au::Run(std::move(s));
  t.Mostrar(0);
  ASSERT_EQ(r.llamadas.size(), 10u);
  EXPECT_EQ(r.llamadas[0], "borrada 0");
}

// A queued face reaches its cell wherever the row is, and a cell queued
// without one keeps the grid's.
TEST_F(TablaRejilla, QueuedFacesReachTheirCells) {
  au::Session sesion;
  Registro r;
  t.Preparar(r, 200, "\\Msg\\es\\");
  auto rellenar = t.Fn<FnRellenarGrid>(kExportRellenarGrid);
  rellenar(3, 0, "otro", "Courier New");
  rellenar(150, 0, "otro", "Tahoma");
  rellenar(150, 2, "7", "Courier New");
  au::Script s;
  s.Advance(400);
  s.Do([&] {
    CGridCtrl* g = plat::ui::GridOfWindow(au::Control(1001));
    ASSERT_NE(g, nullptr);
    struct Caso {
      int fila, columna;
      const char* cara;  // null: the grid's
    } casos[] = {{3, 0, "Courier New"}, {150, 0, "Tahoma"}, {150, 2, "Courier New"}, {4, 0, nullptr}, {150, 1, nullptr}};
    for (const Caso& c : casos) {
      const LOGFONT* f = g->GetItemFont(c.fila, c.columna);
      if (!c.cara) {
        EXPECT_EQ(f, nullptr) << c.fila << " " << c.columna;
        continue;
      }
      ASSERT_NE(f, nullptr) << c.fila;
      EXPECT_STREQ(f->lfFaceName, c.cara) << c.fila;
    }
    EXPECT_EQ(au::GridCellText(1001, 3, 0), "P3");  // the first value queued stays
  });
  Titulo(s, false);
  au::Run(std::move(s));
  t.Mostrar(0);
}
