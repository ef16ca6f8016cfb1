#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/screens/battery_warning.h"
#include "app/screens/main_screen.h"
#include "app/screens/receiver_bar.h"
#include "app/startup/menu_trees.h"
#include "app/tests/screen_fixture.h"
#include "drivers/gps/mensaje_gps.h"
#include "gnss/receiver_forwarders.h"
#include "platform/core/sound.h"
#include "platform/core/sysinfo.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/screen_layout.h"
#include "shell/framework/skin.h"

namespace {

namespace a = plat::automation;
using PantallaPrincipal = PantallaTest;

std::string PrimeraEntrada(void (*construir)(ListaMenu&)) {
  ListaMenu l;
  construir(l);
  for (const auto& e : l)
    if (e.tipo != kEntradaTitulo) return e.texto;
  return "";
}

TEST_F(PantallaPrincipal, EachMenuButtonOpensItsMenuAndACommandRuns) {
  Trabajo("Presa");
  CDlgMenuPrincipal dlg;
  std::vector<std::string> primeras;
  a::Script s;
  s.Advance(600).Capture(Png("main_screen"));
  // The keys walk the buttons: job, data, equipment, tools, then survey and
  // stake-out, which need a linked receiver and show no menu at all.
  const UINT antes[] = {0, VK_RIGHT, VK_DOWN, VK_LEFT, VK_DOWN, VK_RIGHT};
  for (int i = 0; i < 6; ++i) {
    if (antes[i]) s.PressKey(antes[i]);
    s.PressKey(VK_RETURN);
    if (i >= 4) continue;
    s.Do([&] { primeras.push_back(a::PopupEntries().front()); }, a::Script::Kind::Popup);
    if (i == 0) s.Capture(Png("main_screen_job_menu"));
    s.DismissPopup();
  }
  s.PressKey(VK_UP).PressKey(VK_UP).PressKey(VK_LEFT);
  // A command opens its screen over the main screen.
  s.PressKey(VK_RETURN).ChoosePopup(M(1, 4, 113));
  s.Do([&] {
    EXPECT_NE(a::FindDialog(385), nullptr);
    EndDialog(a::ActiveDialog(), IDCANCEL);
  });
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();

  ListaMenu equipo;
  ConstruirMenuEquipo(equipo, LeerEstadoMenus());
  const std::vector<std::string> esperadas = {PrimeraEntrada(ConstruirMenuProyecto), PrimeraEntrada(ConstruirMenuDatos),
                                              equipo[1].texto, PrimeraEntrada(ConstruirMenuUtilidades)};
  ASSERT_EQ(primeras.size(), esperadas.size());
  // A submenu shows as "Submenu>Entry".
  for (std::size_t i = 0; i < esperadas.size(); ++i) EXPECT_EQ(primeras[i].rfind(esperadas[i], 0), 0u) << primeras[i];
}

// The job commands whose screens exist open them over the main screen.
TEST_F(PantallaPrincipal, JobCommandsOpenTheirScreens) {
  Trabajo("Presa");
  CDlgMenuPrincipal dlg;
  struct Orden {
    std::string texto;
    int plantilla;
  };
  const Orden ordenes[] = {{M(1, 4, 111), 884}, {M(0, 7, 26), 895}, {M(0, 9, 10), 565}, {M(1, 4, 113), 385},
                           {M(1, 4, 114), 150}, {M(1, 4, 121), 392}, {M(1, 4, 122), 451}, {M(1, 4, 123), 464}};
  std::vector<int> abiertas;
  a::Script s;
  for (const auto& o : ordenes) {
    // A job without a library of its own takes the shipped one: no box.
    s.PressKey(VK_RETURN).ChoosePopup(o.texto);
    s.Advance(1000);
    s.Do([&] { abiertas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); }).Close();
  }
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(abiertas, (std::vector<int>{884, 895, 565, 385, 150, 392, 451, 464}));
}

struct CasoSalida {
  const char* nombre;
  bool interno;
  int enlace;
  bool preguntaApagar;
};

