// The points grid screen: end points picked, the grid added to the file.
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "platform/testing/screen_layout.h"
#include "survey/contour_picker.h"
#include "survey/point_grid_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgMallaPuntos;

// Plays scripted clicks and typing on the grid screen over a points file of three points, then
// reads the file back to see what was added. The end points and the contour come from two
// callbacks, Extremos and Triangulo, installed through global hooks that TearDown clears. Datos
// queues the two picks and the three fields, each test adds its own steps, and Abrir plays them.
// Queued steps run inside DoModal, so a check on the open screen has to be a step itself, while
// checks on the file come after Abrir.
int gElegidos = 0;
// The first pick gives P = (0, 0, 0), the second Q = (10, 0, 0).
int Extremos(EntradaCoordenadas& e) {
  // The counter is raised while x is worked out, so the name below sees the new value: on the
  // first pick 0 gives x = 0 and the counter is then 1, hence "P"; on the second 1 gives x = 10
  // and 2 gives "Q".
  e.x = gElegidos++ % 2 ? 10.0 : 0.0, e.y = 0.0, e.z = 0.0;
  std::snprintf(e.nombre, sizeof e.nombre, "%s", gElegidos % 2 ? "P" : "Q");
  return IDOK;
}

// The three job points of the file, a triangle under x + y = 12.
int Triangulo(CWnd*, CVectorBloques<int>& indices) {
  // The contour is given as positions in the file's list, counted from 0, not as point names; the
  // return of 1 reports a choice made.
  for (int i : {0, 1, 2}) indices.Anadir(i);
  return 1;
}

// The slanted side runs from (13, -1) to (-1, 13). Of the plain grid only (10, 5) falls outside,
// since 10 + 5 exceeds 12; (10, 0) and (5, 5) add up to 10 and stay.
constexpr const char* kTriangulo = "1 -1.000 -1.000 0.000 A\r\n2 13.000 -1.000 0.000 B\r\n3 -1.000 13.000 0.000 C\r\n";

class MallaPantalla : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    root_.Write(kPuntos, kTriangulo);
    // Extremos tells P from Q by parity, so a test has to start from an even count.
    gElegidos = 0;
    FijarEntradaCoordenadas(Extremos);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    FijarElegirContorno(nullptr);
    SurveyTest::TearDown();
  }
  void Abrir(a::Script s) {
    D dlg(nullptr);
    dlg.FijarFichero(kPuntos);
    // The script is handed over before DoModal, which does not return until the screen closes. A
    // step left over means that the screen closed earlier than the script expected.
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  static a::Script Datos(const char* filas, const char* h, const char* v) {
    a::Script s;
    s.Click(D::kIdElegirP).Click(D::kIdElegirQ);
    s.SetText(D::kIdFilas, filas).SetText(D::kIdH, h).SetText(D::kIdV, v);
    return s;
  }
};

struct Plano {
  double x, y;
};

std::vector<Plano> Nuevos(const std::vector<RegistroPunto>& p, std::vector<std::string>& nombres) {
  std::vector<Plano> r;
  // Skips the three points written by SetUp, so callers must have checked that the file still
  // holds them.
  for (std::size_t i = 3; i < p.size(); ++i) {
    r.push_back({p[i].X, p[i].Y});
    nombres.push_back(p[i].Nombre);
  }
  return r;
}

