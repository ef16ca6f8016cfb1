// The point survey's two-page bar, its map view, and the screen's layout in
// both orientations and languages.
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "gnss/receiver_bar.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "platform/testing/screen_layout.h"
#include "survey/tests/measure_fixture.h"

namespace a = plat::automation;

namespace {

using L = CDlgLevantamiento;
// Ids of bar buttons. A button keeps its id on both pages and changes its picture, so a reading
// means something only together with the page shown.
constexpr int kItemGrafico = -40009, kItemHp = -40010, kItemVp = -40011;

class BarraLevantamiento : public MedicionTest {
 protected:
  // Adds the step that ends the survey screen, so a script need not close it. Dialogs opened on
  // top, such as the map view, must be closed by the script first, because this step ends dlg
  // itself.
  void Correr(L& dlg, a::Script s) {
    s.Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  // Reads the pictures in a fixed order, which the expected lists of the toggle test follow.
  static std::vector<int> Bitmaps(L& dlg) {
    std::vector<int> r;
    for (int id : {kItemSatelites, kItemPdop, kItemSolucion, kItemGrafico, kItemBateria, kItemHp, kItemVp,
                   kItemVolver})
      r.push_back(dlg.BitmapBotonBarra(id));
    return r;
  }
};

// The toggle draws all eight pictures of the other page; page 1 shows the
// link state last drawn.
TEST_F(BarraLevantamiento, ThePageToggleRedrawsEightPictures) {
  gRolReceptor = 1;
  driver_->estadoMovil = 2;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::vector<std::vector<int>> paginas;
  a::Script s;
  s.Advance(600).Do([&] { paginas.push_back(Bitmaps(dlg)); });
  s.ClickAt(kXPagina, kYPagina).Do([&] { paginas.push_back(Bitmaps(dlg)); });
  s.ClickAt(kXPagina, kYPagina).Do([&] { paginas.push_back(Bitmaps(dlg)); });
  Correr(dlg, std::move(s));
  ASSERT_EQ(paginas.size(), 3u);
  // In the order of Bitmaps, so kItemGrafico is the fourth entry: 2568 on page 1 and 2561 back on
  // page 0.
  EXPECT_EQ(paginas[1], (std::vector<int>{2564, 2565, 2566, 2568, 2567, 803, 847, 2582}));
  EXPECT_EQ(paginas[2], (std::vector<int>{851, 845, 855, 2561, 801, 2562, 2563, 2581}));
  EXPECT_EQ(gPaginaBarraLevantamiento, 0);
}

// Hp and Vp in five characters, or two and "..."; the battery by model and
// value with its letter.
TEST_F(BarraLevantamiento, PrecisionsAndBatteryOnPageZero) {
  // With three decimals 0.012345 fits as "0.012", while 123456.7 would need ten characters and
  // becomes "12...". The battery picture depends on the model as well as the voltage: TV340 at 7.0
  // V gets 799, but QZ7 at 9.0 V gets 798.
  struct Caso {
    const char* modelo;
    double bateria;
    const char* textoBateria;
    double hp, vp;
    int bitmapBateria;
    const char *textoHp, *textoVp;
  } casos[] = {
      {"OTRO", 11.8, "E 11.8 V", 0.012345, 0.02, 800, "0.012", "0.020"},
      {"OTRO", 11.0, "E 11.0 V", 123456.7, 0.5, 798, "12...", "0.500"},
      {"QZ7", 9.0, "E 9.0 V", 1.5, 2.25, 798, "1.500", "2.250"},
      {"TV340", 7.0, "I 7.0 V", 0.01, 0.01, 799, "0.010", "0.010"},
  };
  gRolReceptor = 1;
  driver_->estadoMovil = 4;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.textoHp);
    plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, c.modelo);
    L dlg(nullptr);
    ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
    std::vector<std::string> textos;
    int bateria = 0;
    a::Script s;
    // The data go in first and the clock moves on 600 afterwards, so the bar has been redrawn from
    // them by the time it is read.
    s.Do([&] {
      Madrid();
      Datos(8, c.bateria, c.textoBateria, c.hp, c.vp);
    });
    s.Advance(600).Do([&] {
      textos = {dlg.TextoBotonBarra(kItemHp), dlg.TextoBotonBarra(kItemVp), dlg.TextoBotonBarra(kItemBateria),
                dlg.TextoBotonBarra(kItemSatelites)};
      bateria = dlg.BitmapBotonBarra(kItemBateria);
      EXPECT_EQ(dlg.BitmapBotonBarra(kItemSolucion), 853);
      EXPECT_EQ(dlg.BitmapBotonBarra(kItemSatelites), 856);
    });
    Correr(dlg, std::move(s));
    ASSERT_EQ(textos.size(), 4u);
    EXPECT_EQ(textos[0], c.textoHp);
    EXPECT_EQ(textos[1], c.textoVp);
    // The button shows just the first character of the battery text: "E 11.8 V" gives "E" and "I
    // 7.0 V" gives "I".
    EXPECT_EQ(textos[2], std::string(1, c.textoBateria[0]));
    EXPECT_EQ(textos[3], "8");
    EXPECT_EQ(bateria, c.bitmapBateria);
  }
}