TEST_F(PantallaPrincipal, LeavingStoresTheAntennaHeightAndAsksFirst) {
  const CasoSalida casos[] = {
      {"no receiver linked", false, 3, false},
      {"external receiver linked", false, 2, true},
      {"internal receiver linked", true, 4, false},
  };
  const std::string ruta = Trabajo("Presa");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    gConfiguracion.RepPkDespModNum = 64;
    gConfiguracion.RepPtModNum = 16;
    gConfiguracion.RepPkCodModNum = 256;
    gConfiguracion.RepCPModNum = 16;
    gAlturaAntena = 1.85;
    gReceptorInterno = c.interno;
    gEstadoEnlaceGPS = c.enlace;
    plat::ClearRecordedMessageBoxes();
    std::remove(root_.Real("\\Msl\\config.txt").c_str());

    CDlgMenuPrincipal dlg;
    a::Script s;
    // No: the program goes on, with the block and the settings already changed.
    s.Close().AnswerBox(IDNO, M(1, 4, 39));
    s.Do([&] {
      EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd);
      SistemaCoordenadasProyecto b;
      ASSERT_EQ(LeerSistemaCoordenadasProyecto(b), 1);
      EXPECT_DOUBLE_EQ(b.AlturaAntena, 1.85);
      EXPECT_EQ(gConfiguracion.RepPkDespModNum, 8);
      EXPECT_EQ(gConfiguracion.RepPtModNum, 8);
      EXPECT_EQ(gConfiguracion.RepPkCodModNum, 256);
      EXPECT_EQ(gConfiguracion.RepCPModNum, 16);
      EXPECT_EQ(root_.Read("\\Msl\\config.txt"), "");
    });
    s.Close().AnswerBox(IDYES, M(1, 4, 39));
    if (c.preguntaApagar) s.AnswerBox(IDNO, M(1, 10, 11));
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
    std::string config = root_.Read("\\Msl\\config.txt");
    EXPECT_NE(config.find("RepPkDespModNum=8"), std::string::npos);
    EXPECT_NE(config.find("RepCPModNum=16"), std::string::npos);
  }
  gReceptorInterno = 0;
}

// Taps on the receiver bar's ESC while the exit question is open are
// dropped: the question is asked once, not once more for every tap.
TEST_F(PantallaPrincipal, TapsUnderAMessageBoxAreDropped) {
  Trabajo("Presa");
  CDlgMenuPrincipal dlg;
  const int escX = 17, escY = 320 - kAltoBarraReceptor + 17;
  a::Script s;
  s.Advance(600).ClickAt(escX, escY);
  for (int i = 0; i < 3; ++i) s.ClickAt(escX, escY);  // the box is showing
  s.AnswerBox(IDNO, M(1, 4, 39)).Advance(1000);
  s.Do([&] { EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd) << "no question left waiting"; });
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(Cajas(), (std::vector<std::string>{M(1, 4, 39), M(1, 4, 39)}));
}

TEST_F(PantallaPrincipal, AJobBlockThatCannotBeSavedIsReportedAndLeavingIsAsked) {
  const std::string ruta = Trabajo("Presa");
  gConfiguracion.RepPkDespModNum = 64;
  CDlgMenuPrincipal dlg;
  a::Script s;
  s.Do([&] { std::remove(root_.Real(ruta).c_str()); });
  // No keeps the program open and the settings unsaved.
  s.Close().AnswerBox(IDOK, M(0, 5, 27)).AnswerBox(IDNO, M(0, 11, 3));
  s.Do([&] {
    EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd);
    EXPECT_EQ(root_.Read("\\Msl\\config.txt").find("RepPkDespModNum=8"), std::string::npos);
  });
  // Yes leaves at once: the question was the exit question.
  s.Close().AnswerBox(IDOK, M(0, 5, 27)).AnswerBox(IDYES, M(0, 11, 3));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_NE(root_.Read("\\Msl\\config.txt").find("RepPkDespModNum=8"), std::string::npos);
}

TEST_F(PantallaPrincipal, FixQualityChangesPlayTheirSounds) {
  Trabajo("Presa");
  root_.Write("\\Snd\\en\\better.wav", "RIFF");
  std::filesystem::remove(root_.Real("\\Snd\\en\\worse.wav"));  // the shipped one, if seeded
  CDlgMenuPrincipal dlg;
  std::vector<std::string> sonidos;
  a::Script s;
  s.Do([&] {
    plat::ClearRecordedSounds();
    const UINT m = MensajeGPSGenerico();
    // A rise plays better.wav; a fall finds no worse.wav and stays silent;
    // other notices are not this window's.
    for (WPARAM w : {kAvisoCalidadSube, kAvisoCalidadBaja, WPARAM{7}}) PostMessage(dlg.m_hWnd, m, w, 0);
  });
  s.Advance(10).Do([&] {
    for (const auto& e : plat::RecordedSounds()) sonidos.push_back(e.path);
  });
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  ASSERT_EQ(sonidos.size(), 1u);
  EXPECT_NE(sonidos[0].find("better.wav"), std::string::npos);
  EXPECT_TRUE(Cajas().size() == 1u);  // the exit question only
}

}  // namespace

