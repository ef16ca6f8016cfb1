// The contour screen: point numbers typed, the contour drawn and measured,
// the points' positions handed back.
#include <string>
#include <vector>

#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "platform/core/files.h"
#include "platform/testing/screen_layout.h"
#include "project/job_file.h"
#include "survey/contour_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgContornoPuntos;

// A 10 m square 1-4 at grid coordinates with scattered Z, a base, and two
// points named 7: the later one lies above the square's south side.
constexpr const char* kPuntosObra =
    "1 440000.000 4474000.000 100.000 ESQ\r\n"   // 0
    "2 440010.000 4474000.000 101.500 ESQ\r\n"   // 1
    "3 440010.000 4474010.000 99.000 ESQ\r\n"    // 2
    "4 440000.000 4474010.000 250.000 ESQ\r\n"   // 3
    "7 440100.000 4474100.000 0.000 VIEJO\r\n"   // 4
    "BASE 440005.000 4474005.000 0.000\r\n"      // 5
    "7 440005.000 4474020.000 0.000 NUEVO\r\n";  // 6

class PantallaContorno : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    root_.Write(kPuntos, kPuntosObra);
  }
  // Runs the screen over the script; what it handed back.
  std::vector<int> Abrir(a::Script s) {
    s.Close();
    D dlg(nullptr);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    std::vector<int> r;
    for (int i = 0; i < dlg.Indices().Numero(); ++i) r.push_back(dlg.Indices()[i]);
    return r;
  }
  // Polylines and texts on the contour's layer of the screen's map.
  struct Dibujo {
    int vertices = -1, textos = 0;
  };
  static Dibujo Contorno() {
    Dibujo d;
    auto* dlg = dynamic_cast<D*>(CWnd::FromHandle(a::ActiveDialog()));
    CCapaDibujo* capa = dlg ? dlg->m_vista.Dibujo().Capa(D::kCapa) : nullptr;
    for (int i = 0; capa && i < capa->NumeroEntidades(); ++i) {
      if (auto* p = dynamic_cast<CEntidadPolilinea*>(capa->Entidad(i))) d.vertices = p->NumeroVertices();
      if (dynamic_cast<CEntidadTexto*>(capa->Entidad(i))) ++d.textos;
    }
    return d;
  }
};

TEST_F(PantallaContorno, MeasuresTheNamedPointsInTheirOrder) {
  struct Caso {
    const char* lista;
    std::string area, perimetro;
    std::vector<int> indices;
  } casos[] = {
      {"1-4", "100.000", "40.000", {0, 1, 2, 3}},        // Z plays no part
      {"4-1,3-4", "", "", {2, 3}},                      // a falling range gives nothing: too few
      {"1-3,2", "0.000", "40.000", {0, 1, 2, 1}},        // out and back along one side
      {"1.4,3", "50.000", "34.142", {0, 3, 2}},          // '.' cuts items like ','
      {"1,2,7", "100.000", "51.231", {0, 1, 6}},         // the later point named 7
      {"2,BASE,3,99", "", "", {1, 2}},                  // names that are no number, missing numbers
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    a::Script s;
    s.SetText(D::kIdLista, c.lista).Click(D::kIdCalcular);
    if (c.area.empty()) s.AnswerBox(IDOK, M(0, 4, 50));
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdArea), c.area);
      EXPECT_EQ(a::Text(D::kIdPerimetro), c.perimetro);
      // The figure is closed by its first point again.
      EXPECT_EQ(Contorno().vertices, c.area.empty() ? -1 : static_cast<int>(c.indices.size()) + 1);
    });
    EXPECT_EQ(Abrir(std::move(s)), c.indices);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A refused list leaves the last contour drawn and measured; the positions
// handed back are those of the last calculation.
TEST_F(PantallaContorno, ARefusedListKeepsTheLastContour) {
  const std::string largo = "1-4" + std::string(D::kLongitudLista - 4, ',');
  struct Caso {
    std::string lista, aviso;
    std::vector<int> indices;
  } casos[] = {
      {"", M(0, 4, 48), {0, 1, 2, 3}},
      {largo + ",", M(0, 4, 49), {0, 1, 2, 3}},
      {"1,2", M(0, 4, 50), {0, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.aviso);
    a::Script s;
    s.SetText(D::kIdLista, largo).Click(D::kIdCalcular);  // one short of the limit: taken
    s.Do([] { EXPECT_EQ(a::Text(D::kIdArea), "100.000"); });
    s.SetText(D::kIdLista, c.lista).Click(D::kIdCalcular).AnswerBox(IDOK, c.aviso);
    s.Do([] {
      EXPECT_EQ(a::Text(D::kIdArea), "100.000");
      EXPECT_EQ(a::Text(D::kIdPerimetro), "40.000");
      EXPECT_EQ(Contorno().vertices, 5);
    });
    EXPECT_EQ(Abrir(std::move(s)), c.indices);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaContorno, TheLabelsCheckRedrawsWithTheNames) {
  a::Script s;
  s.SetText(D::kIdLista, "1-4").Click(D::kIdRotular);
  s.Do([] {
    EXPECT_EQ(Contorno().vertices, 5);
    EXPECT_EQ(Contorno().textos, 4);
    EXPECT_EQ(a::Text(D::kIdArea), "100.000");
  });
  s.Click(D::kIdRotular).Do([] { EXPECT_EQ(Contorno().textos, 0); });
  // With nothing typed the check asks for the list like "Calcular".
  s.SetText(D::kIdLista, "").Click(D::kIdRotular).AnswerBox(IDOK, M(0, 4, 48));
  Abrir(std::move(s));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without points to name the screen does not stay open.
TEST_F(PantallaContorno, ClosesWithoutTheJobsPoints) {
  struct Caso {
    const char* nombre;
    std::string aviso;
  } casos[] = {{"no points file in the job", M(0, 5, 47)}, {"points file missing", M(0, 3, 9)}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    if (c.aviso == M(0, 5, 47)) ASSERT_EQ(QuitarFicheroProyecto(kPuntos, kComponentePuntos), 1);
    else ASSERT_TRUE(DeleteFile(kPuntos));
    a::Script s;
    s.AnswerBox(IDOK, c.aviso);
    D dlg(nullptr);
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(dlg.Indices().Numero(), 0);
    root_.Write(kPuntos, kPuntosObra);
    ASSERT_EQ(FijarFicheroProyecto(kPuntos, kComponentePuntos), 1);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaContorno, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string("contour-") + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    a::Script s;
    s.SetText(D::kIdLista, "1-3,7,4").Click(D::kIdRotular);
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdArea), "150.000");
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-" + nombre));
    Abrir(std::move(s));
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
