// The longitudinal-profile survey over the test receiver: the profile's
// codes from start pending to closed, the refusals, the hot key against the
// store button, the closing offered on Cancel, a refused store and the
// chainage, the screen in both languages and orientations.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/current_position.h"
#include "platform/testing/screen_layout.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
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
    gConfiguracion.TeclaRapida = 0x70;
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
    MedicionTest::TearDown();
  }
  // Runs the script on a prepared screen, leaving it with OK (no closing).
  void Correr(C& dlg, a::Script s) {
    s.Advance(100).Do([&] { dlg.EndDialog(IDOK); });
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  // A fix this many metres east of the test fix.
  void AlEste(double metros) {
    char lon[32];
    std::snprintf(lon, sizeof lon, "%0.6f", 342.2280 - metros / (1852.0 * std::cos(40.4 * M_PI / 180.0)));
    std::string l = lon;
    Fijo("4024.0080", "N", (std::string(l.size() < 11 ? 11 - l.size() : 0, '0') + l).c_str(), "W", 650.0);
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
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-profile-survey-" + nombre));
    Correr(dlg, std::move(s));
  }
}

}  // namespace
