// The receiver status screen: the sky plot's geometry, the signal-bar cycle
// and the list's texts; the tabs and their pages; the peripheral port the
// position page opens and the screen closes. Headless, on the virtual clock.
#include <optional>
#include <string>
#include <vector>

#include "gnss/peripheral_output.h"
#include "gnss/receiver_status_screen.h"
#include "gnss/sky_plot.h"
#include "gnss/tests/gnss_fixture.h"
#include "gnss/tests/position_fixture.h"
#include "platform/automation/automation.h"
#include "platform/devices/serial_names.h"
#include "platform/testing/receiver_sim/receiver_sim.h"
#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace a = plat::automation;
using E = CDlgEstadoGPS;

namespace {

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

TEST(PlanoCielo, SatellitesFallNorthUpEastRight) {
  struct Caso {
    double azimut, elevacion;
    int x, y;
  };
  // Radius 90 round (100, 100); the canvas's y grows upwards.
  const Caso casos[] = {
      {90, 0, 190, 100},  {0, 0, 100, 190},  {180, 0, 100, 10}, {270, 0, 10, 100},
      {45, 90, 100, 100}, {90, 45, 145, 100}, {359.9, 0, 98, 190},
  };
  for (const Caso& c : casos) {
    int x = 0, y = 0;
    PuntoCieloGPS(c.azimut, c.elevacion, 90, 100, 100, &x, &y);
    EXPECT_NEAR(x, c.x, 1) << c.azimut << " " << c.elevacion;
    EXPECT_NEAR(y, c.y, 1) << c.azimut << " " << c.elevacion;
  }
}

TEST(PlanoCielo, BarsStayOnTheScaleAndTextsReadAsListed) {
  EXPECT_EQ(LargoBarraSenal(225, 64), 200);
  EXPECT_EQ(LargoBarraSenal(225, 32), 100);
  EXPECT_EQ(LargoBarraSenal(225, 0), 0);
  for (int l2 : {0, 255, -1}) EXPECT_EQ(TextoSenalL2(l2), "?");
  EXPECT_EQ(TextoSenalL2(41), "41");
}

class PlanoCieloTextos : public GnssTest {};

TEST_F(PlanoCieloTextos, TrackingStatusTexts) {
  struct Caso {
    int codigo;
    std::string texto;
  };
  const Caso casos[] = {
      {-1, "?"},
      {30, "30 " + M(1, 8, 17) + " RTK"},
      {16, "16 " + M(1, 8, 15)},
      {23, "23 " + M(1, 8, 16)},
      {4, "4 " + M(1, 8, 14)},
      {0, "0 Normal"},
      {56, "56 Normal"},
      {45, "45 ?"},
  };
  for (const Caso& c : casos) EXPECT_EQ(TextoEstadoSeguimiento(c.codigo), c.texto) << c.codigo;
}

TEST(PlanoCielo, FourteenSatellitesShowAsSixSixAndTwo) {
  SateliteGPS s[kSatelitesEstado] = {};
  for (int i = 0; i < 14; ++i) s[i * 5].numero = i + 1;  // spread over the slots
  CicloBarrasSenal ciclo;
  std::vector<std::size_t> grupos;
  for (int tick = 0; tick < 4; ++tick) grupos.push_back(ciclo.Siguientes(s, 14).size());
  EXPECT_EQ(grupos, (std::vector<std::size_t>{6, 6, 2, 6}));
  CicloBarrasSenal otro;
  EXPECT_EQ(otro.Siguientes(s, 14).front(), 0);
  EXPECT_EQ(otro.Siguientes(s, 14).front(), 30);
}

class PantallaEstado : public GnssTest {
 protected:
  void SetUp() override {
    GnssTest::SetUp();
    RegistrarMensajeGPS();
    gConfiguracion.GpsPuertoLibretaBT = 7;
    gModoSalidaPeriferico = 0;
    sesion_.emplace(240, 320);
  }
  void TearDown() override {
    sesion_.reset();
    gEstiloActual[0] = '\0';
    CerrarPuertoPeriferico();
    plat::devices::UnmapSerialPort("COM7");
    gModoSalidaPeriferico = 0;
    GnssTest::TearDown();
  }
  void Pantalla(const std::string& idioma, int ancho, int alto) {
    sesion_.reset();
    sesion_.emplace(ancho, alto);
    shell_testing::InstallShippedCatalogues(root_, idioma);
  }
  static bool Visible(HWND h) { return h && (GetWindowLong(h, GWL_STYLE) & WS_VISIBLE); }
  std::optional<a::Session> sesion_;
};

TEST_F(PantallaEstado, TabsShowOnePageAtATimeInBothLanguagesAndOrientations) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    E dlg(nullptr);
    a::Script s;
    const char* pestanas[] = {"position", "satellites", "radio"};
    for (int i = 0; i < 3; ++i) {
      if (i) s.SelectTab(E::kIdPestanas, i);
      s.Do([&, i] {
        for (int j = 0; j < 3; ++j) EXPECT_EQ(Visible(dlg.Pagina(j)->m_hWnd), i == j) << i << " " << j;
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-receiver-status-" + pestanas[i] + "-" + nombre + ".png");
    }
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

// A current style that cannot be read leaves the radio page there, its
// restart off.
TEST_F(PantallaEstado, AnUnreadableStyleOpensTheRadioPageWithTheRestartOff) {
  plat::CopyBounded(gEstiloActual, sizeof gEstiloActual, "Missing");
  E dlg(nullptr);
  a::Script s;
  // The style's own error, as the page opens.
  s.AnswerBox(IDOK, "Missing.est");
  s.SelectTab(E::kIdPestanas, 2).Do([&] {
    ASSERT_NE(dlg.Pagina(2)->m_hWnd, nullptr);
    EXPECT_TRUE(Visible(dlg.Pagina(2)->m_hWnd));
    HWND reiniciar = a::Control(CPaginaEnlaceRadio::kIdReiniciar, dlg.Pagina(2)->m_hWnd);
    ASSERT_NE(reiniciar, nullptr);
    EXPECT_FALSE(IsWindowEnabled(reiniciar));
    EXPECT_EQ(a::Text(CPaginaEnlaceRadio::kIdReiniciar, dlg.Pagina(2)->m_hWnd), M(1, 8, 30));
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Closed before the opener's 2 s, the screen leaves no worker to open the
// port after it; opened again and left 2 s, the port opens, and closing
// closes it whatever the markers say by then.
TEST_F(PantallaEstado, ThePeripheralPortOpensAfterTwoSecondsAndClosesWithTheScreen) {
  plat::testing::ReceiverSim periferico;
  plat::devices::MapSerialPort("COM7", periferico.ServePty());
  root_.Write(std::string(gCarpetaAplicacion) + "ostrelva_2.txt", "");
  {
    E dlg(nullptr);
    a::Script s;
    s.Advance(1000).Close();
    a::Run(std::move(s));
    dlg.DoModal();
  }
  a::Advance(3000);
  EXPECT_FALSE(PuertoPerifericoAbierto());
  {
    E dlg(nullptr);
    a::Script s;
    s.Advance(2100).Do([&] {
      plat::WaitUntilQuiet();
      EXPECT_TRUE(PuertoPerifericoAbierto());
      std::remove(root_.Real(std::string(gCarpetaAplicacion) + "ostrelva_2.txt").c_str());
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
  }
  EXPECT_FALSE(PuertoPerifericoAbierto());
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace

namespace {

// Over the test driver with a fix near Madrid and eight GPS satellites.
class EstadoConectado : public PositionTest {
 protected:
  void SetUp() override {
    PositionTest::SetUp();
    ASSERT_EQ(PrepararJob(), 1);
    gEstadoEnlaceGPS = 2;
    Madrid();
  }
  void TearDown() override {
    gEstadoEnlaceGPS = 3;
    PositionTest::TearDown();
  }
  a::Session sesion_;
};

TEST_F(EstadoConectado, ThePagesShowTheReceiver) {
  gConfiguracion.TipoCoordenadas = 2;
  E dlg(nullptr);
  a::Script s;
  s.Advance(1000).Do([] {
    EXPECT_EQ(a::Text(1467), M(1, 9, 152));
    EXPECT_EQ(a::Text(1468), M(1, 9, 153));
    EXPECT_FALSE(a::Text(1471).empty());
    EXPECT_EQ(a::Text(1067), "8 (8+0)");
  });
  s.SelectCombo(CPaginaPosicionGPS::kIdModo, 1).Do([this] { Madrid(); }).Advance(1000).Do([] {
    EXPECT_EQ(a::Text(1467), M(1, 6, 116));
    EXPECT_EQ(a::Text(1471).rfind("40\xB0 24' ", 0), 0u) << a::Text(1471);
    EXPECT_EQ(a::Text(1471).back(), 'N');
    EXPECT_EQ(a::Text(1472).back(), 'W');
  });
  s.SelectTab(E::kIdPestanas, 1).Advance(3000).Do([] {
    EXPECT_EQ(a::Text(CPaginaSatelitesGPS::kIdCuenta), M(1, 2, 56) + ": 8/8");
    // A tap on the plot names a satellite.
    RECT r{};
    GetWindowRect(a::Control(CPaginaSatelitesGPS::kIdAreaCielo), &r);
    a::ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_EQ(a::Text(CPaginaSatelitesGPS::kIdInfo).rfind(M(1, 8, 8), 0), 0u) << a::Text(CPaginaSatelitesGPS::kIdInfo);
  });
  s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-receiver-status-sky-plot.png");
  s.Click(CPaginaSatelitesGPS::kIdLista).Do([] {
    CListCtrl* l = static_cast<CListCtrl*>(CWnd::FromHandle(a::Control(CPaginaSatelitesGPS::kIdListaSatelites)));
    ASSERT_EQ(l->GetItemCount(), 8);
    EXPECT_EQ(l->GetItemText(0, 0), "G05+");
    EXPECT_EQ(l->GetItemText(0, 1), "100");
    EXPECT_EQ(l->GetItemText(0, 2), "40");
    EXPECT_EQ(l->GetItemText(0, 4), "?");
  });
  s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-receiver-status-list.png");
  s.Click(CPaginaSatelitesGPS::kIdBarras).Advance(3000);
  s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-receiver-status-signal-bars.png");
  s.SelectTab(E::kIdPestanas, 2).Advance(1000).Do([] {
    EXPECT_EQ(a::Text(1148), "-");
    EXPECT_FALSE(a::Text(1082).empty());
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
