// Every command of the equipment, survey, stake-out and tools menus chosen
// from the main screen, in both languages and on both screens, for each
// receiver state: a screen a command opens lies whole on the screen and
// closes again, questions and pickers are answered, and none says it is
// not in this build. The main screen's refresh runs again afterwards.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/screens/main_screen.h"
#include "app/screens/program_screens.h"
#include "app/startup/menu_trees.h"
#include "app/tests/receiver_commands_fixture.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_forwarders.h"
#include "mapview/vista_mapa.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "project/current_job.h"
#include "project/table_screen_hooks.h"
#include "road/fichero_eje.h"

namespace {

namespace a = plat::automation;

// The text of a message box: a window that has it is a box.
constexpr int kTextoCaja = 0xFFFF;

// Still without their screens; other work is finishing them.
const std::set<std::string> kSinPantalla = {"MenuPanelTransversales", "MenuPanelPosicion", "MenuPerfilTransversal",
                                            "MenuPerfilLongitudinal"};
// Done on the receiver or its log, with no screen of their own.
const std::set<std::string> kSinVentana = {"MenuApagarReceptor", "MenuRestablecerFabrica", "MenuRestaurarMemoria",
                                           "MenuCerrarLog",      "MenuNuevoLog",           "MenuAnadirLog"};

// Refused on this job, which has no cross sections: the message says why.
const std::map<std::string, std::pair<int, int>> kSinDatos = {{"MenuReplanteoPKCodigo", {7, 164}}};

class RecorridoOtrosMenus : public OrdenesReceptorTest {
 protected:
  void TearDown() override {
    FijarAvisoPrecision(nullptr);
    GPSCerrarLog();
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
  // The job's road and results, so every stake-out has its data.
  void Datos() {
    root_.Write(kPuntos, "1 440000.000 4474000.000 600.000 EJE\n2 440300.000 4474400.000 610.000 EJE\n");
    const VerticeXYZ v[] = {{440000.0, 4474000.0, 600.0}, {440300.0, 4474400.0, 610.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(R("Presa.eje").c_str(), v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(R("Presa.eje").c_str(), kComponenteEje), 1);
    Registrar("Presa.ras", kComponenteRasante, "0.000 600.000 0 0 0\n500.000 610.000 0 0 0\n");
    Registrar("Presa.res", kComponenteResultados, "");
    Registrar("Plano.dxf", kComponenteCartografia,
              "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nBORDES\n10\n440000.0\n20\n4474000.0\n11\n440300.0\n21\n"
              "4474400.0\n0\nENDSEC\n0\nEOF\n");
    plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, R("Presa.res").c_str());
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
    a::Advance(600);  // a view's loader box closes itself meanwhile
    if (d != a::ActiveDialog()) return;
    if (!plantilla) plantilla = plat::ui::DialogTemplateId(d);
    EXPECT_TRUE(a::CapturePng(png + (pantallas ? "-" + std::to_string(pantallas + 1) : "") + ".png"));
    EXPECT_EQ(plat::testing::LayoutFaults(d, ancho_, alto_), std::vector<std::string>{});
    ++pantallas;
    a::Close(d);
  }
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
  struct Estado {
    const char* nombre;
    bool conectado;
  } estados[] = {{"linked rover", true}, {"disconnected", false}};
  const char* nombresMenus[] = {"tools", "equipment", "survey", "stake-out"};
  const RegistroConfiguracion ajustes = gConfiguracion;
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
          if (e.conectado) Conectar();
          else {
            control_->estadoMovil = 0;
            gEstadoEnlaceGPS = 0;
          }
          gConfigurarMovilPendiente = 0;
          GPSCerrarLog();  // the menu as the walk's entries find it
          ListaMenu lista;
          const EstadoMenus estado = LeerEstadoMenus();
          bool mostrado = true;
          switch (k) {
            case 0: ConstruirMenuUtilidades(lista); break;
            case 1: ConstruirMenuEquipo(lista, estado); break;
            case 2: mostrado = ConstruirMenuLevantamiento(lista, estado); break;
            default: mostrado = ConstruirMenuReplanteo(lista, estado); break;
          }
          // Without a link the survey and stake-out buttons show nothing.
          EXPECT_EQ(mostrado, e.conectado || k < 2) << nombresMenus[k];
          if (!mostrado) continue;
          int id = 10000;
          for (const EntradaMenuPrincipal& entrada : lista) {
            if (entrada.tipo != kEntradaOrden) continue;
            const UINT orden = static_cast<UINT>(id++);
            const std::string nombre = entrada.nombre;
            if (kSinPantalla.count(nombre)) continue;
            SCOPED_TRACE(std::string(nombresMenus[k]) + " " + nombre);
            // Each entry from the same settings and styles, whatever the one
            // before it changed.
            gConfiguracion = ajustes;
            EscribirEstilos();
            GPSCerrarLog();
            plat::ClearRecordedMessageBoxes();
            CVistaMapa::BorrarVistaGuardada(1);
            CDlgMenuPrincipal dlg;
            HWND principal = nullptr;
            int plantilla = 0, pantallasVistas = 0;
            bool refresco = false;
            const std::string png = Png(std::string(idioma) + "-" + p.nombre + "-" + (e.conectado ? "linked" : "off") +
                                        "-" + nombre);
            a::Script s;
            s.Advance(600).Do([&] { principal = a::ActiveDialog(); });
            for (UINT t : p.teclas[k]) s.PressKey(t);
            s.PressKey(VK_RETURN).ChoosePopupId(orden);
            for (int n = 0; n < 10; ++n)
              s.Do([&, png] { Atender(principal, png, plantilla, pantallasVistas); }, a::Script::Kind::Any);
            s.Do([&] { refresco = dlg.TemporizadorActivo(); });
            // Leaving asks to switch a linked receiver off.
            s.Close().AnswerBox(IDYES, M(1, 4, 39));
            if (e.conectado) s.AnswerBox(IDNO, M(1, 10, 11));
            a::Run(std::move(s));
            dlg.DoModal();
            EXPECT_EQ(a::StepsLeft(), 0u);
            if (!a::Failures().empty()) {
              ADD_FAILURE() << a::Failures().front() << " boxes: " << ::testing::PrintToString(Cajas());
              return;  // one command off its script derails every one after it
            }
            EXPECT_TRUE(refresco) << "the main screen's refresh runs again";
            const auto sinDatos = kSinDatos.find(nombre);
            if (sinDatos != kSinDatos.end()) {
              EXPECT_NE(std::find(Cajas().begin(), Cajas().end(), M(1, sinDatos->second.first, sinDatos->second.second)),
                        Cajas().end());
            } else if (e.conectado && !kSinVentana.count(nombre)) {
              EXPECT_GT(pantallasVistas, 0) << "no screen opened";
            }
            for (const std::string& caja : Cajas()) EXPECT_NE(caja, M(0, 11, 1));
          }
        }
      }
    }
  }
}

}  // namespace