// -40011 does nothing on page 0; on page 1 a configured TV340 opens its
// NTRIP dialog.
TEST_F(BarraLevantamiento, TheLinkButtonWorksOnlyOnPageOne) {
  gRolReceptor = 1;
  driver_->estadoMovil = 4;
  driver_->configurado = 1;
  plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, "TV340");
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  // Holds ntripConfigurado after a tap on the same spot, (135, 300), on each page: still 0 on page
  // 0, then 1 on page 1.
  std::vector<int> ntrip;
  a::Script s;
  s.Do([&] { Madrid(); }).Advance(600);
  s.ClickAt(120 + 15, 250 + 35 + 15).Do([&] { ntrip.push_back(driver_->ntripConfigurado); });
  s.ClickAt(kXPagina, kYPagina).Do([&] { Madrid(); }).Advance(500);
  s.ClickAt(120 + 15, 250 + 35 + 15).Do([&] {
    ntrip.push_back(driver_->ntripConfigurado);
    // The screen must come out of the link dialog with its timer running, or the bar would no
    // longer be refreshed.
    EXPECT_TRUE(dlg.TemporizadorActivo());
  });
  Correr(dlg, std::move(s));
  EXPECT_EQ(ntrip, (std::vector<int>{0, 1}));
}

// A link on its way stops and restarts the timer once, animating; once
// settled the flag goes and the link picture stays.
TEST_F(BarraLevantamiento, ALinkOnItsWayRestartsTheTimerOnce) {
  gRolReceptor = 1;
  driver_->estadoMovil = 3;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::vector<int> banderas;
  a::Script s;
  // The link picture is on the kItemHp button of page 1, so the page is changed before the link is
  // watched.
  s.ClickAt(kXPagina, kYPagina);
  // Three steps of half a second with the link still in state 3: the flag must hold at 1 through
  // all of them and fall to 0 only after the state becomes 0.
  for (int i = 0; i < 3; ++i) s.Advance(500).Do([&] { banderas.push_back(gEnlaceEnTransicion); });
  s.Do([&] { driver_->estadoMovil = 0; }).Advance(500).Do([&] {
    banderas.push_back(gEnlaceEnTransicion);
    EXPECT_TRUE(dlg.TemporizadorActivo());
  });
  s.Advance(500).Do([&] { EXPECT_EQ(dlg.BitmapBotonBarra(kItemHp), 837); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(banderas, (std::vector<int>{1, 1, 1, 0}));
}

// With raw recording on, a point without a name is not stored.
TEST_F(BarraLevantamiento, RawRecordingNeedsAName) {
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  // The two taps below differ in the name alone, so the counts 0 and 1 show that the missing name
  // held the first point back.
  dlg.FijarGrabacionBruta(1);
  std::vector<int> puntos;
  a::Script s;
  s.Advance(600).Do([&] {
    Madrid();
    a::SetText(L::kIdNombre, "");
  });
  s.ClickAt(kXGrabar, kYGrabar).Do([&] { puntos.push_back(static_cast<int>(Puntos().size())); });
  s.Do([&] { a::SetText(L::kIdNombre, "30"); });
  s.ClickAt(kXGrabar, kYGrabar).Do([&] { puntos.push_back(static_cast<int>(Puntos().size())); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(puntos, (std::vector<int>{0, 1}));
}

// Stores from the map view draw the point and the newest segment of its
// code line, and the two closing segments of a closed line.
TEST_F(BarraLevantamiento, TheMapViewDrawsEachStoredPointAndItsLine) {
  gConfiguracion.TeclaRapida = 0x70;
  gRolReceptor = 1;
  driver_->estadoMovil = 4;
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  std::vector<int> entidades;
  a::Script s;
  s.Advance(600).Do([&] {
    a::SetText(L::kIdNombre, "1");
    // A line code, as the code picker of the view leaves it.
    dlg.ControlCodigos()->tipoForzado = 1;
  });
  s.ClickAt(156 + 15, 250 + 15).Advance(1500);
  // The codes begin a line with I, carry it on twice and close it with C. The offsets beside them
  // are the corners of a square, in degrees.
  const char* codigos[] = {"BORD I", "BORD", "BORD", "BORD C"};
  const double este[] = {0.0, 0.0001, 0.0001, 0.0};
  const double norte[] = {0.0, 0.0, 0.0001, 0.0001};
  for (int i = 0; i < 4; ++i) {
    // The index is captured by value because the steps run inside Correr, after the loop has
    // ended; the arrays are captured by reference and are still alive then. The count is read
    // before each store, so entidades[i] is the count after i stores.
    s.Do([&, i] {
      entidades.push_back(dlg.Grafico().vista->NumeroEntidades());
      dlg.FijarCodigoGrafico(codigos[i]);
      char lat[32], lon[32];
      // Latitude and longitude are in degrees and minutes as NMEA writes them, so an offset in
      // degrees is multiplied by 60: 0.0001 becomes 0.006 minutes and 4024.0080 becomes 4024.0140,
      // about 11 m on the ground.
      std::snprintf(lat, sizeof lat, "%0.4f", 4024.0080 + norte[i] * 60.0);
      std::snprintf(lon, sizeof lon, "%0.4f", 342.2280 + este[i] * 60.0);
      Fijo(lat, "N", lon, "W", 650.0);
    });
    // The clock moves on before the hot key so that the new position has been taken in; otherwise
    // the key could store the previous corner.
    s.Advance(600).PressKey(0x70);
  }
  s.Do([&] {
    entidades.push_back(dlg.Grafico().vista->NumeroEntidades());
    EXPECT_EQ(dlg.NombreGrafico(), std::string("5"));
  });
  s.Capture(Png("screen-point-survey-map"));
  // IDOK closes the map view, and the next name must carry over to the survey screen: four stores
  // starting from "1" leave "5".
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).Advance(100);
  s.Do([&] { EXPECT_EQ(a::Text(L::kIdNombre), "5"); });
  Correr(dlg, std::move(s));
  // The differences add up to 1 + 2 + 2 + 3 = 8 entities, which are four points and the four sides
  // of the square.
  ASSERT_EQ(entidades.size(), 5u);
  EXPECT_EQ(entidades[1] - entidades[0], 1) << "the first point: no segment yet";
  EXPECT_EQ(entidades[2] - entidades[1], 2);
  EXPECT_EQ(entidades[3] - entidades[2], 2);
  EXPECT_EQ(entidades[4] - entidades[3], 3) << "closing: the last side and the closing one";
  EXPECT_EQ(Puntos().size(), 4u);
}

TEST_F(BarraLevantamiento, TheScreenFitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  gNumeroEpocas = 5;
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    // Language and screen size are set before the dialog is built, because its layout is made for
    // them when it opens.
    Pantalla(c.idioma, c.ancho, c.alto);
    gRolReceptor = 1;
    driver_->estadoMovil = 4;
    L dlg(nullptr);
    ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
    a::Script s;
    s.Do([&] {
      Madrid();
      Datos(8, 12.0, "E 12.0 V");
    });
    s.Advance(600).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-point-survey-" + nombre));
    // The bar starts 70 above the bottom edge, so taps are reckoned from the height: the page
    // button is at y = 300 on a screen 320 high and at y = 220 on one 240 high.
    s.ClickAt(155 + 15, c.alto - 70 + 35 + 15).Advance(600);
    s.Capture(Png("screen-point-survey-page1-" + nombre));
    // Back on page 0, the map view.
    s.ClickAt(155 + 15, c.alto - 70 + 35 + 15).Advance(100).ClickAt(156 + 15, c.alto - 70 + 15);
    for (int i = 0; i < 6; ++i) s.Advance(500);
    s.Do([&] {
      // Checked while the map view is still open, so that the layout check after it looks at the
      // view and not at the survey screen.
      EXPECT_NE(dlg.Grafico().vista, nullptr);
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-point-survey-map-" + nombre));
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).Advance(100);
    Correr(dlg, std::move(s));
  }
}

}  // namespace

namespace {

// Page 1's table button on an empty points file says so, with the file.
TEST_F(BarraLevantamiento, TheTableOfAnEmptyPointsFileSaysItIsEmpty) {
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  char texto[512];
  // The message is a format that takes the file's path, so the expected text can be built only
  // once AsegurarFicheroPuntos has settled which file is used.
  std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 8, 52), dlg.FicheroPuntos());
  a::Script s;
  s.Advance(600).ClickAt(kXPagina, kYPagina).ClickAt(51 + 15, 250 + 15).AnswerBox(IDOK, texto);
  Correr(dlg, std::move(s));
}

}  // namespace

