// The longitudinal-profile survey over the test receiver: the profile's
// codes from start pending to closed, the refusals, the hot key against the
// store button, the closing offered on Cancel, a refused store and the
// chainage, the profile file chosen or changed, the table and graph
// buttons, the map view's store and undo, the screen and its map view in
// both languages and orientations.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "gnss/current_position.h"
#include "mapview/barra_botones.h"
#include "platform/testing/screen_layout.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/file_browser_screen.h"
#include "project/typed_access.h"
#include "road/fichero_eje.h"
#include "survey/continuous/profile_graph_hook.h"
#include "survey/road_recording/measurement_graphic_view.h"
#include "survey/continuous/profile_survey_screen.h"
#include "survey/tests/measure_fixture.h"

namespace a = plat::automation;

namespace {

using C = CDlgPerfilLongitudinal;

// A job with a straight alignment heading east that starts 100 m west of
// the test fix, and an empty profile file "perfil.lon".
class PerfilPantallaTest : public MedicionTest {
 protected:
  void SetUp() override {
    MedicionTest::SetUp();
    MovilPreparado();
    Madrid();
    PosicionGPS p;
    ASSERT_EQ(ObtenerPosicionGPS(p), 1);
    x0_ = p.x, y0_ = p.y;
    const VerticeXYZ v[] = {{x0_ - 100.0, y0_, 0.0}, {x0_ + 400.0, y0_, 0.0}};
    ASSERT_EQ(EscribirEjeDePolilinea(kEje, v, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
    root_.Write(kPerfil, "");
    ASSERT_EQ(FijarFicheroProyecto(kPerfil, kComponenteLongitudinal), 1);
  }
  void TearDown() override {
    gConfiguracion.TeclaRapida = 0;
    FijarVistaPerfilLongitudinal(nullptr);
    MedicionTest::TearDown();
  }
  static void Ok() { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }
  static void Cancelar() { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); }
  // The file browser in save mode: the name typed, its OK.
  static void Nombrar(a::Script& s, const std::string& nombre) {
    s.Advance(CDlgSeleccionFichero::kEsperaLlenado + 100);
    s.SetText(CDlgSeleccionFichero::kIdNombre, nombre).ClickAt(228, 10);
  }
  static std::string FicheroPerfilTrabajo() {
    char ruta[kLongitudRutaProyecto] = "";
    ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto);
    return ruta;
  }
  // Runs the script on a prepared screen, leaving it with OK (no closing).
  void Correr(C& dlg, a::Script s) {
    s.Advance(100).Do([&] { dlg.EndDialog(IDOK); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  // A fix this many metres east of the test fix.
  void AlEste(double metros, double altura = 650.0) {
    char lon[32];
    std::snprintf(lon, sizeof lon, "%0.6f", 342.2280 - metros / (1852.0 * std::cos(40.4 * M_PI / 180.0)));
    std::string l = lon;
    Fijo("4024.0080", "N", (std::string(l.size() < 11 ? 11 - l.size() : 0, '0') + l).c_str(), "W", altura);
  }
  // The station and offset as the screen shows them.
  static std::string TextoPK(double pk, double desplazamiento) {
    char t[128];
    std::snprintf(t, sizeof t, ObtenerMensaje(1, 8, 61), pk, desplazamiento);
    return t;
  }
  std::vector<std::string> Codigos() {
    std::vector<std::string> c;
    for (const RegistroPunto& p : Puntos()) c.push_back(p.Codigo);
    return c;
  }
  static constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
  static constexpr const char* kPerfil = "\\Msl\\obra\\perfil.lon";
  double x0_ = 0, y0_ = 0;
};

// Start pending: the first point opens the profile with its name, the
// following ones take the profile code, a feature code after it stays, a
// code that is not the profile's is stored as typed; all read back as one
// open profile, tag "_003_", station and offset shown.
TEST_F(PerfilPantallaTest, TheFirstPointOpensTheProfileAndTheOthersFollowIt) {
  struct Caso {
    std::vector<std::string> tecleados, guardados;
  } casos[] = {
      {{"TPL", "TPL,BORDE", "TPL"}, {"TPL I,perfil", "TPL,BORDE", "TPL"}},
      {{"TPL,POZO", "TPL", "POZO"}, {"TPL I,perfil,POZO", "TPL", "POZO"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardados[0]);
    root_.Write(kPuntos, "");
    root_.Write(gFicheroGPS, "");
    C dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(), 1);
    EXPECT_TRUE(dlg.Estado().inicioPendiente);
    a::Script s;
    s.Advance(600).Do([&] {
      EXPECT_EQ(a::Text(C::kIdEstado), "PK 100.000  Desp. 0.000");
      a::SetText(C::kIdNombre, "7");
    });
    for (const std::string& t : c.tecleados)
      s.Do([&dlg, t] { dlg.ControlCodigos()->FijarTexto(t.c_str()); }).Click(C::kIdGrabar).Advance(100);
    s.Do([&] { EXPECT_EQ(a::Text(C::kIdNombre), "10"); });
    Correr(dlg, std::move(s));
    EXPECT_EQ(Codigos(), c.guardados);
    const std::vector<std::string> obs = Observaciones();
    ASSERT_EQ(obs.size(), 3u);
    EXPECT_EQ(Campo(obs[0], 1), "          _003_");
    ListaPuntos puntos;
    ASSERT_EQ(LeerFicheroPuntos(puntos, kPuntos), 1);
    const EstadoPerfil e = LeerEstadoPerfil(puntos, kPerfil);
    EXPECT_FALSE(e.inicioPendiente);
    EXPECT_FALSE(e.cerrado);
    EXPECT_EQ(e.ultimo, c.guardados[2] == "POZO" ? 1 : 2);
  }
}

// A closed profile refuses the point with (0,10,41); a job whose code
// library lacks the profile code cannot use the screen: (0,10,72), closed.
TEST_F(PerfilPantallaTest, AClosedProfileAndAJobWithoutTheProfileCodeAreRefused) {
  const std::string cerrado = "1 1.000 2.000 3.000 TPL I,perfil\n2 4.000 5.000 6.000 TPL F\n";
  root_.Write(kPuntos, cerrado);
  {
    C dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(), 1);
    EXPECT_TRUE(dlg.Estado().cerrado);
    a::Script s;
    s.Advance(600).Do([&] { dlg.ControlCodigos()->FijarTexto("TPL"); });
    s.Click(C::kIdGrabar).AnswerBox(IDOK, M(0, 10, 41));
    Correr(dlg, std::move(s));
    EXPECT_EQ(Leer(kPuntos), cerrado);
  }
  char reservado[sizeof gConfiguracion.codReservLon];
  std::memcpy(reservado, gConfiguracion.codReservLon, sizeof reservado);
  plat::CopyBounded(gConfiguracion.codReservLon, sizeof gConfiguracion.codReservLon, "NOESTA");
  {
    C dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(), 1);
    a::Script s;
    s.AnswerBox(IDOK, M(0, 10, 72));
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  std::memcpy(gConfiguracion.codReservLon, reservado, sizeof reservado);
  EXPECT_EQ(Leer(kPuntos), cerrado);
}

// The hot key stores with the state the screen holds; the store button
// reads it again first: a profile closed meanwhile refuses only the button.
TEST_F(PerfilPantallaTest, TheHotKeySkipsTheStateReloadAndTheButtonDoesNot) {
  C dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(), 1);
  a::Script s;
  s.Advance(600).Do([&] { dlg.ControlCodigos()->FijarTexto("TPL"); }).Click(C::kIdGrabar).Advance(100);
  s.Do([&] {
    root_.Write(kPuntos, Leer(kPuntos) + "9 1.000 2.000 3.000 TPL F\n");
    dlg.ControlCodigos()->FijarTexto("TPL");
  });
  s.PressKey(0x70).Advance(600);
  s.Do([&] { dlg.ControlCodigos()->FijarTexto("TPL"); }).Click(C::kIdGrabar).AnswerBox(IDOK, M(0, 10, 41));
  Correr(dlg, std::move(s));
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"TPL I,perfil", "TPL F", "TPL"}));
}