namespace {

// A minute after the last check the battery is looked at again; a low one
// warns until the surveyor silences it.
TEST_F(PantallaPrincipal, TheMinuteCheckWarnsOfALowBatteryUntilSilenced) {
  Trabajo("Presa");
  root_.Write("\\power\\BAT0\\type", "Battery\n");
  root_.Write("\\power\\BAT0\\capacity", "15\n");
  plat::SetPowerSupplyFolder(root_.Real("\\power"));
  gMostrarAvisoBateria = 1;
  char esperado[256];
  std::snprintf(esperado, sizeof esperado, M(1, 6, 111).c_str(), 15);
  CDlgMenuPrincipal dlg;
  std::vector<int> plantillas;
  auto Anotar = [&] { plantillas.push_back(plat::ui::DialogTemplateId(a::ActiveDialog())); };
  a::Script s;
  s.Advance(59000).Do(Anotar);
  s.Advance(2000).Do(Anotar).Capture(Png("battery_warning"));
  s.Do([&] {
    EXPECT_EQ(a::Text(1260), esperado);
    EXPECT_EQ(a::Text(1261), "");
  });
  s.Click(1248).Close();
  s.Advance(61000).Do(Anotar);
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  plat::SetPowerSupplyFolder("/sys/class/power_supply");
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(plantillas, (std::vector<int>{543, 407, 543}));
  EXPECT_EQ(gMostrarAvisoBateria, 0);
  gMostrarAvisoBateria = 1;
}

// Where the picture part (above the caption) of a button bitmap stands in
// the menu area; its white key colour may show the bar behind it.
POINT DondeEsta(const std::vector<std::uint32_t>& area, int ancho, int alto, int bitmap) {
  constexpr int kAltoDibujo = 52;
  HBITMAP b = LoadBitmap(nullptr, MAKEINTRESOURCE(bitmap));
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  plat::gdi::BitmapPixels(b, w, h, px);
  DeleteObject(b);
  for (int y = 0; y + kAltoDibujo <= alto; ++y)
    for (int x = 0; x + w <= ancho; ++x) {
      bool igual = true;
      for (int j = 0; j < kAltoDibujo && igual; ++j)
        for (int i = 0; i < w && igual; ++i) {
          const std::uint32_t p = px[static_cast<std::size_t>(j * w + i)];
          igual = (p & 0xFFFFFF) == 0xFFFFFF || area[static_cast<std::size_t>((y + j) * ancho + x + i)] == p;
        }
      if (igual) return POINT{x, y};
    }
  return POINT{-1, -1};
}

// A tile shows the screen's background around its rounded corners and its
// frame on all four sides, the right one too; the screen has no layout fault.
// Both languages and orientations; the pictures are kept.
TEST_F(PantallaPrincipal, TilesStandOnTheBackgroundWithTheirWholeFrame) {
  Trabajo("Presa");
  struct Caso {
    const char* idioma;
    int ancho, alto;
  };
  for (const Caso& c : {Caso{"es", 240, 320}, Caso{"en", 240, 320}, Caso{"es", 320, 240}, Caso{"en", 320, 240}}) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    sesion_.reset();
    sesion_.emplace(c.ancho, c.alto);
    Catalogos(c.idioma);
    gRolReceptor = 0;
    gEstadoEnlaceGPS = 3;
    gReceptorInterno = 1;
    CDlgMenuPrincipal dlg;
    std::vector<std::uint32_t> area;
    int w = 0, h = 0;
    a::Script s;
    s.Do([&] {
      plat::gdi::BitmapPixels(dlg.BitmapDeBarra(1), w, h, area);
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-main-" + nombre + ".png");
    s.Close().AnswerBox(IDYES, M(1, 4, 39));
    a::Run(std::move(s));
    dlg.DoModal();
    ASSERT_TRUE(a::Failures().empty()) << a::Failures().front();
    const COLORREF f = gEstiloDialogos.colorFondoVentana;
    const std::uint32_t fondo = (GetRValue(f) << 16) | (GetGValue(f) << 8) | GetBValue(f);
    auto En = [&](int x, int y) { return area[static_cast<std::size_t>(y * w + x)] & 0xFFFFFF; };
    for (int id : {762, 867, 864, 771, 786, 863}) {
      SCOPED_TRACE(id);
      const POINT p = DondeEsta(area, w, h, id);
      ASSERT_GE(p.x, 0);
      EXPECT_LE(p.x + 100, c.ancho);
      for (POINT esquina : {POINT{0, 0}, POINT{99, 0}, POINT{0, 69}, POINT{99, 69}})
        EXPECT_EQ(En(p.x + esquina.x, p.y + esquina.y), fondo) << esquina.x << "," << esquina.y;
      const std::uint32_t marco = En(p.x, p.y + 35);
      EXPECT_NE(marco, fondo);
      EXPECT_EQ(En(p.x + 99, p.y + 35), marco);  // right
      EXPECT_EQ(En(p.x + 50, p.y), marco);       // top
      EXPECT_EQ(En(p.x + 50, p.y + 69), marco);  // bottom
    }
  }
}

// The menu pictures speak no language: in Spanish and in English the same
// pictures stand in the same places, and only the captions under them
// change. Both are kept for people to look at, unlinked and linked.
TEST_F(PantallaPrincipal, ThePicturesAreTheSameInEitherLanguageAndOnlyTheCaptionsChange) {
  struct Caso {
    const char* nombre;
    int rol, enlace;
    std::vector<int> bitmaps;  // the first button shows highlighted
  };
  const Caso casos[] = {
      {"base", 0, 3, {762, 867, 864, 771, 786, 863}},
      {"rover_linked", 1, 2, {762, 867, 864, 780, 787, 858}},
  };
  Trabajo("Presa");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::vector<std::uint32_t> area[2];
    std::vector<POINT> donde[2];
    std::string leyenda[2];
    const char* idiomas[2] = {"es", "en"};
    for (int l = 0; l < 2; ++l) {
      Catalogos(idiomas[l]);
      gRolReceptor = c.rol;
      gEstadoEnlaceGPS = c.enlace;
      gReceptorInterno = 1;  // leaving asks nothing about powering a receiver off
      leyenda[l] = M(1, 1, 197);
      CDlgMenuPrincipal dlg;
      a::Script s;
      // Before the first refresh tick, which reads the link from the (absent) receiver.
      s.Capture(Png(std::string("main_screen_") + idiomas[l] + "_" + c.nombre));
      s.Do([&] {
        int w = 0, h = 0;
        plat::gdi::BitmapPixels(dlg.BitmapDeBarra(1), w, h, area[l]);
        for (int id : c.bitmaps) donde[l].push_back(DondeEsta(area[l], w, h, id));
      });
      s.Close().AnswerBox(IDYES, M(1, 4, 39));
      a::Run(std::move(s));
      dlg.DoModal();
      EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
    }
    ASSERT_EQ(donde[0].size(), c.bitmaps.size());
    for (std::size_t i = 0; i < c.bitmaps.size(); ++i) {
      EXPECT_GE(donde[0][i].x, 0) << "bitmap " << c.bitmaps[i] << " is not on the Spanish screen";
      EXPECT_EQ(donde[0][i].x, donde[1][i].x) << c.bitmaps[i];
      EXPECT_EQ(donde[0][i].y, donde[1][i].y) << c.bitmaps[i];
    }
    // What differs lies in the captions' strips, and the job button's does.
    ASSERT_NE(leyenda[0], leyenda[1]);
    ASSERT_EQ(area[0].size(), area[1].size());
    const int ancho = 240;
    int enLeyendas = 0, fuera = 0;
    for (std::size_t p = 0; p < area[0].size(); ++p) {
      if (area[0][p] == area[1][p]) continue;
      const int x = static_cast<int>(p) % ancho, y = static_cast<int>(p) / ancho;
      bool leyendaBoton = false;
      for (const POINT& b : donde[0]) leyendaBoton |= x >= b.x && x < b.x + 100 && y >= b.y + 52 && y < b.y + 70;
      ++(leyendaBoton ? enLeyendas : fuera);
    }
    EXPECT_GT(enLeyendas, 0);
    EXPECT_EQ(fuera, 0);
  }
}

}  // namespace

namespace {

class PantallaPrincipalApaisada : public PantallaTest {
 protected:
  void SetUp() override {
    ancho_ = 320;
    alto_ = 240;
    PantallaTest::SetUp();
  }
};

// On a landscape screen the six buttons stand in two rows of three: the
// right arrow walks the first row, job, data, tools.
TEST_F(PantallaPrincipalApaisada, TheSixButtonsFitTwoRowsOfThree) {
  Trabajo("Presa");
  CDlgMenuPrincipal dlg;
  std::vector<std::string> primeras;
  a::Script s;
  s.Advance(600).Capture(Png("main_screen_landscape"));
  for (int i = 0; i < 3; ++i) {
    if (i) s.PressKey(VK_RIGHT);
    s.PressKey(VK_RETURN);
    s.Do([&] { primeras.push_back(a::PopupEntries().front()); }, a::Script::Kind::Popup);
    s.DismissPopup();
  }
  s.Close().AnswerBox(IDYES, M(1, 4, 39));
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  ASSERT_EQ(primeras.size(), 3u);
  EXPECT_EQ(primeras[2].rfind(PrimeraEntrada(ConstruirMenuUtilidades), 0), 0u) << primeras[2];
}

}  // namespace
