#include <string>
#include <vector>

#include "gnss/receiver_bar.h"
#include "gnss/receiver_screen.h"
#include "gnss/tests/receiver_bars_fixture.h"
#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"

namespace a = plat::automation;

namespace {

std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }

int gAntenas = 0, gPrecisiones = 0, gSalidas = 0;

class PantallaReceptor : public BarrasReceptorTest {
 protected:
  void SetUp() override {
    BarrasReceptorTest::SetUp();
    antes_ = GanchosDialogosReceptor();
    GanchosDialogosReceptor().antena = [](CDlgBase*) { ++gAntenas; };
    GanchosDialogosReceptor().precision = [](CDlgBase*) { ++gPrecisiones; };
    GanchosDialogosReceptor().salidaNMEA = [](CDlgBase*) { ++gSalidas; };
    gAntenas = gPrecisiones = gSalidas = 0;
  }
  void TearDown() override {
    GanchosDialogosReceptor() = antes_;
    BarrasReceptorTest::TearDown();
  }
  // The centre of menu button i (antenna, NMEA, radio, NTRIP, precision,
  // post-processing) on the portrait screen: three rows of two.
  static void TocarBoton(a::Script& s, int i) { s.ClickAt(10 + (i % 2) * 114 + 52, 26 + (i / 2) * 74 + 35); }
  DialogosReceptor antes_;
};

