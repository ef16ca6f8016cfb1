// The equipment menu's set-up commands and the tools menu's graphic view
// on the test driver: what each opens, the receiver checks before it, and
// the main screen's refresh kept off the receiver around exactly the
// screens that talk to it.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/receiver_commands_fixture.h"
#include "crsui/base_coordinates_screen.h"
#include "gnss/base_source_dialog.h"
#include "gnss/receiver_screen.h"
#include "gnss/receiver_status_screen.h"
#include "gnss/terminal_dialog.h"
#include "mapview/capa_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"

namespace {

namespace a = plat::automation;

class FilasEquipo : public OrdenesReceptorTest {
 protected:
  // A time in the driver's last position sentence.
  void ConHora() {
    const std::string cuerpo = "GPGGA,123519.00,4124.1000,N,00210.2000,E,4,08,0.9,120.5,M,49.5,M,1.0,0001";
    unsigned suma = 0;
    for (char ch : cuerpo) suma ^= static_cast<unsigned char>(ch);
    char cola[8];
    std::snprintf(cola, sizeof cola, "*%02X\r", suma);
    ASSERT_EQ(gEnlaceDriverGPS.Objeto()->ProcesarLinea(("$" + cuerpo + cola).c_str()), 0);
  }
};

// Each command's screen, found by its template, and whether the main
// screen's refresh was off while it showed and on again after it.
TEST_F(FilasEquipo, TheRefreshIsSuspendedAroundTheReceiverScreensOnly) {
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;  // 0: no screen of the program's
    bool suspendido;
    std::function<void(a::Script&)> antes;  // what comes before the screen
  } filas[] = {
      // The test driver has no base link to ask whether the base is set up.
      {"base set-up", MenuConfigurarBase, CDlgPosicionBase::kPlantilla, true,
       [](a::Script& s) { s.AnswerBox(IDOK, "(9)"); }},
      {"rover set-up", MenuConfigurarMovil, CDlgConfigurarMovil::kPlantilla, false, nullptr},
      {"NTRIP", MenuConfigurarNtrip, 0, false, nullptr},
      {"graphic view", MenuVistaGrafica, CDlgVistaGrafica::kPlantilla, false, nullptr},
      {"receiver", MenuReceptorGPS, CDlgReceptorGPS::kPlantilla, true, nullptr},
      {"status", MenuEstadoGPS, CDlgEstadoGPS::kPlantilla, true, nullptr},
      {"terminal", MenuTerminal, CDlgTerminal::kPlantilla, true, nullptr},
      {"base coordinates", MenuCoordenadasBase, CDlgCoordenadasBase::kPlantilla, true, nullptr},
  };
  ConHora();
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    PrincipalEspia principal;
    int visto = 0;
    bool suspendido = false;
    a::Script s;
    if (f.antes) f.antes(s);
    if (f.plantilla) {
      s.Advance(600).Advance(1500).Do([&] {
        visto = plat::ui::DialogTemplateId(a::ActiveDialog());
        suspendido = principal.Suspendido();
      });
      s.Close();
    }
    a::Run(std::move(s));
    f.orden(&principal, 0);
    EXPECT_EQ(visto, f.plantilla);
    EXPECT_EQ(suspendido, f.suspendido);
    EXPECT_EQ(principal.suspensiones, f.suspendido ? 1 : 0);
    EXPECT_EQ(principal.reanudaciones, principal.suspensiones);
    EXPECT_EQ(a::StepsLeft(), 0u);
    Cajas();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a link the status and set-up commands do nothing at all; the
// logs say the receiver is not connected and open nothing.
TEST_F(FilasEquipo, WithoutALinkTheSetUpsDoNothing) {
  ConHora();
  gEstadoEnlaceGPS = 0;
  for (auto orden : {MenuEstadoGPS, MenuConfigurarBase, MenuConfigurarMovil, MenuConfigurarNtrip}) {
    PrincipalEspia principal;
    orden(&principal, 0);
    EXPECT_EQ(principal.suspensiones, 0);
  }
  EXPECT_EQ(control_->configuracionesMovil, 0);
  EXPECT_EQ(control_->ntripConfigurado, 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  for (auto orden : {MenuNuevoLog, MenuAnadirLog}) {
    a::Script s;
    s.AnswerBox(IDOK, M(1, 5, 103));
    a::Run(std::move(s));
    orden(nullptr, 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  EXPECT_EQ(GPSLogAbierto(), 0);
  EXPECT_FALSE(std::filesystem::exists(root_.Real("\\Msl\\Presa\\log.txt")));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The NTRIP set-up needs the receiver's time; the driver's refusal is said;
// its success makes the survey style current.
TEST_F(FilasEquipo, TheNtripSetUpNeedsTheTimeAndMakesTheSurveyStyleCurrent) {
  struct Caso {
    const char* nombre;
    bool hora;
    int rechazado;
    std::vector<std::string> cajas;
    int llamadas;
    std::string estilo;
  } casos[] = {
      {"no time", false, 0, {M(1, 5, 33)}, 0, ""},
      {"refused", true, 1, {M(1, 5, 197)}, 1, ""},
      {"set up", true, 0, {}, 1, gConfiguracion.EstiloLevantamiento},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    gEnlaceDriverGPS.Objeto()->ReiniciarDatos();
    Conectar();
    if (c.hora) ConHora();
    control_->ntripRechazado = c.rechazado;
    control_->ntripConfigurado = 0;
    gEstiloActual[0] = '\0';
    a::Script s;
    for (const std::string& caja : c.cajas) s.AnswerBox(IDOK, caja);
    a::Run(std::move(s));
    PrincipalEspia principal;
    MenuConfigurarNtrip(&principal, 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(control_->ntripConfigurado, c.llamadas);
    EXPECT_EQ(std::string(gEstiloActual), c.estilo);
    EXPECT_EQ(Cajas(), c.cajas);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The tools menu's graphic view, captioned as the menu names it, fits both
// screens in both languages.
TEST_F(FilasEquipo, TheGraphicViewFitsBothScreensAndLanguages) {
  // Framed on the job's data, not where an earlier view was left.
  CVistaMapa::BorrarVistaGuardada(0);
  root_.Write(kPuntos, "P1 440000.000 4474000.000 100.000 ARB\nP2 440050.000 4474080.000 101.000 ARB\n");
  struct Pantalla {
    const char* nombre;
    int ancho, alto;
  } pantallas[] = {{"portrait", 240, 320}, {"landscape", 320, 240}};
  for (const char* idioma : {"es", "en"}) {
    for (const Pantalla& p : pantallas) {
      SCOPED_TRACE(std::string(idioma) + " " + p.nombre);
      ancho_ = p.ancho;
      alto_ = p.alto;
      sesion_.reset();
      sesion_.emplace(ancho_, alto_);
      for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);
      Catalogos(idioma);
      std::vector<std::string> capas;
      a::Script s;
      s.Advance(600).Advance(1500).Do([&] {
        auto* d = dynamic_cast<CDlgVistaGrafica*>(CWnd::FromHandlePermanent(a::ActiveDialog()));
        ASSERT_NE(d, nullptr);
        const CDibujo& dibujo = d->m_vista.Dibujo();
        for (int i = 0; i < dibujo.Numero(); ++i)
          if (dibujo.Elemento(i).NumeroEntidades() > 0) capas.emplace_back(dibujo.Elemento(i).Nombre());
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), p.ancho, p.alto), std::vector<std::string>{});
      });
      s.Capture(Png(std::string("graphic_view-") + idioma + "-" + p.nombre)).Close();
      a::Run(std::move(s));
      PrincipalEspia principal;
      MenuVistaGrafica(&principal, 0);
      EXPECT_EQ(a::StepsLeft(), 0u);
      EXPECT_EQ(capas, std::vector<std::string>{M(0, 4, 134)}) << "the job's points";
    }
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