// Cancel offers the closing only when the last point neither opens nor
// closes the profile: a one-point profile closes the screen at once.
TEST_F(PerfilPantallaTest, CancelOffersTheClosingOnlyAfterASecondPoint) {
  for (int puntos : {1, 2}) {
    SCOPED_TRACE(puntos);
    root_.Write(kPuntos, "");
    C dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(), 1);
    a::Script s;
    s.Advance(600);
    for (int i = 0; i < puntos; ++i)
      s.Do([&] { dlg.ControlCodigos()->FijarTexto("TPL"); }).Click(C::kIdGrabar).Advance(100);
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); });
    if (puntos == 2) s.AnswerBox(IDNO, M(0, 10, 64));
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    EXPECT_EQ(Puntos().size(), static_cast<std::size_t>(puntos));
  }
}

// A store the points file refuses adds nothing to the chainage and keeps
// the name; the next store adds the distance from the last stored point.
TEST_F(PerfilPantallaTest, ARefusedStoreAddsNoDistanceToTheChainage) {
  C dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(), 1);
  const std::filesystem::path real = root_.Real(kPuntos);
  std::vector<double> pk;
  a::Script s;
  s.Advance(600).Do([&] {
    a::SetText(C::kIdNombre, "1");
    dlg.ControlCodigos()->FijarTexto("TPL");
  });
  s.Click(C::kIdGrabar).Advance(100).Do([&] {
    pk.push_back(dlg.PK());
    AlEste(10.0);
    // The points file cannot be appended to: a folder stands in its place.
    std::filesystem::rename(real, real.string() + ".bak");
    std::filesystem::create_directory(real);
  });
  s.PressKey(0x70).AnswerBox(IDOK, M(1, 8, 51)).Advance(600).Do([&] {
    pk.push_back(dlg.PK());
    EXPECT_EQ(a::Text(C::kIdNombre), "2");
    std::filesystem::remove(real);
    std::filesystem::rename(real.string() + ".bak", real);
    AlEste(25.0);
  });
  s.PressKey(0x70).Advance(600).Do([&] { pk.push_back(dlg.PK()); });
  Correr(dlg, std::move(s));
  ASSERT_EQ(pk.size(), 3u);
  EXPECT_EQ(pk[0], 0.0);
  EXPECT_EQ(pk[1], 0.0);
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 2u);
  // The file keeps millimetres, the chainage the fixes as taken.
  EXPECT_NEAR(pk[2], std::hypot(p[1].X - p[0].X, p[1].Y - p[0].Y), 2e-3);
  EXPECT_NEAR(pk[2], 25.0, 0.5);
  EXPECT_STREQ(p[1].Nombre, "2");
}

