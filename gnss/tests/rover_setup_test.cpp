#include <functional>
#include <string>
#include <vector>

#include "gnss/link_wait.h"
#include "gnss/receiver_screen_hooks.h"
#include "gnss/tests/rover_setup_fixture.h"
#include "platform/testing/screen_layout.h"

namespace a = plat::automation;

namespace {

using ConfiguracionMovil = ConfiguracionReceptorTest;

// Whether the dialog runs, what the caller is told and what stays pending.
TEST_F(ConfiguracionMovil, PrepararMovilDecidesWhetherTheSetUpRuns) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    int preguntar;
    std::function<void(a::Script&)> guion;  // what the surveyor does
    int resultado, pendiente, configuraciones, ntrip;
    std::vector<std::string> cajas;
  } casos[] = {
      {"internal receiver", [&] { gReceptorInterno = 1; }, 1, nullptr, 1, 1, 0, 0, {}},
      {"nothing pending", [&] { gConfigurarMovilPendiente = 0; }, 1, nullptr, 1, 0, 0, 0, {}},
      {"ask 0 with nothing pending", [&] { gConfigurarMovilPendiente = 0; }, 0, [](a::Script& s) { Aceptar(s); },
       1, 0, 1, 0, {}},
      {"pending", [] {}, 1, [](a::Script& s) { Aceptar(s); }, 1, 0, 1, 0, {}},
      {"configured TV340",
       [&] {
         plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, "tv340");
         driver_->configurado = 1;
       },
       1, nullptr, 1, 0, 0, 1, {}},
      {"TV340 not configured",
       [&] {
         plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, "TV340");
         driver_->configurado = -1;
       },
       1, [](a::Script& s) { Aceptar(s); }, 1, 0, 1, 0, {}},
      {"cancelled", [] {}, 0, [](a::Script& s) { s.Close(); }, 0, 1, 0, 0, {}},
      {"not connected", [&] { gEstadoEnlaceGPS = 0; }, 0, [](a::Script& s) { s.AnswerBox(IDOK, M(1, 5, 103)); }, 0, 1, 0,
       0, {M(1, 5, 103)}},
      {"driver refuses, then cancel", [&] { driver_->resultadoMovil = -1; }, 0,
       [](a::Script& s) {
         Aceptar(s);
         s.AnswerBox(IDOK, M(0, 8, 102)).Close();
       },
       0, 1, 1, 0, {M(0, 8, 102)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gReceptorInterno = 0;
    gConfigurarMovilPendiente = 1;
    Conectar();
    driver_->modelo[0] = '\0';
    driver_->configurado = 0;
    driver_->resultadoMovil = 1;
    driver_->configuracionesMovil = driver_->ntripConfigurado = 0;
    gEstiloActual[0] = '\0';
    c.preparar();
    EscribirEstilos();
    int dialogos = 0;
    a::Script s;
    if (c.guion) {
      s.Do([&] { dialogos += a::FindDialog(CDlgConfigurarMovil::kPlantilla) != nullptr; }, a::Script::Kind::Any);
      c.guion(s);
    }
    a::Run(std::move(s));
    EXPECT_EQ(PrepararMovil(nullptr, 0, c.preguntar), c.resultado);
    EXPECT_EQ(dialogos, c.guion && c.cajas != std::vector<std::string>{M(1, 5, 103)} ? 1 : 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(gConfigurarMovilPendiente, c.pendiente);
    EXPECT_EQ(driver_->configuracionesMovil, c.configuraciones);
    EXPECT_EQ(driver_->ntripConfigurado, c.ntrip);
    EXPECT_EQ(Cajas(), c.cajas);
    // A ready rover measures with the survey style.
    EXPECT_EQ(std::string(gEstiloActual), c.resultado ? gConfiguracion.EstiloLevantamiento : "");
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The station identifier goes to the driver as chosen (-1 for none) and the
// antenna height is refused when it is no number.
TEST_F(ConfiguracionMovil, SendsTheStationAndChecksTheAntennaHeight) {
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(CDlgConfigurarMovil::kIdAltura), "1.800");
    EXPECT_EQ(a::Text(CDlgConfigurarMovil::kIdEstacion), M(1, 8, 204));
    EXPECT_FALSE(a::IsVisible(1723));
  });
  s.SetText(CDlgConfigurarMovil::kIdAltura, "1,8");
  Aceptar(s);
  s.AnswerBox(IDOK);
  s.Do([&] { EXPECT_EQ(driver_->configuracionesMovil, 0); });
  s.SetText(CDlgConfigurarMovil::kIdAltura, "-0.5").SelectCombo(CDlgConfigurarMovil::kIdEstacion, 8);
  Aceptar(s);
  a::Run(std::move(s));
  EXPECT_EQ(PrepararMovil(nullptr, 0, 0), 1);
  EXPECT_EQ(driver_->configuracionesMovil, 1);
  EXPECT_EQ(driver_->estacionEnviada, 7);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A job without a points file: the surveyor may choose one, which the job
// then keeps; declining closes the set-up as cancelled.
TEST_F(ConfiguracionMovil, AJobWithoutPointsFileAsksForOne) {
  ASSERT_EQ(FijarFicheroProyecto("", kComponentePuntos), 1);
  a::Script s;
  s.AnswerBox(IDNO, M(0, 8, 101));
  a::Run(std::move(s));
  EXPECT_EQ(PrepararMovil(nullptr, 0, 0), 0);
  EXPECT_EQ(gConfigurarMovilPendiente, 1);
  EXPECT_EQ(driver_->configuracionesMovil, 0);
  Cajas();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ConfiguracionMovil, TheMeasuringBarGearOpensTheSetUp) {
  gConfigurarMovilPendiente = 0;
  a::Script s;
  s.Do([&] { EXPECT_NE(a::FindDialog(CDlgConfigurarMovil::kPlantilla), nullptr); }).Close();
  a::Run(std::move(s));
  AbrirPantallaReceptor(GanchosPantallasReceptor().configurarMovil, nullptr);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(gConfigurarMovilPendiente, 1);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

TEST_F(ConfiguracionMovil, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  driver_->esperas = 1;
  driver_->segundosEspera = 2;
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    Conectar();
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-rover-setup-" + nombre));
    Aceptar(s);
    s.Advance(1000).Do([&] {
      HWND caja = a::FindDialog(CDlgEsperaEnlace::kPlantilla);
      ASSERT_NE(caja, nullptr);
      EXPECT_EQ(plat::testing::LayoutFaults(caja, c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-link-wait-" + nombre));
    s.Advance(2000).AnswerBox(IDOK, M(0, 8, 105)).Close();
    a::Run(std::move(s));
    EXPECT_EQ(PrepararMovil(nullptr, 0, 0), 0);
    Cajas();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