TEST_F(PantallaReceptor, TheInternalReceiverGreysFourButtonsWhoseTapsDoNothing) {
  gReceptorInterno = 1;
  driver_->interno = 1;
  driver_->estadoMovil = 4;
  gRolReceptor = 1;
  CDlgReceptorGPS dlg(nullptr);
  a::Script s;
  s.Advance(600).Do([&] {
    EXPECT_EQ(gIdBotonSalidaNMEA, 2694);
    EXPECT_EQ(gIdBotonRadio, 2697);
    EXPECT_EQ(gIdBotonNtrip, 2695);
    EXPECT_EQ(gIdBotonPostproceso, 2696);
    EXPECT_EQ(dlg.BitmapBotonBarra(kItemRol), 843);
    EXPECT_EQ(dlg.BitmapBotonBarra(kItemEnlace), 2685);
  });
  for (int i : {1, 2, 3, 5}) TocarBoton(s, i);
  s.Advance(100);
  TocarBoton(s, 0);
  TocarBoton(s, 4);
  s.Advance(100).Do([&] {
    EXPECT_EQ(gSalidas, 0);
    EXPECT_EQ(gAntenas, 1);
    EXPECT_EQ(gPrecisiones, 1);
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// The role item shows both links; the rover with only the base up shows
// 850. Swapping the role closes the screen with OK.
TEST_F(PantallaReceptor, TheRoleItemShowsBothLinksAndASwapClosesTheScreen) {
  gRolReceptor = 1;
  driver_->estadoBase = 2;
  driver_->estadoMovil = 0;
  CDlgReceptorGPS dlg(nullptr);
  a::Script s;
  s.Advance(600).Do([&] {
    EXPECT_EQ(dlg.BitmapBotonBarra(kItemRol), 850);
    EXPECT_EQ(dlg.BitmapBotonBarra(kItemEnlace), 837);
    EXPECT_EQ(gIdBotonSalidaNMEA, 2587);
  });
  s.ClickAt(191 + 23, 320 - 70 + 34);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(gRolReceptor, 0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A link on its way up is followed every 500 ms with the next frame.
TEST_F(PantallaReceptor, AConnectingLinkAnimatesEveryHalfSecond) {
  gRolReceptor = 1;
  driver_->estadoMovil = 1;
  CDlgReceptorGPS dlg(nullptr);
  std::vector<int> fotogramas;
  a::Script s;
  for (int i = 0; i < 4; ++i) s.Advance(500).Do([&] { fotogramas.push_back(dlg.BitmapBotonBarra(kItemEnlace)); });
  s.Do([&] { driver_->estadoMovil = 2; }).Advance(1100).Do([&] {
    EXPECT_EQ(dlg.BitmapBotonBarra(kItemEnlace), 803);
    EXPECT_EQ(gEnlaceEnTransicion, 0);
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(fotogramas, (std::vector<int>{811, 806, 807, 808}));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaReceptor, TheGearWithoutAModelKeepsTheRefreshRunning) {
  gRolReceptor = 1;
  driver_->estadoMovil = 2;
  CDlgReceptorGPS dlg(nullptr);
  a::Script s;
  s.Do([&] { Madrid(); }).Advance(600);
  s.ClickAt(156 + 15, 320 - 70 + 15).Advance(600).Do([&] {
    EXPECT_TRUE(dlg.TemporizadorActivo());
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a model the stored one stands in, after a word to the surveyor;
// a connected model becomes the stored one.
TEST_F(PantallaReceptor, TheAntennaButtonKeepsTheModel) {
  plat::CopyBounded(gConfiguracion.GpsModelo, sizeof gConfiguracion.GpsModelo, "WX4");
  CDlgReceptorGPS dlg(nullptr);
  driver_->modelo[0] = '\0';
  a::Script s;
  s.Advance(600);
  TocarBoton(s, 0);
  s.AnswerBox(IDOK, M(1, 10, 12) + "\nWX4 Base");
  s.Advance(100).Do([&] {
    EXPECT_EQ(gAntenas, 1);
    plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, "QZ7");
  });
  TocarBoton(s, 4);
  s.Advance(100).Do([&] {
    EXPECT_EQ(gPrecisiones, 1);
    EXPECT_STREQ(gConfiguracion.GpsModelo, "QZ7");
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The radio and post-processing buttons refuse while the receiver is not
// connected; models that keep their own NMEA output say so.
TEST_F(PantallaReceptor, RefusalsByLinkAndModel) {
  plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, "WX4");
  CDlgReceptorGPS dlg(nullptr);
  a::Script s;
  s.Advance(600);
  TocarBoton(s, 2);
  s.AnswerBox(IDOK, M(1, 10, 7));
  TocarBoton(s, 5);
  s.AnswerBox(IDOK, M(1, 10, 7));
  TocarBoton(s, 1);
  s.AnswerBox(IDOK, M(1, 2, 162));
  s.Do([&] {
    plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, "");
  });
  TocarBoton(s, 1);
  s.Advance(100).Do([&] {
    EXPECT_EQ(gSalidas, 1) << "an empty model opens the NMEA output";
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaReceptor, TheScreenFitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    gRolReceptor = 1;
    driver_->estadoMovil = 4;
    CDlgReceptorGPS dlg(nullptr);
    a::Script s;
    s.Do([&] {
      Madrid();
      Datos(8, 12.0, "E 12.0 V");
    });
    s.Advance(600).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-receiver-" + nombre));
    s.Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace

namespace {

// The bar as built, before its first refresh: the link item by the last
// link state, 811 for one on its way.
TEST_F(PantallaReceptor, TheLinkItemAtBuildFollowsTheLastState) {
  struct Caso {
    int estado, bitmap;
  } casos[] = {{0, 837}, {1, 811}, {2, 803}, {3, 811}, {5, 836}, {6, 805}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.estado);
    gEstadoEnlaceGPS = c.estado;
    CDlgReceptorGPS dlg(nullptr);
    int bitmap = 0;
    a::Script s;
    s.Do([&] {
      bitmap = dlg.BitmapBotonBarra(kItemEnlace);
      dlg.EndDialog(IDCANCEL);
    });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(bitmap, c.bitmap);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

// With the internal receiver the role item shows 843 from the start and
// its tap changes nothing: the screen stays, the role too.
TEST_F(PantallaReceptor, TheInternalReceiversRoleItemIsInert) {
  gReceptorInterno = 1;
  driver_->interno = 1;
  gRolReceptor = 1;
  CDlgReceptorGPS dlg(nullptr);
  int alConstruir = 0;
  a::Script s;
  s.Do([&] { alConstruir = dlg.BitmapBotonBarra(kItemRol); });
  s.ClickAt(191 + 23, 320 - 70 + 34).Advance(100).Do([&] {
    EXPECT_EQ(gRolReceptor, 1);
    EXPECT_TRUE(dlg.TemporizadorActivo());
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(alConstruir, 843);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The battery item shows the driver's text; it does nothing while the link
// changes, and without a battery the refresh comes back with no box.
TEST_F(PantallaReceptor, TheBatteryItemSpeaksOnlyWithASettledLinkAndABattery) {
  gRolReceptor = 1;
  driver_->estadoMovil = 2;
  CDlgReceptorGPS dlg(nullptr);
  const int x = 50 + 15, y = 320 - 70 + 35 + 15;
  a::Script s;
  s.Do([&] { Madrid(); }).Advance(600);
  s.Do([&] { gEnlaceEnTransicion = 1; }).ClickAt(x, y).Advance(100);
  s.Do([&] {
    gEnlaceEnTransicion = 0;
    Datos(8);
  });
  s.ClickAt(x, y).Advance(100).Do([&] { EXPECT_TRUE(dlg.TemporizadorActivo()); });
  s.Do([&] { Datos(8, 12.0, "E 12.0 V"); });
  s.ClickAt(x, y).AnswerBox(IDOK, "E 12.0 V");
  s.Do([&] {
    EXPECT_TRUE(dlg.TemporizadorActivo());
    dlg.EndDialog(IDCANCEL);
  });
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
