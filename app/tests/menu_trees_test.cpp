/*
 * Builds the application's menus as flat lists of entries and compares them with what a given
 * receiver state should offer. A builder fills a ListaMenu, ComprobarAnidado walks it with a stack
 * to prove the nesting, and Ordenes reduces it to the command names that the expectations compare.
 * The receiver's state is passed in as an EstadoMenus value, so the connected cases need no
 * receiver. The equipment builder also depends on globals and files, such as the stored model and
 * log.txt in the project folder, so those are set before it is called. Other tests call command
 * handlers directly and look at the dialogs and message boxes that result.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/startup/menu_trees.h"
#include "app/tests/app_fixture.h"
#include "gnss/terminal_dialog.h"
#include "platform/automation/automation.h"
#include "platform/core/files.h"

namespace {

class Menus : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    // Comes after the base SetUp. The literal title "Data" expected below holds for the English
    // catalogue alone; the column test loads the other language itself.
    Catalogos("en");
  }
  // The command handlers of a list, in order.
  static std::vector<std::string> Ordenes(const ListaMenu& l) {
    std::vector<std::string> r;
    // Titles, submenus and ends are skipped, so an index into the result counts commands, not list
    // entries. Commands inside popups are included. The name compared is the handler's, which
    // stays the same in both languages.
    for (const auto& e : l)
      if (e.tipo == kEntradaOrden) r.push_back(e.nombre);
    return r;
  }
  // A connected receiver that by default is a rover (rol 1) without configuration; rol 0 is a
  // base. The internal receiver and the open log are no parameters: tests set those flags on the
  // returned value.
  static EstadoMenus Conectado(const char* modelo, int rol = 1, bool configurado = false) {
    EstadoMenus e;
    e.conectado = true;
    // A model longer than the field is cut and still ends in a terminator.
    std::snprintf(e.modelo, sizeof e.modelo, "%s", modelo);
    e.rol = rol;
    e.configurado = configurado;
    return e;
  }
};

// Submenus nest properly and every end repeats its start's text.
void ComprobarAnidado(const ListaMenu& l) {
  // Holds the submenus open at this point, innermost last. The pointers stay valid because the
  // list is not changed during the walk.
  std::vector<const EntradaMenuPrincipal*> pila;
  for (const auto& e : l) {
    if (e.tipo == kEntradaSubmenu) pila.push_back(&e);
    if (e.tipo == kEntradaFinSubmenu) {
      // Ends this helper when an end has no start, before back() would read an empty vector. The
      // calling test goes on, since a fatal assertion returns from the current function alone.
      ASSERT_FALSE(pila.empty());
      EXPECT_STREQ(e.texto, pila.back()->texto);
      pila.pop_back();
    }
    if (e.tipo == kEntradaOrden) {
      EXPECT_NE(e.manejador, nullptr) << e.texto;
      // A command's level is the number of submenus open around it: 0 beside the title, 1 inside
      // one popup.
      EXPECT_EQ(static_cast<int>(pila.size()), e.nivel) << e.texto;
    }
  }
  // Anything left here is a submenu without its end.
  EXPECT_TRUE(pila.empty());
}

TEST_F(Menus, FixedMenusHoldTheirTreesWithCatalogueTexts) {
  ListaMenu l;
  ConstruirMenuProyecto(l);
  ComprobarAnidado(l);
  ASSERT_GE(l.size(), 3u);
  EXPECT_EQ(l[0].tipo, kEntradaTitulo);
  EXPECT_EQ(std::string(l[0].texto), M(1, 5, 198));
  EXPECT_EQ(Ordenes(l).size(), 46u);
  EXPECT_EQ(Ordenes(l)[0], "MenuNuevoProyecto");
  EXPECT_EQ(Ordenes(l).back(), "MenuBorrarResultados");
  EXPECT_EQ(std::string(l[5].texto), M(0, 7, 26));  // its neighbours carry no blank
  bool dxf = false;
  // The leading blank is part of the text. The column test further down requires that the entries
  // beside it carry one too.
  for (const auto& e : l) dxf = dxf || (e.tipo == kEntradaSubmenu && std::string(e.texto) == " DXF");
  EXPECT_TRUE(dxf);

  // The list still holds the job menu. The Data title at index 0 and the exact count of 44, not
  // 90, show that a builder starts afresh instead of appending.
  ConstruirMenuDatos(l);
  ComprobarAnidado(l);
  // Its title is a word, not the one-letter crown marker of superelevations.
  ASSERT_EQ(l[0].tipo, kEntradaTitulo);
  EXPECT_EQ(std::string(l[0].texto), "Data");
  EXPECT_EQ(Ordenes(l).size(), 44u);
  EXPECT_EQ(Ordenes(l).back(), "MenuExportar");
  ConstruirMenuUtilidades(l);
  ComprobarAnidado(l);
  EXPECT_EQ(Ordenes(l), (std::vector<std::string>{"MenuCalculoPuntosEje", "MenuPanelPosicion", "MenuDistanciaPuntos",
                                                   "MenuVistaGrafica", "MenuInterseccionLineas",
                                                   "MenuInterseccionRectaCirculo", "MenuInterseccionCirculos",
                                                   "MenuPolaresRectangulares", "MenuInformacionSistema",
                                                   "MenuAcercaDe"}));
}

TEST_F(Menus, EquipmentMenuFollowsTheReceiverState) {
  EstadoMenus interno = Conectado("INTERNAL");
  interno.interno = true;
  EstadoMenus logAbierto = Conectado("QZ7", 0);
  logAbierto.logAbierto = true;
  struct Caso {
    const char* nombre;
    EstadoMenus estado;
    bool conLog;
    std::vector<std::string> ordenes;
  };
  // The tail of the menu when no log is open and the project has no log.txt. With the file present
  // MenuAnadirLog joins it; with a log open MenuCerrarLog takes the place of both.
  const std::vector<std::string> logNuevo = {"MenuTerminal", "MenuNuevoLog"};
  // Takes the first list by value, so appending to it leaves the shared tail unchanged for the
  // next row.
  auto con = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // Each row changes what the menu depends on: the model decides the memory or factory entry, role
  // and configuration decide which setup command appears, and an internal receiver loses setup and
  // power-off. The row with an open log also has log.txt on disk, yet expects no MenuAnadirLog:
  // the open log takes precedence.
  const Caso casos[] = {
      {"disconnected", EstadoMenus{}, false, {"MenuReceptorGPS"}},
      {"TV340 rover", Conectado("TV340"), false,
       con({"MenuEstadoGPS", "MenuConfigurarMovil", "MenuReceptorGPS", "MenuCoordenadasBase", "MenuApagarReceptor",
            "MenuRestaurarMemoria"},
           logNuevo)},
      {"TV340PLUS base", Conectado("tv340plus", 0, true), false,
       con({"MenuEstadoGPS", "MenuConfigurarBase", "MenuReceptorGPS", "MenuApagarReceptor", "MenuRestablecerFabrica"},
           logNuevo)},
      {"other model configured", Conectado("R8", 1, true), false,
       con({"MenuEstadoGPS", "MenuConfigurarNtrip", "MenuReceptorGPS", "MenuApagarReceptor"}, logNuevo)},
      {"internal receiver", interno, false, con({"MenuEstadoGPS", "MenuReceptorGPS"}, logNuevo)},
      {"log open", logAbierto, true,
       {"MenuEstadoGPS", "MenuConfigurarBase", "MenuReceptorGPS", "MenuApagarReceptor", "MenuRestablecerFabrica",
        "MenuTerminal", "MenuCerrarLog"}},
      {"log closed, log.txt present", Conectado("R8"), true,
       con({"MenuEstadoGPS", "MenuConfigurarMovil", "MenuReceptorGPS", "MenuApagarReceptor"},
           {"MenuTerminal", "MenuNuevoLog", "MenuAnadirLog"})},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The rows share one folder, so a log.txt left by an earlier row would add MenuAnadirLog to a
    // later one. A failure because there is no such file does not matter.
    std::remove(root_.Real("\\Msl\\Obra\\log.txt").c_str());
    CreateDirectory("\\Msl\\Obra");
    // Must be set before the menu is built, because the builder looks for log.txt in the project
    // folder. The path ends in a backslash.
    std::snprintf(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\Obra\\");
    if (c.conLog) root_.Write("\\Msl\\Obra\\log.txt", "x");
    ListaMenu l;
    ConstruirMenuEquipo(l, c.estado);
    ComprobarAnidado(l);
    EXPECT_EQ(std::string(l[0].texto), M(1, 1, 2));
    EXPECT_EQ(Ordenes(l), c.ordenes);
  }
}

TEST_F(Menus, TheReportedModelIsSavedAndAnEmptyOneTakesTheSetting) {
  ListaMenu l;
  ConstruirMenuEquipo(l, Conectado("QZ7", 1));
  EXPECT_STREQ(gConfiguracion.GpsModelo, "QZ7");
  // The model has to reach the configuration file as well as the structure in memory.
  EXPECT_NE(root_.Read("\\Msl\\config.txt").find("GpsModelo=QZ7"), std::string::npos);
  // Positions 3 and 4 tell the models apart: after status, rover setup and receiver come power-off
  // and factory reset for QZ7, whereas an R8 would have MenuTerminal at 4. The empty name must not
  // overwrite the stored one either.
  ConstruirMenuEquipo(l, Conectado("", 1));  // group A from the stored model
  EXPECT_EQ(Ordenes(l)[3], "MenuApagarReceptor");
  EXPECT_EQ(Ordenes(l)[4], "MenuRestablecerFabrica");
  EXPECT_STREQ(gConfiguracion.GpsModelo, "QZ7");
}

TEST_F(Menus, SurveyAndStakeOutNeedARoverOrAConfiguredReceiver) {
  EstadoMenus interno = Conectado("INTERNAL");
  interno.interno = true;
  struct Caso {
    const char* nombre;
    EstadoMenus estado;
    bool abre;
    bool alineacion;
  };
  // The internal receiver opens both menus but gets no alignment commands, so its stake-out menu
  // has 5 commands instead of 8 and ends at the polyline.
  const Caso casos[] = {
      {"disconnected", EstadoMenus{}, false, false},
      {"base not configured", Conectado("R8", 0, false), false, false},
      {"base configured", Conectado("R8", 0, true), true, true},
      {"rover", Conectado("R8", 1), true, true},
      {"internal receiver", interno, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ListaMenu l(1);  // what was there stays when the menu does not open
    EXPECT_EQ(ConstruirMenuLevantamiento(l, c.estado), c.abre);
    EXPECT_EQ(l.size(), c.abre ? 6u : 1u);
    ListaMenu r(1);
    EXPECT_EQ(ConstruirMenuReplanteo(r, c.estado), c.abre);
    if (!c.abre) {
      EXPECT_EQ(r.size(), 1u);
      // The remaining checks read a built menu; here the list still holds the single default entry
      // put in above.
      continue;
    }
    ComprobarAnidado(r);
    std::vector<std::string> o = Ordenes(r);
    EXPECT_EQ(o.size(), c.alineacion ? 8u : 5u);
    EXPECT_EQ(o.back(), c.alineacion ? "MenuReplanteoTaludes" : "MenuReplanteoPolilinea");
  }
}

TEST_F(Menus, TheTerminalCommandOpensTheTerminal) {
  plat::automation::Session sesion;
  plat::automation::Script s;
  s.Do([] { EXPECT_NE(plat::automation::FindDialog(CDlgTerminal::kPlantilla), nullptr); }).Close();
  // The script is handed over before the handler is called, so that its steps find the dialog open
  // and can close it.
  plat::automation::Run(std::move(s));
  MenuTerminal(nullptr, 0);
  // Zero steps left proves that the dialog did open. Without this check a handler that did nothing
  // would pass, as the expectation inside the script would not run.
  EXPECT_EQ(plat::automation::StepsLeft(), 0u);
  EXPECT_EQ(plat::automation::Failures(), std::vector<std::string>{});
}

// Without a connected receiver the status command does nothing, silently.
TEST_F(Menus, TheReceiverStatusCommandNeedsAConnectedReceiver) {
  plat::automation::Session sesion;
  // Drops boxes recorded earlier, so that Cajas() lists what this command shows and nothing else.
  plat::ClearRecordedMessageBoxes();
  MenuEstadoGPS(nullptr, 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(plat::automation::Failures(), std::vector<std::string>{});
}

// Locating needs a connected receiver: without one it says so and opens
// nothing.
TEST_F(Menus, LocatingNeedsAConnectedReceiver) {
  plat::automation::Session sesion;
  plat::ClearRecordedMessageBoxes();
  MenuSituarSistemaLocal(nullptr, 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 5, 103)});
  EXPECT_EQ(plat::automation::Failures(), std::vector<std::string>{});
}

// Without the file chooser the program installs, choosing or creating a job
// shows nothing and leaves the job as it was.
TEST_F(Menus, WithoutTheFileChooserNoJobIsChosenOrCreated) {
  for (ManejadorMenu m : {&MenuNuevoProyecto, &MenuSeleccionarProyecto}) {
    plat::ClearRecordedMessageBoxes();
    // A copy, because comparing the global with itself after the call would prove nothing.
    const std::string antes = gFicheroProyecto;
    m(nullptr, 0);
    EXPECT_EQ(Cajas(), std::vector<std::string>{});
    EXPECT_EQ(std::string(gFicheroProyecto), antes);
  }
}

}  // namespace

// The entries of one popup start in one column, in both languages: the job
// menu shows "Surfaces >" under "Components", not " Surfaces >".
TEST_F(Menus, TheEntriesOfOnePopupStartInOneColumn) {
  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    Catalogos(idioma);
    struct Caso {
      const char* nombre;
      std::function<void(ListaMenu&)> construir;
    };
    // A connected rover, since the survey and stake-out builders refuse other states and would
    // leave the list empty.
    const EstadoMenus enlazado = Conectado("QZ7");
    const Caso casos[] = {
        {"job", [](ListaMenu& l) { ConstruirMenuProyecto(l); }},
        {"data", [](ListaMenu& l) { ConstruirMenuDatos(l); }},
        {"tools", [](ListaMenu& l) { ConstruirMenuUtilidades(l); }},
        {"equipment", [&](ListaMenu& l) { ConstruirMenuEquipo(l, enlazado); }},
        {"survey", [&](ListaMenu& l) { ConstruirMenuLevantamiento(l, enlazado); }},
        {"stake-out", [&](ListaMenu& l) { ConstruirMenuReplanteo(l, enlazado); }},
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      ListaMenu l;
      c.construir(l);
      ASSERT_FALSE(l.empty());
      ComprobarAnidado(l);
      // Siblings by the submenu they stand in.
      std::vector<std::vector<std::string>> grupos(1), hechos;
      // grupos is a stack that starts with one group for the top level. For A, submenu S, B, end,
      // C it grows to [A,S] and [B]; the end moves [B] to hechos, and C joins [A,S].
      for (const auto& e : l) {
        if (e.tipo == kEntradaFinSubmenu) {
          hechos.push_back(grupos.back());
          grupos.pop_back();
          continue;
        }
        if (e.tipo == kEntradaOrden || e.tipo == kEntradaSubmenu) grupos.back().push_back(e.texto);
        // Opened after the submenu's own text has been stored, because that text belongs to the
        // outer column and not to the popup.
        if (e.tipo == kEntradaSubmenu) grupos.emplace_back();
      }
      hechos.push_back(grupos.front());
      for (const auto& g : hechos) {
        const auto blancos = std::count_if(g.begin(), g.end(), [](const std::string& t) { return t[0] == ' '; });
        // All or none: one blank among several entries shifts that entry. An empty popup passes
        // with zero, and an empty text counts as having no blank.
        EXPECT_TRUE(blancos == 0 || blancos == static_cast<long>(g.size())) << ::testing::PrintToString(g);
      }
    }
    ListaMenu proyecto;
    ConstruirMenuProyecto(proyecto);
    // The group check alone would accept a column where each entry has a blank. These three must
    // match the catalogue text exactly and stand at the top level.
    for (const std::string& t : {M(0, 1, 16), M(0, 1, 17), M(0, 1, 11)}) {
      bool hallado = false;
      for (const auto& e : proyecto) hallado = hallado || (e.tipo == kEntradaSubmenu && e.nivel == 0 && e.texto == t);
      EXPECT_TRUE(hallado) << t;
    }
  }
}

