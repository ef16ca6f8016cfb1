#include <string>
#include <vector>

#include "gnss/radio_channels_dialog.h"
#include "gnss/receiver_style.h"
#include "gnss/tests/receiver_bars_fixture.h"
#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"

namespace a = plat::automation;

namespace {

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

class CanalesRadio : public BarrasReceptorTest {
 protected:
  void SetUp() override {
    BarrasReceptorTest::SetUp();
    driver_->sinCanales = 1;
    driver_->usarModo = 1;
    driver_->modoRadio = 0;
    gConfigurarMovilPendiente = 0;
    Carpeta("GPS_Generic");
    plat::CopyBounded(gEstiloActual, sizeof gEstiloActual, "Rover");
    EstiloGPS e;
    IniciarEstiloGPS(e);
    char ruta[kLongitudRutaEstilo];
    RutaFicheroEstiloActual(ruta);
    FijarRutaEstiloGPS(e, ruta);
    ASSERT_EQ(GrabarEstiloGPS(e), 1);
  }
  void TearDown() override {
    gEstiloActual[0] = '\0';
    gConfigurarMovilPendiente = 0;
    BarrasReceptorTest::TearDown();
  }
  static std::vector<std::string> Entradas(int id) {
    std::vector<std::string> t;
    const HWND c = a::Control(id);
    const int n = static_cast<int>(SendMessage(c, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char texto[64] = "";
      SendMessage(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texto));
      t.push_back(texto);
    }
    return t;
  }
};

// Without a driver list the channels are 0 to 15; a current channel not in
// it shows the first; "Buscar" finds a channel and leaves the choice alone
// when there is none.
TEST_F(CanalesRadio, ChannelsFindAndSet) {
  plat::CopyBounded(driver_->canal, sizeof driver_->canal, "42");
  CDlgCanalesRadio dlg(nullptr);
  ASSERT_EQ(dlg.LeerCanales(), 1);
  a::Script s;
  s.Do([&] {
    std::vector<std::string> esperadas;
    for (int i = 0; i < 16; ++i) esperadas.push_back(std::to_string(i));
    EXPECT_EQ(Entradas(CDlgCanalesRadio::kIdCanales), esperadas);
    EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdCanales), "0");
  });
  s.SetText(CDlgCanalesRadio::kIdNumero, "99").Click(CDlgCanalesRadio::kIdBuscar);
  s.Do([&] { EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdCanales), "0"); });
  s.SetText(CDlgCanalesRadio::kIdNumero, "7").Click(CDlgCanalesRadio::kIdBuscar);
  s.Do([&] { EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdCanales), "7"); });
  s.Click(CDlgCanalesRadio::kIdEstablecer).AnswerBox(IDOK, M(1, 5, 118));
  s.SetText(CDlgCanalesRadio::kIdNumero, "").Click(CDlgCanalesRadio::kIdBuscar).AnswerBox(IDOK, M(1, 7, 111));
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(driver_->codigos, "23[7];");
  EXPECT_EQ(gConfigurarMovilPendiente, 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A driver list of two-word entries (channel and frequency): the current
// channel shows its entry, "Buscar" finds by the first word and leaves the
// choice alone without a match, and only the channel number is sent.
TEST_F(CanalesRadio, TwoWordEntriesAreFoundAndSetByTheirChannel) {
  driver_->sinCanales = 0;
  plat::CopyBounded(driver_->listaCanales, sizeof driver_->listaCanales, "3 433.500;5 438.125;12 445.750");
  plat::CopyBounded(driver_->canal, sizeof driver_->canal, "12");
  CDlgCanalesRadio dlg(nullptr);
  ASSERT_EQ(dlg.LeerCanales(), 1);
  a::Script s;
  s.Do([&] {
    EXPECT_EQ(Entradas(CDlgCanalesRadio::kIdCanales),
              (std::vector<std::string>{"3 433.500", "5 438.125", "12 445.750"}));
    EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdCanales), "12 445.750");
  });
  s.SetText(CDlgCanalesRadio::kIdNumero, "5").Click(CDlgCanalesRadio::kIdBuscar);
  s.Do([&] { EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdCanales), "5 438.125"); });
  s.SetText(CDlgCanalesRadio::kIdNumero, "438").Click(CDlgCanalesRadio::kIdBuscar);
  s.Do([&] { EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdCanales), "5 438.125") << "no channel 438"; });
  s.Click(CDlgCanalesRadio::kIdEstablecer).AnswerBox(IDOK, M(1, 5, 118));
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(driver_->codigos, "23[5];");
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 5, 118)});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A protocol the list does not hold shows as unknown and is never sent as
// such; OK marks the rover for set-up.
TEST_F(CanalesRadio, AnUnknownProtocolIsRefusedUntilOneIsChosen) {
  driver_->modoRadio = 5;
  CDlgCanalesRadio dlg(nullptr, true);
  a::Script s;
  s.Do([&] { EXPECT_EQ(a::Text(CDlgCanalesRadio::kIdProtocolo), M(1, 7, 113)); });
  s.Click(CDlgCanalesRadio::kIdEstablecer).AnswerBox(IDOK, M(1, 7, 112));
  s.SelectCombo(CDlgCanalesRadio::kIdProtocolo, 1).Click(CDlgCanalesRadio::kIdEstablecer);
  s.AnswerBox(IDOK, M(1, 1, 154));
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_STREQ(driver_->codigos, "24[1];");
  EXPECT_EQ(gConfigurarMovilPendiente, 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(CanalesRadio, BothFormsFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    for (bool avanzado : {false, true}) {
      CDlgCanalesRadio dlg(nullptr, avanzado);
      dlg.LeerCanales();
      a::Script s;
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png(std::string("screen-radio-channels-") + (avanzado ? "advanced-" : "") + nombre));
      s.Do([&] { dlg.EndDialog(IDCANCEL); });
      a::Run(std::move(s));
      dlg.DoModal();
    }
    EXPECT_EQ(Cajas(), std::vector<std::string>{});
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