namespace {

// A point the points file refuses is not drawn and keeps its name on the
// map view; its observation line stays.
TEST_F(BarraLevantamiento, AMapViewPointThePointsFileRefusesIsNotDrawn) {
  gConfiguracion.TeclaRapida = 0x70;
  gRolReceptor = 1;
  driver_->estadoMovil = 4;
  // Starts the observation file empty, so the single line counted at the end belongs to this
  // point.
  root_.Write(gFicheroGPS, "");
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  int antes = -1, despues = -1;
  a::Script s;
  s.Advance(600).Do([&] { a::SetText(L::kIdNombre, "7"); });
  s.ClickAt(156 + 15, 250 + 15);
  for (int i = 0; i < 3; ++i) s.Advance(500);
  s.Do([&] {
    antes = dlg.Grafico().vista->NumeroEntidades();
    // A directory under the file's name makes the write fail. The swap waits until the map view is
    // open, because the screen needs a proper points file up to then.
    std::filesystem::remove(root_.Real(kPuntos));
    std::filesystem::create_directory(root_.Real(kPuntos));
    Madrid();
  });
  s.Advance(600).PressKey(0x70).AnswerBox(IDOK, M(1, 8, 51));
  s.Do([&] {
    despues = dlg.Grafico().vista->NumeroEntidades();
    EXPECT_EQ(dlg.NombreGrafico(), std::string("7"));
    // The directory gives way to an empty file before the view closes, so the survey screen finds
    // an ordinary file again.
    std::filesystem::remove(root_.Real(kPuntos));
    root_.Write(kPuntos, "");
  });
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).Advance(100);
  Correr(dlg, std::move(s));
  EXPECT_EQ(despues, antes);
  ASSERT_EQ(Observaciones().size(), 1u);
  EXPECT_EQ(Campo(Observaciones()[0], 5), "7");
}

}  // namespace

namespace {

// The map view's title menu names the next point stored from the view.
TEST_F(BarraLevantamiento, TheMapViewMenuNamesTheNextPoint) {
  L dlg(nullptr);
  ASSERT_EQ(dlg.AsegurarFicheroPuntos(), 1);
  a::Script s;
  s.Advance(600).ClickAt(156 + 15, 250 + 15);
  for (int i = 0; i < 3; ++i) s.Advance(500);
  s.ClickAt(44, 11).ChoosePopup(M(0, 9, 3));
  s.Do([] {
    // The name prompt is filled through the control id of CDlgAlturaAntena. The IDOK after it
    // closes the prompt; the one sent two steps later closes the map view, which is the active
    // dialog by then.
    a::SetText(CDlgAlturaAntena::kIdValor, "B12");
    SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0);
  });
  s.Do([&] { EXPECT_EQ(dlg.NombreGrafico(), std::string("B12")); });
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).Advance(100);
  s.Do([&] { EXPECT_EQ(a::Text(L::kIdNombre), "B12"); });
  Correr(dlg, std::move(s));
}

}  // namespace
