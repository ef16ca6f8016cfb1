// Every command of the equipment, survey, stake-out and tools menus chosen
// from the main screen, in both languages and on both screens, for each
// receiver state: a screen a command opens lies whole on the screen and
// closes again, questions and pickers are answered, and none says it is
// not in this build. The main screen's refresh runs again afterwards.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/screens/main_screen.h"
#include "app/screens/program_screens.h"
#include "app/startup/menu_trees.h"
#include "app/tests/receiver_commands_fixture.h"
#include "gnss/base_source_dialog.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/rover_setup.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "project/current_job.h"
#include "project/table_screen_hooks.h"
#include "road/fichero_eje.h"
#include "survey/stakeout/graphic_screen_base.h"

namespace {

namespace a = plat::automation;

// The text of a message box: a window that has it is a box.
constexpr int kTextoCaja = 0xFFFF;

// Done on the receiver or its log, with no screen of their own; the NTRIP
// set-up says there is no receiver time yet.
const std::set<std::string> kSinVentana = {"MenuApagarReceptor", "MenuRestablecerFabrica", "MenuRestaurarMemoria",
                                           "MenuCerrarLog",      "MenuNuevoLog",           "MenuAnadirLog",
                                           "MenuConfigurarNtrip"};

// What each row, from the main screen, opens first.
const std::map<std::string, int> kPlantillas = {
    {"MenuAcercaDe", 366},
    {"MenuCalculoPuntosEje", 165},
    {"MenuConfigurarBase", CDlgPosicionBase::kPlantilla},
    {"MenuConfigurarMovil", CDlgConfigurarMovil::kPlantilla},
    {"MenuCoordenadasBase", 354},
    {"MenuDistanciaPuntos", 168},
    {"MenuEstadoGPS", 338},
    {"MenuGrabarEje", 877},
    {"MenuInformacionSistema", 180},
    {"MenuInterseccionCirculos", 421},
    {"MenuInterseccionLineas", 309},
    {"MenuInterseccionRectaCirculo", 416},
    {"MenuLevantamientoContinuo", 375},
    {"MenuLevantamientoPuntos", 458},
    {"MenuPanelPosicion", CDlgGraficoBase::kPlantilla},
    {"MenuPerfilLongitudinal", 460},
    {"MenuPerfilTransversal", 380},
    {"MenuPolaresRectangulares", 415},
    {"MenuReceptorGPS", 543},
    {"MenuReplanteoInterseccion", 309},
    {"MenuReplanteoLinea", 484},
    {"MenuReplanteoLineasParalelas", 482},
    {"MenuReplanteoPKCodigo", 304},
    {"MenuReplanteoPKDesplazamiento", 303},
    {"MenuReplanteoPolilinea", CDlgVistaGrafica::kPlantilla},
    {"MenuReplanteoPuntos", 299},
    {"MenuReplanteoTaludes", 880},
    {"MenuTerminal", 177},
    {"MenuVistaGrafica", CDlgVistaGrafica::kPlantilla},
};

// The receiver as the menus find it.
struct Estado {
  const char* nombre;
  bool conectado;
  const char* modelo;
  int rol;  // 1 rover, 0 base
  int configurado;
  bool interno;
  bool logAbierto;
  bool conLog;  // an earlier "log.txt" in the job folder
};

class RecorridoOtrosMenus : public OrdenesReceptorTest {
 protected:
  void TearDown() override {
    FijarAvisoPrecision(nullptr);
    GPSCerrarLog();
    gReceptorInterno = 0;
    gConfiguracion = RegistroConfiguracion();
    gFicheroResultados[0] = '\0';
    CVistaMapa::BorrarVistaGuardada(1);
    OrdenesReceptorTest::TearDown();
  }
  static std::string R(const std::string& nombre) { return "\\Msl\\Presa\\" + nombre; }
  void Registrar(const std::string& nombre, int tipo, const std::string& contenido) {
    root_.Write(R(nombre), contenido);
    ASSERT_EQ(FijarFicheroProyecto(R(nombre).c_str(), tipo), 1);
  }
  // The job's road, sections, profile file, drawing and results, so every
  // stake-out and survey has its data.
  void Datos() {
    root_.Write(kPuntos, "1 440000.000 4474000.000 600.000 EJE\n2 440300.000 4474400.000 610.000 EJE\n");
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 600.0}, {440300.0, 4474400.0, 610.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(R("Presa.eje").c_str(), v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(R("Presa.eje").c_str(), kComponenteEje), 1);
    Registrar("Presa.ras", kComponenteRasante, "0.000 600.000 0 0 0\n500.000 610.000 0 0 0\n");
    Registrar("Presa.tra", kComponenteModificados,
              "0.000 -5.000 600.000 B\n0.000 0.000 600.200 0\n0.000 5.000 600.000 B\n");
    Registrar("Presa.res", kComponenteResultados, "");
    Registrar("Presa.lon", kComponenteLongitudinal, "");
    Registrar("Plano.dxf", kComponenteCartografia,
              "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nBORDES\n10\n440000.0\n20\n4474000.0\n11\n440300.0\n21\n"
              "4474400.0\n0\nENDSEC\n0\nEOF\n");
    plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, R("Presa.res").c_str());
  }
  // The receiver, its role and its log as the state has them, whatever the
  // entry before changed.
  void Aplicar(const Estado& e) {
    GPSCerrarLog();
    std::filesystem::remove(root_.Real(kLog));
    if (e.conLog) root_.Write(kLog, "earlier\n");
    gReceptorInterno = e.interno ? 1 : 0;
    control_->interno = gReceptorInterno;
    plat::CopyBounded(control_->modelo, sizeof control_->modelo, e.modelo);
    control_->configurado = e.configurado;
    control_->segundosSinDatos = 0;
    gRolReceptor = e.rol;
    control_->estadoMovil = e.conectado && e.rol == 1 ? 2 : 0;
    control_->estadoBase = e.conectado && e.rol == 0 ? 2 : 0;
    gEstadoEnlaceGPS = !e.conectado ? 0 : e.rol == 1 ? 2 : 4;
    gConfigurarMovilPendiente = 0;
    if (e.logAbierto) GPSAbrirLog(kLog, "a");
  }
  // Whatever the command shows, once: a box is answered with its most
  // careful answer, a screen is captured, checked and closed.
  void Atender(HWND principal, const std::string& png, int& plantilla, int& pantallas) {
    if (!plat::ui::TrackedMenuWindows().empty()) return a::DismissPopup();
    HWND d = a::ActiveDialog();
    if (d == principal || !d) return a::Advance(200);
    if (GetDlgItem(d, kTextoCaja)) {
      for (int respuesta : {IDNO, IDCANCEL, IDOK})
        if (HWND b = GetDlgItem(d, respuesta)) return (void)SendMessage(b, BM_CLICK, 0, 0);
      return;
    }
    // A view's loader box closes itself once its worker is done.
    if (plat::ui::DialogTemplateId(d) == CDlgCargaDibujo::kPlantilla) return a::Advance(1000);
    a::Advance(600);
    if (d != a::ActiveDialog()) return;
    if (!plantilla) plantilla = plat::ui::DialogTemplateId(d);
    EXPECT_TRUE(a::CapturePng(png + (pantallas ? "-" + std::to_string(pantallas + 1) : "") + ".png"));
    EXPECT_EQ(plat::testing::LayoutFaults(d, ancho_, alto_), std::vector<std::string>{});
    ++pantallas;
    a::Close(d);
  }

