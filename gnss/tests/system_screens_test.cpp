// The receiver's file-list wait box and the satellite switches, over the
// test driver.
#include <string>
#include <vector>

#include "gnss/satellites_dialog.h"
#include "gnss/tests/receiver_bars_fixture.h"
#include "gnss/wait_box.h"
#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"

namespace a = plat::automation;

namespace {

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

class SystemScreensReceiver : public BarrasReceptorTest {
 protected:
  void SetUp() override {
    BarrasReceptorTest::SetUp();
    plat::ClearRecordedMessageBoxes();
  }
  // A driver with both masks: GPS 3 and GLONASS 2 off, the rest on.
  void Mascaras(bool glonass = true) {
    driver_->mascaraGPS = 1;
    driver_->mascaraGLONASS = glonass ? 1 : -1;
    driver_->activarSatelites = 1;
    for (int& e : driver_->estadosGPS) e = 1;
    for (int& e : driver_->estadosGLONASS) e = 1;
    driver_->estadosGPS[2] = 0;
    driver_->estadosGLONASS[1] = 0;
    driver_->satelites[0] = '\0';
  }
  static std::string Estado(int lista, int fila) {
    char texto[64] = "";
    LVITEM it{};
    it.iSubItem = 2;
    it.pszText = texto;
    it.cchTextMax = sizeof texto;
    SendMessage(a::Control(lista), LVM_GETITEMTEXT, static_cast<WPARAM>(fila), reinterpret_cast<LPARAM>(&it));
    return texto;
  }
  static std::string Celda(int lista, int fila, int columna) {
    char texto[64] = "";
    LVITEM it{};
    it.iSubItem = columna;
    it.pszText = texto;
    it.cchTextMax = sizeof texto;
    SendMessage(a::Control(lista), LVM_GETITEMTEXT, static_cast<WPARAM>(fila), reinterpret_cast<LPARAM>(&it));
    return texto;
  }
  // What OK sends for these states, in order.
  static std::string Enviado(const std::vector<int>& gps, const std::vector<int>& glonass) {
    std::string t;
    for (std::size_t i = 0; i < gps.size(); ++i) t += "G" + std::to_string(i + 1) + "=" + std::to_string(gps[i]) + ";";
    for (std::size_t i = 0; i < glonass.size(); ++i)
      t += "R" + std::to_string(i + 1) + "=" + std::to_string(glonass[i]) + ";";
    return t + "apply;";
  }
};

TEST_F(SystemScreensReceiver, TheWaitBoxReadsTheReceiversFilesOnce) {
  const struct {
    const char* que;
    int ficheros;
    int msLectura;
    INT_PTR resultado;
    std::vector<std::string> nombres, cajas;
  } casos[] = {
      {"read", 1, 0, IDOK, {"BASE001.T02", "ROVER01.T02"}, {}},
      {"unreadable", -1, 0, IDCANCEL, {}, {M(1, 5, 39)}},
      // A read that keeps handling messages for 2 s sees the timer again:
      // it must not start a second read into the same list.
      {"slow read", 1, 2000, IDOK, {"BASE001.T02", "ROVER01.T02"}, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    driver_->ficheros = c.ficheros;
    driver_->numeroFicheros = 2;
    plat::CopyBounded(driver_->nombresFicheros[0], sizeof driver_->nombresFicheros[0], "BASE001.T02");
    plat::CopyBounded(driver_->nombresFicheros[1], sizeof driver_->nombresFicheros[1], "ROVER01.T02");
    driver_->msLecturaFicheros = c.msLectura;
    driver_->lecturasFicheros = 0;
    CVectorBloques<TextoNombre> lista;
    CDlgEspera dlg;
    dlg.lista = &lista;
    a::Script s;
    s.Do([&] { EXPECT_EQ(a::Text(CDlgEspera::kIdTexto), M(1, 1, 64)); });
    s.Advance(CDlgEspera::kEsperaMs);
    if (!c.cajas.empty()) s.AnswerBox(IDOK, c.cajas[0]);
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), c.resultado);
    EXPECT_EQ(driver_->lecturasFicheros, 1);
    std::vector<std::string> nombres;
    for (int i = 0; i < lista.Numero(); ++i) nombres.push_back(static_cast<const char*>(lista.Elemento(i)));
    EXPECT_EQ(nombres, c.nombres);
    EXPECT_EQ(Cajas(), c.cajas);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(SystemScreensReceiver, WithoutAReadableGpsMaskThereIsNothingToShow) {
  Mascaras();
  CDlgSatelites dlg;
  EXPECT_EQ(dlg.LeerSatelites(), 1);
  EXPECT_FALSE(dlg.EstadoGPS(3));
  EXPECT_TRUE(dlg.EstadoGPS(4));
  EXPECT_FALSE(dlg.EstadoGLONASS(2));
  driver_->mascaraGPS = -1;
  EXPECT_EQ(dlg.LeerSatelites(), 0);
  // A driver that claims a mask but cannot read it.
  driver_->mascaraGPS = 1;
  driver_->estadosGPS[0] = 1;
  gEnlaceDriverGPS.Descargar();
  EXPECT_EQ(dlg.LeerSatelites(), 0);
}

// A tap toggles its row; OK sends every state, then applies the mask;
// Cancel sends nothing.
TEST_F(SystemScreensReceiver, TapsToggleAndOkSendsEveryState) {
  for (bool aceptar : {true, false}) {
    SCOPED_TRACE(aceptar ? "OK" : "Cancel");
    Mascaras();
    CDlgSatelites dlg;
    ASSERT_EQ(dlg.LeerSatelites(), 1);
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(Celda(CDlgSatelites::kIdGPS, 31, 0), "32");
      EXPECT_EQ(Celda(CDlgSatelites::kIdGLONASS, 23, 0), "24");
      EXPECT_EQ(Celda(CDlgSatelites::kIdGLONASS, 23, 1), "88");
      EXPECT_EQ(Estado(CDlgSatelites::kIdGPS, 2), M(0, 3, 102));
      EXPECT_EQ(Estado(CDlgSatelites::kIdGPS, 3), M(0, 3, 101));
      EXPECT_TRUE(a::ClickListRow(CDlgSatelites::kIdGPS, 2));
      EXPECT_TRUE(a::ClickListRow(CDlgSatelites::kIdGPS, 0));
      EXPECT_TRUE(a::ClickListRow(CDlgSatelites::kIdGLONASS, 1));
      EXPECT_EQ(Estado(CDlgSatelites::kIdGPS, 2), M(0, 3, 101));
      EXPECT_EQ(Estado(CDlgSatelites::kIdGPS, 0), M(0, 3, 102));
      EXPECT_EQ(Estado(CDlgSatelites::kIdGLONASS, 1), M(0, 3, 101));
    });
    if (aceptar) s.Do([&] { dlg.OnOK(); });
    else s.Close();
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), aceptar ? IDOK : IDCANCEL);
    std::vector<int> gps(32, 1), glonass(24, 1);
    gps[0] = 0;
    EXPECT_EQ(driver_->satelites, aceptar ? Enviado(gps, glonass) : std::string());
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// GLONASS states never read are never shown as "off" nor sent.
TEST_F(SystemScreensReceiver, AnUnreadGlonassMaskIsDisabledAndNeverSent) {
  const struct {
    const char* que;
    int mascaraGLONASS, activar;
  } casos[] = {{"no GLONASS mask", -1, 1}, {"no single satellites", 1, -1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    Mascaras();
    driver_->mascaraGLONASS = c.mascaraGLONASS;
    driver_->activarSatelites = c.activar;
    CDlgSatelites dlg;
    ASSERT_EQ(dlg.LeerSatelites(), 1);
    EXPECT_FALSE(dlg.GLONASSLeido());
    a::Script s;
    s.Do([&] {
      EXPECT_FALSE(a::IsEnabled(CDlgSatelites::kIdGLONASS));
      // A tap that reached the list anyway changes nothing.
      NMITEMACTIVATE toque{};
      toque.hdr.idFrom = CDlgSatelites::kIdGLONASS;
      toque.hdr.code = NM_CLICK;
      toque.iItem = 0;
      SendMessage(a::ActiveDialog(), WM_NOTIFY, CDlgSatelites::kIdGLONASS, reinterpret_cast<LPARAM>(&toque));
      EXPECT_FALSE(dlg.EstadoGLONASS(1));
      dlg.OnOK();
    });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    std::vector<int> gps(32, 1);
    gps[2] = 0;
    EXPECT_EQ(driver_->satelites, Enviado(gps, {}));
  }
}

TEST_F(SystemScreensReceiver, BothScreensFitBothOrientationsAndLanguages) {
  for (const char* idioma : {"es", "en"})
    for (bool apaisada : {false, true}) {
      const int ancho = apaisada ? 320 : 240, alto = apaisada ? 240 : 320;
      const std::string nombre = std::string(idioma) + (apaisada ? "-landscape" : "-portrait");
      SCOPED_TRACE(nombre);
      Pantalla(idioma, ancho, alto);
      Mascaras();
      auto Comprobar = [&](const std::string& pantalla) {
        return [=] {
          EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), ancho, alto), std::vector<std::string>{});
          a::CapturePng(Png("screen-" + pantalla + "-" + nombre));
        };
      };
      CDlgSatelites satelites;
      ASSERT_EQ(satelites.LeerSatelites(), 1);
      a::Script s;
      s.Do(Comprobar("satellites")).Close();
      a::Run(std::move(s));
      satelites.DoModal();
      driver_->ficheros = 1;
      CVectorBloques<TextoNombre> lista;
      CDlgEspera espera;
      espera.lista = &lista;
      a::Script e;
      e.Do(Comprobar("receiver-files-wait")).Advance(CDlgEspera::kEsperaMs);
      a::Run(std::move(e));
      espera.DoModal();
    }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