// Cancel closes the profile into its file: sorted by station, equal
// stations by ascending elevation, the feature code kept, the last point
// marked "F"; the points file is written again with the marks.
TEST_F(PerfilPantallaTest, CancelClosesTheProfileIntoItsSortedFile) {
  C dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(), 1);
  struct Toma {
    double este, altura;
    const char* codigo;
  } tomas[] = {{0, 650, "TPL"}, {10, 652, "TPL,POZO"}, {10, 651, "TPL"}, {20, 653, "TPL"}};
  a::Script s;
  s.Advance(600);
  for (const Toma& t : tomas) {
    s.Do([this, &dlg, t] {
      AlEste(t.este, t.altura);
      dlg.ControlCodigos()->FijarTexto(t.codigo);
    });
    s.Advance(600).Click(C::kIdGrabar).Advance(100);
  }
  s.Do(Cancelar).AnswerBox(IDYES, M(0, 10, 64));
  s.Do([] { EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdValor), "0.000"); });
  s.SetText(CDlgAlturaAntena::kIdValor, "1.000");
  s.Do(Ok).AnswerBox(IDOK, M(0, 4, 74));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"TPL I,perfil", "TPL,POZO", "TPL", "TPL F"}));
  CVectorBloques<PuntoPerfil> r;
  ASSERT_EQ(LeerFicheroLongitudinal(r, kPerfil), 1);
  ASSERT_EQ(r.Numero(), 4);
  const std::vector<RegistroPunto> p = Puntos();
  EXPECT_NEAR(r.Elemento(0).PK, 100.0, 0.01);
  EXPECT_DOUBLE_EQ(r.Elemento(1).PK, r.Elemento(2).PK);
  EXPECT_NEAR(r.Elemento(1).Cota, p[2].Z, 1e-3);
  EXPECT_STREQ(r.Elemento(1).Codigo, "");
  EXPECT_NEAR(r.Elemento(2).Cota, p[1].Z, 1e-3);
  EXPECT_STREQ(r.Elemento(2).Codigo, "POZO");
  EXPECT_LT(r.Elemento(1).Cota, r.Elemento(2).Cota);
  EXPECT_GT(r.Elemento(3).PK, r.Elemento(2).PK);
}