TEST_F(MallaPantalla, AddsTheGridAfterTheFilesPoints) {
  struct Caso {
    const char* nombre;
    bool tresbolillo, contorno;
    // P to Q is 10 m, so h = 5 gives three points a row. The staggered second row starts half a
    // step in, at 2.5 and 7.5; the next would be 12.5, past Q, which leaves five points.
    std::vector<Plano> esperados;
  } casos[] = {
      {"plain", false, false, {{0, 0}, {5, 0}, {10, 0}, {0, 5}, {5, 5}, {10, 5}}},
      {"staggered", true, false, {{0, 0}, {5, 0}, {10, 0}, {2.5, 5}, {7.5, 5}}},
      {"contour", false, true, {{0, 0}, {5, 0}, {10, 0}, {0, 5}, {5, 5}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The previous case added its grid to the file; without a fresh copy the new names would not
    // start at 4.
    root_.Write(kPuntos, kTriangulo);
    FijarElegirContorno(Triangulo);
    a::Script s = Datos("2", "5", "5");
    if (c.tresbolillo) s.Click(D::kIdTresbolillo);
    if (c.contorno) {
      s.Click(D::kIdLimitar).Click(D::kIdContorno);
      // Shows that the indices from Triangulo reached the screen before OK makes use of them.
      s.Do([] { EXPECT_EQ(a::Text(D::kIdCuenta), "3 puntos"); });
    }
    s.Do([] { EXPECT_EQ(a::Text(D::kIdNombreQ), "Q"); });
    s.ClickAt(228, 10);  // the title bar's OK
    s.AnswerBox(IDOK, M(0, 4, 77) + std::to_string(c.esperados.size()));
    Abrir(std::move(s));
    const std::vector<RegistroPunto> p = Puntos();
    // Stops here on a wrong count, because the loop below indexes both lists by position.
    ASSERT_EQ(p.size(), 3 + c.esperados.size()) << root_.Read(kPuntos);
    EXPECT_STREQ(p[0].Nombre, "1");
    std::vector<std::string> nombres;
    const std::vector<Plano> n = Nuevos(p, nombres);
    for (std::size_t i = 0; i < n.size(); ++i) {
      EXPECT_NEAR(n[i].x, c.esperados[i].x, 1e-9) << i;
      EXPECT_NEAR(n[i].y, c.esperados[i].y, 1e-9) << i;
      EXPECT_EQ(nombres[i], std::to_string(4 + i));  // consecutive after the file's highest
      EXPECT_STREQ(p[3 + i].Codigo, M(0, 7, 96).c_str());
    }
  }
}

// Each refusal leaves the screen open and the file as it was.
TEST_F(MallaPantalla, RefusesDataThatGiveNoGrid) {
  struct Caso {
    const char* filas, *h, *v;
    std::string aviso;
  } casos[] = {
      {"0", "5", "5", M(0, 4, 12)},
      {"2", "0", "5", M(0, 4, 12)},
      {"2", "5", "-1", M(0, 4, 12)},
      {"2", "1,5", "5", ""},  // not a number: the field's own warning
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.filas) + " " + c.h + " " + c.v);
    const std::string antes = root_.Read(kPuntos);
    a::Script s = Datos(c.filas, c.h, c.v);
    s.ClickAt(228, 10);
    // For the field's own warning a box is expected but its wording is not checked.
    if (c.aviso.empty()) s.AnswerBox(IDOK);
    else s.AnswerBox(IDOK, c.aviso);
    s.Do([] { EXPECT_NE(a::ActiveDialog(), nullptr); });
    s.Close();
    Abrir(std::move(s));
    EXPECT_EQ(root_.Read(kPuntos), antes);
  }
}

TEST_F(MallaPantalla, ContourButtonFollowsItsCheckBox) {
  a::Script s;
  s.Do([] { EXPECT_FALSE(a::IsEnabled(D::kIdContorno)); });
  s.Click(D::kIdLimitar).Do([] { EXPECT_TRUE(a::IsEnabled(D::kIdContorno)); });
  // No contour screen installed: nothing shows and nothing is chosen.
  s.Click(D::kIdContorno);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdCuenta), "0 puntos"); });
  // Installed from within a step so that it takes effect after the click above has been tried
  // without it; a direct call here would run before the screen even opens.
  s.Do([] { FijarElegirContorno(Triangulo); }).Click(D::kIdContorno);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdCuenta), "3 puntos"); });
  // Clearing the box disables the button and also drops the count shown, back to the dots.
  s.Click(D::kIdLimitar).Do([] {
    EXPECT_FALSE(a::IsEnabled(D::kIdContorno));
    EXPECT_EQ(a::Text(D::kIdCuenta), "...");
  });
  s.Close();
  Abrir(std::move(s));
}

TEST_F(MallaPantalla, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string("point-grid-") + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    // Each case picks just once and leaves the count odd, so it is reset for the next one to get P
    // again.
    gElegidos = 0;
    a::Script s;
    s.Click(D::kIdElegirP).Click(D::kIdLimitar);
    s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{}); });
    s.Capture(Png("screen-" + nombre));
    s.Close();
    Abrir(std::move(s));
  }
}

}  // namespace
