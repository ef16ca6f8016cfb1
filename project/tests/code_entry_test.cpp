// The code-entry control, hosted by the code picker and run headless.
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/core/files.h"
#include "platform/core/sync.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "platform/testing/screen_layout.h"
#include "project/code_entry.h"
#include "project/code_library.h"
#include "project/code_order.h"
#include "project/code_picker_dialog.h"
#include "project/code_text.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/tests/project_fixture.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

namespace {

namespace ui = plat::automation;
using C = CComboSufCodigos;

constexpr const char* kPuntos = "\\Msl\\Obra\\campo.pun";
constexpr const char* kCodigos = "\\Msl\\Obra\\codigos.bdc";

class CodeEntryJob : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    ajustes_ = gConfiguracion;
    gConfiguracion.OrdenCodigos = 0;
    gConfiguracion.ChekCodigo = 0;
    gConfiguracion.SufCodigo[0] = '\0';
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    Biblioteca({{"A", 0}, {"B", 1}, {"D", 0}, {"TPL", 1}});
  }
  void TearDown() override {
    gConfiguracion = ajustes_;
    CDlgBase::FijarTecladoPantalla(true);
    ProyectoTest::TearDown();
  }
  void Biblioteca(std::vector<std::pair<const char*, int>> codigos) {
    ListaCodigos lista;
    for (auto [nombre, tipo] : codigos) {
      RegistroCodigo c;
      std::snprintf(c.Nombre, sizeof c.Nombre, "%s", nombre);
      std::snprintf(c.Capa, sizeof c.Capa, "%s", nombre);
      std::snprintf(c.Descripcion, sizeof c.Descripcion, "%s", nombre);
      c.Tipo = tipo;
      lista.Anadir(c);
    }
    ASSERT_EQ(GrabarFicheroCodigos(lista.Numero(), lista, kCodigos), 1);
    ASSERT_EQ(FijarFicheroProyecto(kCodigos, kComponenteCodigos), 1);
  }
  void Puntos(const std::string& contenido) {
    root_.Write(kPuntos, contenido);
    ASSERT_EQ(FijarFicheroProyecto(kPuntos, kComponentePuntos), 1);
  }
  static ListaCodigos Leida() {
    ListaCodigos l;
    int n = 0;
    LeerFicheroCodigos(n, l, kCodigos);
    return l;
  }
  static std::vector<std::string> Items(int id) {
    std::vector<std::string> r;
    HWND h = ui::Control(id);
    const int n = static_cast<int>(SendMessage(h, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char t[300] = "";
      SendMessage(h, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(t));
      r.push_back(t);
    }
    return r;
  }
  static std::string Sufijo() { return ui::Text(CComboSufijos::kId); }
  static std::vector<std::string> Elecciones(std::vector<int> e) {
    std::vector<std::string> r;
    for (int i : e) r.push_back(TextoEleccionSufijo(i));
    return r;
  }
  // The picker's control, while the picker runs.
  static C* Control() {
    auto* d = dynamic_cast<CDlgCodigos*>(CWnd::FromHandlePermanent(ui::FindDialog(CDlgCodigos::kPlantilla)));
    return d ? d->Control() : nullptr;
  }
  // Runs a picker with these settings and the steps; its result.
  int Abrir(ui::Script s, int modo, bool boton, bool sufijos, const char* codigo, CDlgCodigos* fuera = nullptr) {
    ui::Run(std::move(s));
    CDlgCodigos propio(nullptr);
    CDlgCodigos& d = fuera ? *fuera : propio;
    d.modo = modo;
    d.conBoton = boton;
    d.conSufijos = sufijos;
    d.codigo = codigo;
    return static_cast<int>(d.DoModal());
  }
  // The picker's own OK (it is no full screen: its title bar is its own).
  static void Aceptar(ui::Script& s) {
    s.Do([] { SendMessage(ui::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
  }

  RegistroConfiguracion ajustes_;
};

class CodeEntry : public CodeEntryJob {
 protected:
  ui::Session session_;
};

TEST_F(CodeEntry, TheListOffersTheCodesInTheOrderTheSettingsAsk) {
  Biblioteca({{"A", 0}, {"B", 0}, {"D", 0}, {"L", 1}, {"TPL", 1}});
  const struct {
    const char* que;
    int orden, modo;
    bool boton;
    const char* puntos;
    std::vector<std::string> lista;
  } casos[] = {
      {"used A, B, A", 1, 4, true, "1 0 0 0 A\n2 0 0 0 B\n3 0 0 0 A\n", {"A", "B", "D", "L", "TPL"}},
      {"used D then B", 1, 4, true, "1 0 0 0 D\n2 0 0 0 b I,x\n", {"B", "D", "A", "L", "TPL"}},
      {"not ordered, mode 1", 0, 1, true, "1 0 0 0 D\n", {"A", "B", "D"}},
      {"not ordered, mode 4", 0, 4, true, "1 0 0 0 D\n", {"A", "B", "D", "L", "TPL"}},
      {"profile with button", 0, 8, true, "1 0 0 0 D\n", {"TPL"}},
      {"profile without button", 0, 8, false, "1 0 0 0 D\n", {"A", "B", "D"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    gConfiguracion.OrdenCodigos = c.orden;
    Puntos(c.puntos);
    ui::Script s;
    s.Do([&] { EXPECT_EQ(Items(CComboCodigos::kId), c.lista); }).Close();
    Abrir(std::move(s), c.modo, c.boton, true, "");
  }
  // A library that cannot be read.
  BorrarFichero(kCodigos);
  ui::Script s;
  s.Do([&] { EXPECT_EQ(Items(CComboCodigos::kId), std::vector<std::string>{M(0, 6, 144)}); }).Close();
  Abrir(std::move(s), 4, true, true, "");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(CodeEntry, TheSuffixChoicesFollowTheCodeAndMarkItsText) {
  ui::Script s;
  s.Do([] {
    ui::Control(CComboCodigos::kId);
    // A code the library lacks, typed: all five, none selected.
    ui::SetText(CComboCodigos::kId, "NUEVO");
    SendMessage(GetParent(ui::Control(CComboCodigos::kId)), WM_COMMAND,
                MAKEWPARAM(CComboCodigos::kId, CBN_EDITUPDATE), reinterpret_cast<LPARAM>(ui::Control(CComboCodigos::kId)));
    EXPECT_EQ(Items(CComboSufijos::kId), Elecciones({kSufijoNinguno, kSufijoInicio, kSufijoContinuar, kSufijoFin, kSufijoCierre}));
    EXPECT_EQ(Sufijo(), TextoEleccionSufijo(kSufijoNinguno));
    EXPECT_EQ(Control()->EsLinea(), 0);
  });
  // A line code picked: four, CONTINUE.
  s.SelectComboText(CComboCodigos::kId, "B").Do([] {
    EXPECT_EQ(Items(CComboSufijos::kId), Elecciones({kSufijoInicio, kSufijoContinuar, kSufijoFin, kSufijoCierre}));
    EXPECT_EQ(Sufijo(), TextoEleccionSufijo(kSufijoContinuar));
    EXPECT_EQ(Control()->EsLinea(), 1);
  });
  // END marks the text; the next point then begins the line again.
  s.SelectComboText(CComboSufijos::kId, TextoEleccionSufijo(kSufijoFin)).Do([] {
    const std::string fin = ui::Text(CComboCodigos::kId);
    char esperado[300] = "B";
    AnadirSufijoFin(esperado);
    EXPECT_EQ(fin, esperado);
    std::string siguiente = "x";
    Control()->FijarCodigoSufijo(fin.c_str(), siguiente);
    char inicio[300] = "B";
    AnadirSufijoInicio(inicio);
    EXPECT_EQ(siguiente, inicio);
    EXPECT_EQ(ui::Text(CComboCodigos::kId), inicio);
    EXPECT_EQ(Sufijo(), TextoEleccionSufijo(kSufijoInicio));
  });
  s.Close();
  Abrir(std::move(s), 4, true, true, "");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// The refusal of a code used with the other kind, naming the library's kind.
std::string OtroTipo(const char* codigo, int palabra) {
  char t[512];
  FormatearMensaje(t, sizeof t, ObtenerMensaje(0, 10, 49), {codigo, ObtenerMensaje(0, 10, palabra)});
  return t;
}

TEST_F(CodeEntry, StoringCodesChecksThemAllBeforeTheLibraryChanges) {
  const struct {
    const char* que;
    int chek;
    const char* texto;
    bool linea;  // the suffix list says line
    int resultado;
    std::string caja;
    std::vector<std::string> nuevos;  // codes the library gained, with their kind
  } casos[] = {
      {"a colon", 1, "A,X:Y", false, 0, M(1, 5, 137), {}},
      {"a line code as a point", 1, "B", false, 0, OtroTipo("B", 48), {}},
      {"a point code as a line", 1, "d", true, 0, OtroTipo("D", 47), {}},
      {"new, not added", 0, "NUEVO", false, 1, "", {}},
      {"new point code", 1, "NUEVO", false, 1, "", {"NUEVO 0"}},
      {"new line code", 1, "NL", true, 1, "", {"NL 1"}},
      {"a good new code before a bad one", 1, "NUEVO,a?b", false, 0, M(1, 5, 137), {}},
      {"the same new code twice", 1, "N2,n2", false, 1, "", {"N2 0"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Biblioteca({{"A", 0}, {"B", 1}, {"D", 0}, {"TPL", 1}});
    std::string antes, despues;
    ASSERT_TRUE(plat::ReadWholeFile(kCodigos, antes));
    gConfiguracion.ChekCodigo = c.chek;
    plat::ClearRecordedMessageBoxes();
    ui::Script s;
    s.Do([&] {
      Control()->tipoForzado = c.linea ? 1 : 0;
      std::string texto = c.texto;
      EXPECT_EQ(Control()->FijarCodigos(texto), c.resultado);
      if (c.resultado == 1) {
        EXPECT_EQ(texto, std::string(c.texto).substr(0, std::string(c.texto).find(',')));
      }
    });
    if (!c.caja.empty()) s.AnswerBox(IDOK, c.caja);
    s.Close();
    Abrir(std::move(s), 4, true, true, "");
    const std::vector<std::string> cajas = Boxes();
    if (c.caja.empty()) {
      EXPECT_TRUE(cajas.empty());
    } else {
      ASSERT_EQ(cajas.size(), 1u);
      EXPECT_NE(cajas[0].find(c.caja), std::string::npos) << cajas[0];
    }
    ListaCodigos l = Leida();
    std::vector<std::string> nuevos;
    for (int i = 0; i < l.Numero(); ++i) {
      const std::string n = l[i].Nombre;
      if (n != "A" && n != "B" && n != "D" && n != "TPL") {
        nuevos.push_back(n + " " + std::to_string(l[i].Tipo));
        // A new line code draws: it has a description.
        if (l[i].Tipo == kCodigoLinea) {
          EXPECT_STREQ(l[i].Descripcion, l[i].Nombre);
        }
      }
    }
    EXPECT_EQ(nuevos, c.nuevos);
    ASSERT_TRUE(plat::ReadWholeFile(kCodigos, despues));
    if (c.nuevos.empty()) {
      EXPECT_EQ(despues, antes) << "the library was rewritten";
    }
  }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(CodeEntry, TheAddButtonJoinsThePickedCodeWhenItFits) {
  const std::string largo(250, 'Q');
  const struct {
    const char* que;
    std::string antes, elegido, despues;
  } casos[] = {
      {"joined", "A", "D", "A,D"},
      {"to an empty text", "", "D", "D"},
      {"nothing picked", "A", "", "A"},
      {"would not fit", largo, "DDDDDDDDDD", largo},
  };
  Biblioteca({{"A", 0}, {"B", 1}, {"D", 0}, {"DDDDDDDDDD", 0}, {"TPL", 1}});
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    ui::Script s;
    s.Do([&] { ui::SetText(CComboCodigos::kId, c.antes); }).Click(CBotonAnadirCodigo::kId);
    // The picker the button opens has no button of its own.
    s.Do([&] {
      EXPECT_EQ(ui::Control(CBotonAnadirCodigo::kId, ui::ActiveDialog()), nullptr);
      ui::SetText(CComboCodigos::kId, c.elegido, ui::ActiveDialog());
    });
    Aceptar(s);
    s.Do([&] { EXPECT_EQ(ui::Text(CComboCodigos::kId), c.despues); }).Close();
    Abrir(std::move(s), 4, true, true, "");
  }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(CodeEntry, ThePickerGivesTheCodeAndItsKindOnOk) {
  CDlgCodigos d(nullptr);
  ui::Script s;
  s.SelectComboText(CComboCodigos::kId, "B");
  Aceptar(s);
  EXPECT_EQ(Abrir(std::move(s), 4, true, true, "", &d), IDOK);
  EXPECT_EQ(d.codigo, "B");
  EXPECT_EQ(d.tipo, 1);
  CDlgCodigos vacio(nullptr);
  ui::Script t;
  Aceptar(t);
  EXPECT_EQ(Abrir(std::move(t), 4, true, true, "", &vacio), IDOK);
  EXPECT_EQ(vacio.codigo, "");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// The prefix setting goes before every code: codes that would then pass a
// point's code field are not taken, the picker stays open.
TEST_F(CodeEntry, CodesReadWithThePrefixMustFitAPoint) {
  std::snprintf(gConfiguracion.SufCodigo, sizeof gConfiguracion.SufCodigo, "PRE");
  std::string muchos = "A";
  for (int i = 1; i < 100; ++i) muchos += ",A";
  CDlgCodigos largo(nullptr);
  ui::Script s;
  s.Do([&] { ui::SetText(CComboCodigos::kId, muchos); });
  Aceptar(s);
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), CDlgCodigos::kPlantilla); }).Close();
  EXPECT_EQ(Abrir(std::move(s), 4, true, true, "", &largo), IDCANCEL);
  CDlgCodigos corto(nullptr);
  ui::Script t;
  t.Do([&] { ui::SetText(CComboCodigos::kId, "A,D"); });
  Aceptar(t);
  EXPECT_EQ(Abrir(std::move(t), 4, true, true, "", &corto), IDOK);
  EXPECT_EQ(corto.codigo, "PREA,PRED");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(CodeEntry, StoringFromAWorkerThreadRunsOnTheScreensThread) {
  gConfiguracion.ChekCodigo = 1;
  ui::Script s;
  s.Do([&] {
    C* control = Control();
    ASSERT_NE(control, nullptr);
    std::atomic<int> r{-1};
    std::string texto = "HILO";
    plat::Worker hilo;
    hilo.Start([&](plat::Worker&) { r = control->FijarCodigos(texto); });
    plat::ui::WaitPumping(hilo.handle(), 5000);
    hilo.Join();
    EXPECT_EQ(r, 1);
    EXPECT_EQ(ui::Text(CComboCodigos::kId), "HILO");
  });
  s.Close();
  Abrir(std::move(s), 4, true, true, "");
  EXPECT_TRUE(ExisteCodigoDeTipo(Leida(), "HILO", 0));
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// The order by use against a search of the shown codes per used code.
TEST_F(CodeEntry, OrderingByUseKeepsEveryCodeOnce) {
  ListaCodigos l;
  for (const char* n : {"A", "B", "L", "D"}) {
    RegistroCodigo c;
    std::snprintf(c.Nombre, sizeof c.Nombre, "%s", n);
    c.Tipo = n[0] == 'L' ? 1 : 0;
    l.Anadir(c);
  }
  const struct {
    bool sufijos;
    std::vector<std::string> usados, orden;
  } casos[] = {
      {true, {"A", "L I,b", "d"}, {"D", "L", "B", "A"}},
      {false, {"A", "L I,b", "d"}, {"D", "B", "A"}},
      {true, {}, {"A", "B", "L", "D"}},
  };
  for (const auto& c : casos) {
    ListaCodigos m = l;
    OrdenarPorUso(m, c.usados, c.sufijos);
    std::vector<std::string> orden;
    for (int i = 0; i < m.Numero(); ++i) orden.push_back(m[i].Nombre);
    EXPECT_EQ(orden, c.orden);
  }
}

class CodeEntryScreens : public CodeEntryJob {};

TEST_F(CodeEntryScreens, ThePickerAndTheOpenControlFitBothOrientationsInBothLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  };
  for (const Caso& c : {Caso{"es", 240, 320}, Caso{"en", 240, 320}, Caso{"es", 320, 240}, Caso{"en", 320, 240}}) {
    SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.ancho));
    shell_testing::InstallShippedCatalogues(root_, c.idioma);
    std::optional<ui::Session> sesion(std::in_place, c.ancho, c.alto);
    const std::string pie = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait") + ".png";
    ui::Script s;
    s.SelectComboText(CComboCodigos::kId, "B").Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-code-picker-" + pie);
    s.Do([] { SendMessage(ui::Control(CComboCodigos::kId), CB_SHOWDROPDOWN, TRUE, 0); });
    s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-code-entry-open-" + pie);
    s.Do([] { SendMessage(ui::Control(CComboCodigos::kId), CB_SHOWDROPDOWN, FALSE, 0); }).Close();
    Abrir(std::move(s), 4, true, true, "");
    EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
  }
  shell_testing::InstallShippedCatalogues(root_, "es");
}

}  // namespace