// An alignment that does not load says so; the screen works on without a
// station, and closing the profile finds no record to write: (0,10,62),
// the points as they were.
TEST_F(PerfilPantallaTest, WithoutALoadedAlignmentNoStationAndNoProfileRecords) {
  root_.Write(kEje, "no es un eje\n");
  C dlg(nullptr);
  {
    a::Script s;
    s.AnswerBox(IDOK, M(1, 5, 52));
    a::Run(std::move(s));
    ASSERT_EQ(dlg.Preparar(), 1);
  }
  EXPECT_FALSE(dlg.HayEje());
  a::Script s;
  s.Advance(600).Do([] { EXPECT_EQ(a::Text(C::kIdEstado), ""); });
  for (int i = 0; i < 2; ++i) {
    s.Do([&dlg, this, i] {
      AlEste(10.0 * i);
      dlg.ControlCodigos()->FijarTexto("TPL");
    });
    s.Advance(600).Click(C::kIdGrabar).Advance(100);
  }
  s.Do(Cancelar).AnswerBox(IDYES, M(0, 10, 64));
  s.Do(Ok).AnswerBox(IDOK, M(0, 10, 62));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(Codigos(), (std::vector<std::string>{"TPL I,perfil", "TPL"}));
  EXPECT_EQ(Leer(kPerfil), "");
}

// A job without a profile file asks for one: No keeps the screen shut, a
// name makes the file and the job's entry; an existing file is kept as it
// is. The other-file button closes the profile first, then starts afresh
// on the file chosen, the old entry of the job replaced.
TEST_F(PerfilPantallaTest, TheProfileFileIsChosenOrChanged) {
  ASSERT_EQ(QuitarFicheroProyecto(kPerfil, kComponenteLongitudinal), 1);
  {
    C dlg(nullptr);
    a::Script s;
    s.AnswerBox(IDNO, M(1, 8, 59));
    a::Run(std::move(s));
    EXPECT_EQ(dlg.Preparar(), 0);
  }
  std::string nuevo;
  {
    C dlg(nullptr);
    a::Script s;
    s.AnswerBox(IDYES, M(1, 8, 59));
    Nombrar(s, "primero");
    a::Run(std::move(s));
    ASSERT_EQ(dlg.Preparar(), 1);
    nuevo = dlg.FicheroPerfil();
    EXPECT_NE(nuevo.find("primero.lon"), std::string::npos) << nuevo;
    EXPECT_EQ(FicheroPerfilTrabajo(), nuevo);
    EXPECT_EQ(Leer(nuevo.c_str()), "");
    EXPECT_TRUE(dlg.Estado().inicioPendiente);
  }
  root_.Write(kPuntos, "1 1.000 2.000 3.000 TPL I,primero\n2 4.000 5.000 6.000 TPL F\n");
  const std::string carpeta = nuevo.substr(0, nuevo.rfind('\\') + 1);
  root_.Write(carpeta + "viejo.lon", "5.000 600.000 A\n");
  struct Caso {
    const char* nombre;
    bool existe;
    std::string contenido;
  } casos[] = {{"segundo", false, ""}, {"viejo", true, "5.000 600.000 A\n"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_EQ(FijarFicheroProyecto(nuevo.c_str(), kComponenteLongitudinal), 1);
    C dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(), 1);
    EXPECT_TRUE(dlg.Estado().cerrado);
    a::Script s;
    s.Advance(600).Click(C::kIdOtroFichero);
    Nombrar(s, c.nombre);
    if (c.existe) s.AnswerBox(IDYES);
    s.Advance(100).Do([&] {
      const std::string ruta = carpeta + c.nombre + ".lon";
      EXPECT_EQ(std::string(dlg.FicheroPerfil()), ruta);
      EXPECT_EQ(FicheroPerfilTrabajo(), ruta);
      EXPECT_EQ(Leer(ruta.c_str()), c.contenido);
      EXPECT_TRUE(dlg.Estado().inicioPendiente);
      dlg.ControlCodigos()->FijarTexto("TPL");
    });
    s.Click(C::kIdGrabar).Advance(100);
    Correr(dlg, std::move(s));
    EXPECT_EQ(Codigos().back(), std::string("TPL I,") + c.nombre);
    root_.Write(kPuntos, "1 1.000 2.000 3.000 TPL I,primero\n2 4.000 5.000 6.000 TPL F\n");
  }
}