  // The command's own box, before those of leaving the main screen.
  static std::string PrimeraCaja() {
    const std::vector<std::string> cajas = Cajas();
    return cajas.empty() ? "" : cajas.front();
  }

  static constexpr const char* kLog = "\\Msl\\Presa\\log.txt";
};

TEST_F(RecorridoOtrosMenus, EveryCommandOpensItsScreenWholeInBothLanguagesOnBothScreensInEachReceiverState) {
  struct Pantalla {
    const char* nombre;
    int ancho, alto;
    // From the job button: tools, equipment, survey, stake-out.
    std::vector<UINT> teclas[4];
  } pantallas[] = {
      {"portrait", 240, 320, {{VK_DOWN}, {VK_DOWN, VK_RIGHT}, {VK_DOWN, VK_DOWN}, {VK_DOWN, VK_DOWN, VK_RIGHT}}},
      {"landscape", 320, 240, {{VK_RIGHT, VK_RIGHT}, {VK_DOWN}, {VK_DOWN, VK_RIGHT}, {VK_DOWN, VK_RIGHT, VK_RIGHT}}}};
  const Estado estados[] = {
      {"disconnected", false, "", 1, 0, false, false, false},
      {"group-A rover", true, "QZ7", 1, 0, false, false, false},
      {"TV340 base, configured", true, "TV340", 0, 1, false, false, false},
      {"TV340 base, not configured", true, "TV340", 0, -1, false, false, false},
      {"TV340PLUS rover", true, "TV340PLUS", 1, 0, false, false, false},
      {"internal receiver", true, "", 1, 0, true, false, false},
      {"log open", true, "QZ7", 1, 0, false, true, true},
      {"log closed, log.txt kept", true, "QZ7", 1, 0, false, false, true},
  };
  const char* nombresMenus[] = {"tools", "equipment", "survey", "stake-out"};
  const RegistroConfiguracion ajustes = gConfiguracion;
  std::set<std::string> alcanzadas;
  for (const char* idioma : {"es", "en"}) {
    for (const Pantalla& p : pantallas) {
      for (const Estado& e : estados) {
        SCOPED_TRACE(std::string(idioma) + " " + p.nombre + " " + e.nombre);
        ancho_ = p.ancho;
        alto_ = p.alto;
        sesion_.reset();
        sesion_.emplace(ancho_, alto_);
        for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);
        Catalogos(idioma);
        InstalarPantallasPrograma();
        Datos();
        for (int k = 0; k < 4; ++k) {
          Aplicar(e);
          ListaMenu lista;
          const EstadoMenus estado = LeerEstadoMenus();
          bool mostrado = true;
          switch (k) {
            case 0: ConstruirMenuUtilidades(lista); break;
            case 1: ConstruirMenuEquipo(lista, estado); break;
            case 2: mostrado = ConstruirMenuLevantamiento(lista, estado); break;
            default: mostrado = ConstruirMenuReplanteo(lista, estado); break;
          }
          // Without a link, or on a base not set up, the survey and
          // stake-out buttons show nothing.
          EXPECT_EQ(mostrado, (e.conectado && (e.rol == 1 || e.configurado > 0)) || k < 2) << nombresMenus[k];
          if (!mostrado) continue;
          int id = 10000;
          for (const EntradaMenuPrincipal& entrada : lista) {
            if (entrada.tipo != kEntradaOrden) continue;
            const UINT orden = static_cast<UINT>(id++);
            const std::string nombre = entrada.nombre;
            SCOPED_TRACE(std::string(nombresMenus[k]) + " " + nombre);
            alcanzadas.insert(nombre);
            // Each entry from the same settings, styles and receiver,
            // whatever the one before it changed.
            gConfiguracion = ajustes;
            EscribirEstilos();
            Aplicar(e);
            const std::string codigos = control_->codigos;
            plat::ClearRecordedMessageBoxes();
            CVistaMapa::BorrarVistaGuardada(1);
            CDlgMenuPrincipal dlg;
            HWND principal = nullptr;
            int plantilla = 0, pantallasVistas = 0;
            bool refresco = false, logAbierto = false;
            const std::string png = Png(std::string(idioma) + "-" + p.nombre + "-" + e.nombre + "-" + nombre);
            a::Script s;
            s.Advance(600).Do([&] { principal = a::ActiveDialog(); });
            for (UINT t : p.teclas[k]) s.PressKey(t);
            s.PressKey(VK_RETURN).ChoosePopupId(orden);
            for (int n = 0; n < 14; ++n)
              s.Do([&, png] { Atender(principal, png, plantilla, pantallasVistas); }, a::Script::Kind::Any);
            s.Do([&] {
              refresco = dlg.TemporizadorActivo();
              logAbierto = GPSLogAbierto() != 0;
            });
            // Leaving asks to switch a linked receiver off.
            s.Close().AnswerBox(IDYES, M(1, 4, 39));
            if (e.conectado && !e.interno) s.AnswerBox(IDNO, M(1, 10, 11));
            a::Run(std::move(s));
            dlg.DoModal();
            EXPECT_EQ(a::StepsLeft(), 0u);
            if (!a::Failures().empty()) {
              ADD_FAILURE() << a::Failures().front() << " boxes: " << ::testing::PrintToString(Cajas());
              return;  // one command off its script derails every one after it
            }
            EXPECT_TRUE(refresco) << "the main screen's refresh runs again";
            if (kSinVentana.count(nombre)) {
              EXPECT_EQ(pantallasVistas, 0);
            } else if (!e.conectado && nombre == "MenuPanelPosicion") {
              // The rover set-up before it says there is no receiver.
              EXPECT_EQ(pantallasVistas, 0);
              EXPECT_EQ(PrimeraCaja(), M(1, 5, 103));
            } else {
              const auto esperada = kPlantillas.find(nombre);
              ASSERT_NE(esperada, kPlantillas.end()) << nombre;
              EXPECT_EQ(plantilla, esperada->second) << "its own screen opened first";
            }
            // The entries done in place, by what they leave.
            if (nombre == "MenuNuevoLog" || nombre == "MenuAnadirLog") {
              EXPECT_TRUE(logAbierto);
              EXPECT_EQ(root_.Read(kLog), nombre == "MenuNuevoLog" ? "" : "earlier\n");
            } else if (nombre == "MenuCerrarLog") {
              EXPECT_FALSE(logAbierto);
            } else if (nombre == "MenuConfigurarNtrip") {
              EXPECT_EQ(PrimeraCaja(), M(1, 5, 33)) << "no receiver time yet";
            } else if (kSinVentana.count(nombre)) {
              EXPECT_NE(control_->codigos, codigos) << "the command reached the receiver";
            }
          }
        }
      }
    }
  }
  // Every row of the four menus came up in some state.
  for (const char* nombre :
       {"MenuEstadoGPS", "MenuConfigurarBase", "MenuConfigurarMovil", "MenuConfigurarNtrip", "MenuReceptorGPS",
        "MenuCoordenadasBase", "MenuApagarReceptor", "MenuRestablecerFabrica", "MenuRestaurarMemoria", "MenuTerminal",
        "MenuCerrarLog", "MenuNuevoLog", "MenuAnadirLog", "MenuReplanteoPKDesplazamiento", "MenuReplanteoPKCodigo",
        "MenuReplanteoTaludes", "MenuReplanteoPolilinea", "MenuPerfilTransversal", "MenuPanelPosicion"})
    EXPECT_TRUE(alcanzadas.count(nombre)) << nombre;
}

}  // namespace
