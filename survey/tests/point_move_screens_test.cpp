// Turning and shifting the selected points from their screens.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "platform/testing/screen_layout.h"
#include "survey/rotate_points_dialog.h"
#include "survey/tests/survey_fixture.h"
#include "survey/translate_points_dialog.h"

namespace a = plat::automation;

namespace {

// Opens the shift and turn screens on two selected points, presses OK and reads the points file to
// see which of them moved. The selection is a copy of the file's records whose Atributo carries
// the mark, "1" for the second point and "0" for the first, while the file keeps its own
// attributes. FijarPuntos takes that selection before the screen opens, and Abrir queues the steps
// that then run inside DoModal. Picking the origin goes through the coordinate entry hook, which
// answers (100, 200, 50) here.
int Origen(EntradaCoordenadas& e) {
  e.x = 100.0, e.y = 200.0, e.z = 50.0;
  return IDOK;
}

class MoverPuntosPantalla : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    root_.Write(kPuntos, "1 100.000 200.000 50.000 A\r\n2 0.000 10.000 5.000 B\r\n");
    CVectorBloques<RegistroPunto> v;
    ASSERT_EQ(LeerFicheroPuntos(v, kPuntos), 1);
    ASSERT_EQ(v.Numero(), 2);
    // Records read from the file, not built by hand, so that they match what the screens will find
    // there.
    for (int i = 0; i < v.Numero(); ++i) seleccion_.Anadir(v[i]);
    // Marks go on the copies alone. The tests rely on this to see that a mark is not written over
    // the attribute kept in the file.
    std::snprintf(seleccion_[0].Atributo, sizeof seleccion_[0].Atributo, "0");
    std::snprintf(seleccion_[1].Atributo, sizeof seleccion_[1].Atributo, "1");
    antes_ = Puntos();
    FijarEntradaCoordenadas(Origen);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    SurveyTest::TearDown();
  }
  // The title bar's OK is the screen's own OnOK.
  template <class D>
  void Abrir(const std::function<void(a::Script&, D&)>& guion) {
    D dlg(nullptr);
    // A return of 1 means that something was marked; without it there is no point in opening the
    // screen.
    ASSERT_EQ(dlg.FijarPuntos(seleccion_), 1);
    a::Script s;
    // The steps are only queued here. They may refer to dlg, which lives until DoModal has
    // returned.
    guion(s, dlg);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  CVectorBloques<RegistroPunto> seleccion_{16};
  std::vector<RegistroPunto> antes_;
};

TEST_F(MoverPuntosPantalla, ShiftsTheMarkedPointsInBothModes) {
  using D = CDlgTrasladarPuntos;
  struct Caso {
    bool relativo;
    double x, y, z;
  } casos[] = {{false, 10, -10, 0}, {true, 110, 190, 50}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.relativo);
    // The case before has already moved point 2, and the expected values start from its first
    // position.
    root_.Write(kPuntos, "1 100.000 200.000 50.000 A\r\n2 0.000 10.000 5.000 B\r\n");
    Abrir<D>([&](a::Script& s, D& dlg) {
      s.Click(D::kIdElegir);
      if (c.relativo) s.Click(D::kIdRelativo);
      s.SetText(D::kIdDestinoX, "110").SetText(D::kIdDestinoY, "190").SetText(D::kIdDestinoZ, "50");
      // Proves that the pick filled the origin fields before OK reads them.
      s.Do([&] { EXPECT_EQ(a::Text(D::kIdOrigenX), "100.000"); });
      s.Do([&] { dlg.OnOK(); }).AnswerBox(IDOK, M(0, 4, 79));
    });
    const std::vector<RegistroPunto> p = Puntos();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_DOUBLE_EQ(p[0].X, 100.0);  // not marked
    EXPECT_NEAR(p[1].X, 0 + c.x, 1e-9);
    EXPECT_NEAR(p[1].Y, 10 + c.y, 1e-9);
    EXPECT_NEAR(p[1].Z, 5 + c.z, 1e-9);
    // Moving a point rewrites its record; code and attribute have to come through unchanged.
    EXPECT_STREQ(p[0].Codigo, antes_[0].Codigo);
    EXPECT_STREQ(p[1].Atributo, antes_[1].Atributo);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "1,5" and other non-numbers would read as 0 and shift by the whole
// destination: refused, the file untouched.
TEST_F(MoverPuntosPantalla, RefusesFieldsThatAreNoNumber) {
  using D = CDlgTrasladarPuntos;
  const std::string antes = root_.Read(kPuntos);
  Abrir<D>([&](a::Script& s, D& dlg) {
    s.SetText(D::kIdOrigenX, "1,5").SetText(D::kIdDestinoX, "110");
    s.Do([&] { dlg.OnOK(); }).AnswerBox(IDOK);
    // The refused OK leaves the screen open, so the script has to close it.
    s.Close();
  });
  EXPECT_EQ(root_.Read(kPuntos), antes);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(MoverPuntosPantalla, TurnsTheMarkedPointsAboutTheCentre) {
  using D = CDlgGirarPuntos;
  Abrir<D>([&](a::Script& s, D& dlg) {
    // A turn of 100 is a quarter circle clockwise: 10 m north of the centre becomes 10 m east, (0,
    // 10) to (10, 0). Point 1 is not marked and stays.
    s.SetText(D::kIdCentroX, "0").SetText(D::kIdCentroY, "0").SetText(D::kIdAngulo, "100");
    s.Do([&] { dlg.OnOK(); }).AnswerBox(IDOK, M(0, 4, 70));
  });
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_DOUBLE_EQ(p[0].X, 100.0);
  EXPECT_NEAR(p[1].X, 10.0, 1e-9);
  EXPECT_NEAR(p[1].Y, 0.0, 1e-9);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(MoverPuntosPantalla, NothingMarkedIsReported) {
  // An empty attribute is no mark, just like "0". Both screens then answer 0 before being shown,
  // which is why Abrir, with its demand for a 1, is not used.
  for (int i = 0; i < seleccion_.Numero(); ++i) seleccion_[i].Atributo[0] = '\0';
  CDlgGirarPuntos g(nullptr);
  CDlgTrasladarPuntos t(nullptr);
  EXPECT_EQ(g.FijarPuntos(seleccion_), 0);
  EXPECT_EQ(t.FijarPuntos(seleccion_), 0);
}

TEST_F(MoverPuntosPantalla, FitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    for (const char* pantalla : {"translate-points", "translate-points-relative", "rotate-points"}) {
      const std::string nombre = std::string(pantalla) + "-" + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      Pantalla(c.idioma, c.ancho, c.alto);
      // Shared last steps for the three screens. It queues them on the script it is given, so what
      // a screen needs first, such as the click on relative mode, must be queued before the call.
      auto comprobar = [&](a::Script& s) {
        s.Do([&] {
          EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
        });
        s.Capture(Png("screen-" + nombre));
        s.Close();
      };
      // Wrapped in a string because == between two char pointers would compare addresses, not
      // text.
      if (std::string(pantalla) == "rotate-points") {
        Abrir<CDlgGirarPuntos>([&](a::Script& s, CDlgGirarPuntos&) { comprobar(s); });
      } else {
        const bool relativo = std::string(pantalla) != "translate-points";
        Abrir<CDlgTrasladarPuntos>([&](a::Script& s, CDlgTrasladarPuntos&) {
          if (relativo) s.Click(CDlgTrasladarPuntos::kIdRelativo);
          comprobar(s);
        });
      }
    }
  }
  // Checked once for the twelve screens, since Abrir itself looks only at the steps left.
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