// The table and the graph need records: an empty file says so; with
// records the graph is the view the program installs, titled (2,1,51).
TEST_F(PerfilPantallaTest, TheTableAndTheGraphOfTheProfileFile) {
  static std::string titulo;
  titulo.clear();
  C dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(), 1);
  char vacio[512];
  std::snprintf(vacio, sizeof vacio, ObtenerMensaje(1, 8, 58), kPerfil);
  a::Script s;
  s.Advance(600).Click(C::kIdVerPerfil).AnswerBox(IDOK, M(1, 8, 56));
  s.Click(C::kIdTabla).AnswerBox(IDOK, vacio);
  s.Do([this] { root_.Write(kPerfil, "100.000 650.000 \n110.000 651.000 MURO\n"); });
  s.Do([] { FijarVistaPerfilLongitudinal([](CWnd*, const char* t) { titulo = t; }); });
  s.Click(C::kIdVerPerfil).Advance(100);
  Correr(dlg, std::move(s));
  EXPECT_EQ(titulo, M(2, 1, 51));
  EXPECT_EQ(Leer(kPerfil), "100.000 650.000 \n110.000 651.000 MURO\n");
}

// The map view has its strip with the previous view and without the
// measuring tool, stores with its own
// name and code, the first point opening the profile; its undo takes back the last point and the profile file's
// record of it alone. Back on the screen the name goes on from the view's.
TEST_F(PerfilPantallaTest, TheMapViewStoresAndUndoes) {
  root_.Write(kPerfil, "100.000 640.000 \n");
  C dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(), 1);
  std::string estado;
  std::vector<std::string> codigos;
  std::vector<int> tira;
  a::Script s;
  s.Advance(600).Do([&] {
    a::SetText(C::kIdNombre, "20");
    dlg.ControlCodigos()->FijarTexto("TPL");
  });
  s.Click(C::kIdGrafico).Advance(1500).Advance(500).Do([&] {
    ASSERT_TRUE(dlg.Vista() && dlg.Vista()->Cargado());
    estado = a::Text(CDlgGraficoMedicion::kIdEstado);
    const CBarraBotonesMapa& barra = dlg.Vista()->m_vista.BarraPrincipal();
    for (int i = 0; i < barra.Numero(); ++i) tira.push_back(barra.Elemento(i).idArriba);
  });
  s.PressKey(0x70).Advance(600).Do([&] { AlEste(10.0); }).Advance(600).PressKey(0x70).Advance(100);
  s.Do([&] {
    codigos = Codigos();
    EXPECT_STREQ(dlg.NombreGrafico(), "22");
    CDlgPerfilLongitudinal::DeshacerYRecargar(&dlg, &dlg.Vista()->m_vista);
  });
  s.Advance(1500).Do([&] {
    EXPECT_EQ(Codigos(), std::vector<std::string>{"TPL I,perfil"});
    EXPECT_EQ(Leer(kPerfil), "100.000 640.000 \n") << "no record of the undone point";
  });
  s.Do(Ok).Advance(100).Do([&] { EXPECT_EQ(a::Text(C::kIdNombre), "22"); });
  Correr(dlg, std::move(s));
  EXPECT_EQ(estado, "PK 100.000  Desp. 0.000");
  EXPECT_EQ(tira, (std::vector<int>{460, 465, 462, 464, 469, 458, 486, 473, 508, 879}));
  EXPECT_EQ(codigos, (std::vector<std::string>{"TPL I,perfil", "TPL"}));
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_STREQ(p[0].Nombre, "20");
}

TEST_F(PerfilPantallaTest, TheScreenFitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    Madrid();
    C dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(), 1);
    a::Script s;
    s.Do([&] { Madrid(); }).Advance(600).Do([&] {
      EXPECT_TRUE(a::IsVisible(C::kIdTabla));
      EXPECT_TRUE(a::IsVisible(C::kIdOtroFichero));
      EXPECT_TRUE(a::IsVisible(C::kIdVerPerfil));
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-profile-survey-" + nombre));
    s.Click(C::kIdGrafico).Advance(600).Do([&] { Madrid(); }).Advance(600).Advance(600).Do([&] {
      EXPECT_TRUE(dlg.Vista() && dlg.Vista()->Cargado());
      EXPECT_EQ(a::Text(CDlgGraficoMedicion::kIdEstado), TextoPK(100.0, 0.0));
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-profile-survey-map-" + nombre));
    s.Do(Ok).Advance(100);
    Correr(dlg, std::move(s));
  }
}

}  // namespace
