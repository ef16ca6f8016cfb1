// The intersection screens over the job's points file: the two input screens
// with their points picked through the coordinate entry, the solutions
// screen with its small map, and the line-line point screen.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "platform/testing/screen_layout.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/intersection_circles_dialog.h"
#include "survey/intersection_line_circle_dialog.h"
#include "survey/intersection_point_dialog.h"
#include "survey/intersection_solutions_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

struct Elegido {
  const char* nombre;
  double x, y, z;
  bool acepta = true;
};
std::deque<Elegido> gElegidos;
std::vector<CPunto3D> gMostrados;  // the point each pick opened with

// Hands out the points queued by the test, in order; typed ones have no name.
int Elegir(EntradaCoordenadas& e) {
  gMostrados.emplace_back(e.x, e.y, e.z);
  if (gElegidos.empty()) return IDCANCEL;
  const Elegido p = gElegidos.front();
  gElegidos.pop_front();
  if (!p.acepta) return IDCANCEL;
  std::snprintf(e.nombre, sizeof e.nombre, "%s", p.nombre);
  std::snprintf(e.fuente, sizeof e.fuente, "%s", "Tecleado");
  e.x = p.x, e.y = p.y, e.z = p.z;
  return IDOK;
}

constexpr double kX = 440213.517, kY = 4474123.842;

class PantallasInterseccion : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    gElegidos.clear();
    gMostrados.clear();
    FijarEntradaCoordenadas(Elegir);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    gElegidos.clear();
    SurveyTest::TearDown();
  }
  // Runs the screen over the script; the screen's own result.
  template <class D>
  int Abrir(a::Script s) {
    D dlg(nullptr);
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  // The script of "Grabar" on the innermost screen with this number and code.
  static void Grabar(a::Script& s, const std::string& numero, const std::string& codigo, const std::string& caja) {
    s.SetText(CDlgSolucionesInterseccion::kIdNumero, numero).SetText(CDlgSolucionesInterseccion::kIdCodigo, codigo);
    s.Click(CDlgSolucionesInterseccion::kIdGrabar);
    if (caja.empty()) s.AnswerBox(IDOK);
    else s.AnswerBox(IDOK, caja);
  }
  static std::vector<std::string> Mostrada() {
    using S = CDlgSolucionesInterseccion;
    return {a::Text(S::kIdGrupoSolucion), a::Text(S::kIdX), a::Text(S::kIdY), a::Text(S::kIdZ)};
  }
};

// Each check stops the computation with its own message, in this order;
// the screen stays with its points and radii.
TEST_F(PantallasInterseccion, CirclesRefuseInOrder) {
  using D = CDlgInterseccionCirculos;
  gElegidos = {{"C1", kX, kY, 12.5},     {"C2", kX, kY, 80.0},         {"C2", kX + 30, kY + 40, 0},
               {"C2", 0, 0, 0, false}};
  a::Script s;
  // Nothing picked: both centres at 0, 0 are one centre.
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 3, 11));
  s.SetText(D::kIdRadio1, "40").Click(D::kIdCentro1);
  s.Do([] { EXPECT_EQ(a::Text(D::kIdRadio1), "40"); });  // typed before the pick, still there
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 3, 12));
  // Same plan centre, another height: still one centre.
  s.Click(D::kIdCentro2);
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 3, 11));
  s.Click(D::kIdCentro2);
  struct Radios {
    const char *r1, *r2;
    std::string caja;  // empty: the field's own warning
  } radios[] = {{"40", "", M(0, 3, 13)},     {"0", "20", M(0, 3, 13)}, {"40", "-20", M(0, 3, 13)},
                {"1,5", "20", ""},           {"40", "x", ""},          {"5", "30", M(0, 4, 104)},   // apart
                {"1000", "20", M(0, 4, 104)}};  // nested
  for (const Radios& r : radios) {
    s.SetText(D::kIdRadio1, r.r1).SetText(D::kIdRadio2, r.r2);
    Aceptar(s);
    if (r.caja.empty()) s.AnswerBox(IDOK);
    else s.AnswerBox(IDOK, r.caja);
  }
  // A cancelled pick clears the name; the centre stays, so the check passes.
  s.Click(D::kIdCentro2).Do([] {
    EXPECT_EQ(a::Text(D::kIdNombre1), "C1");
    EXPECT_EQ(a::Text(D::kIdNombre2), "");
  });
  s.SetText(D::kIdRadio1, "5");
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 4, 104));
  s.Close();
  EXPECT_EQ(Abrir<D>(std::move(s)), IDCANCEL);
  // Each pick opened with the point held so far.
  ASSERT_EQ(gMostrados.size(), 4u);
  EXPECT_DOUBLE_EQ(gMostrados[0].x, 0.0);
  EXPECT_DOUBLE_EQ(gMostrados[2].z, 80.0);
  EXPECT_DOUBLE_EQ(gMostrados[3].x, kX + 30);
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Centres on one east-west line: solution 1 south (right looking east),
// solution 2 north, both at Z 0 and both stored; then the input screen
// closes with OK behind the solutions.
TEST_F(PantallasInterseccion, CirclesStoreBothSolutions) {
  using D = CDlgInterseccionCirculos;
  using S = CDlgSolucionesInterseccion;
  gElegidos = {{"", kX, kY, 5.0}, {"B", kX + 100, kY, 7.0}};
  a::Script s;
  s.Click(D::kIdCentro1).Click(D::kIdCentro2).SetText(D::kIdRadio1, "60").SetText(D::kIdRadio2, "60");
  s.Do([] { EXPECT_EQ(a::Text(D::kIdNombre1), "Tecleado"); });
  Aceptar(s);
  s.Do([] {
    EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), S::kPlantilla);
    EXPECT_EQ(a::WindowTextOf(a::ActiveDialog()), M(0, 2, 46));
    EXPECT_TRUE(a::IsChecked(S::kIdSolucion1));
    EXPECT_EQ(Mostrada(), (std::vector<std::string>{M(0, 6, 74), "440263.517", "4474090.676", "0.000"}));
    EXPECT_EQ(a::Text(S::kIdNumero), "");
  });
  Grabar(s, "I1", "EJE", M(0, 4, 78));
  s.Click(S::kIdSolucion2).Do([] {
    EXPECT_EQ(Mostrada(), (std::vector<std::string>{M(0, 6, 75), "440263.517", "4474157.008", "0.000"}));
    EXPECT_FALSE(a::IsChecked(S::kIdSolucion1));
  });
  Grabar(s, "I2", "", M(0, 4, 78));
  s.Close();
  EXPECT_EQ(Abrir<D>(std::move(s)), IDOK);
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_STREQ(p[0].Nombre, "I1");
  EXPECT_STREQ(p[0].Codigo, "EJE");
  EXPECT_STREQ(p[0].Atributo, "");
  EXPECT_DOUBLE_EQ(p[0].X, 440263.517);
  EXPECT_DOUBLE_EQ(p[0].Y, 4474090.676);  // as shown, to the millimetre
  EXPECT_DOUBLE_EQ(p[0].Z, 0.0);
  EXPECT_STREQ(p[1].Nombre, "I2");
  EXPECT_DOUBLE_EQ(p[1].Y, 4474157.008);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallasInterseccion, LineCircleRefusesInOrder) {
  using D = CDlgInterseccionRectaCirculo;
  gElegidos = {{"P1", kX - 100, kY - 6, 100}, {"P2", kX + 100, kY + 6, 106}, {"C", kX, kY, 0},
               {"P2", kX - 100, kY - 6, 100}};
  a::Script s;
  // Without a coordinate entry installed the pick shows nothing and picks
  // nothing.
  s.Do([] { FijarEntradaCoordenadas(nullptr); }).Click(D::kIdPunto1);
  s.Do([] {
    FijarEntradaCoordenadas(Elegir);
    EXPECT_EQ(a::Text(D::kIdNombre1), "");
  });
  for (const int boton : {D::kIdPunto1, D::kIdPunto2, D::kIdCentro}) {
    Aceptar(s);
    s.AnswerBox(IDOK, M(0, 4, 26));
    s.Click(boton);
  }
  for (const char* radio : {"", "0", "-150"}) {
    s.SetText(D::kIdRadio, radio);
    Aceptar(s);
    s.AnswerBox(IDOK, M(0, 4, 27));
  }
  s.SetText(D::kIdRadio, "150,5");
  Aceptar(s);
  s.AnswerBox(IDOK);
  // The circle holds the whole segment: it would meet it beyond its ends.
  s.SetText(D::kIdRadio, "150");
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 4, 28));
  // Point 1 equal to point 2: no direction.
  s.Click(D::kIdPunto2);
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 4, 28));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdNombre2), "P2");
    EXPECT_EQ(a::Text(D::kIdRadio), "150");
  });
  s.Close();
  EXPECT_EQ(Abrir<D>(std::move(s)), IDCANCEL);
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Only crossings on the segment count, with the height interpolated along
// it; the one that counts is shown, and the other radio changes nothing.
TEST_F(PantallasInterseccion, LineCircleShowsTheCrossingsThatCount) {
  using D = CDlgInterseccionRectaCirculo;
  using S = CDlgSolucionesInterseccion;
  struct Caso {
    const char* nombre;
    Elegido p1, p2, centro;
    const char* radio;
    int mostrada;
    std::vector<std::string> valores;
    int otra;  // the radio that has no solution behind it, or 0
  } casos[] = {
      {"ending inside", {"A", kX - 300, kY - 20, 100}, {"B", kX + 10, kY + 5, 103.1}, {"C", kX, kY, 0}, "150", 0,
       {"440063.724", "4474115.956", "101.502"}, S::kIdSolucion2},
      {"starting inside", {"A", kX + 10, kY + 5, 103.1}, {"B", kX - 300, kY - 20, 100}, {"C", kX, kY, 0}, "150", 1,
       {"440063.724", "4474115.956", "101.502"}, S::kIdSolucion1},
      {"centre on point 1", {"A", kX, kY, 50}, {"B", kX + 800, kY + 600, 60}, {"C", kX, kY, 0}, "125", 1,
       {"440313.517", "4474198.842", "51.250"}, S::kIdSolucion1},
      {"crossing twice", {"A", kX - 300, kY - 20, 100}, {"B", kX + 300, kY + 40, 106}, {"C", kX, kY, 0}, "150", 0,
       {"440063.600", "4474118.850", "101.501"}, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gElegidos = {c.p1, c.p2, c.centro};
    a::Script s;
    s.Click(D::kIdPunto1).Click(D::kIdPunto2).Click(D::kIdCentro).SetText(D::kIdRadio, c.radio);
    Aceptar(s);
    std::vector<std::string> esperada = c.valores;
    esperada.insert(esperada.begin(), M(0, 6, c.mostrada == 0 ? 74 : 75));
    s.Do([esperada, &c] {
      EXPECT_NE(a::WindowTextOf(a::ActiveDialog()), M(0, 2, 46));  // the circle pair's text only
      EXPECT_EQ(Mostrada(), esperada);
      EXPECT_TRUE(a::IsChecked(c.mostrada == 0 ? S::kIdSolucion1 : S::kIdSolucion2));
    });
    if (c.otra) {
      s.Click(c.otra).Do([esperada, &c] {
        EXPECT_EQ(Mostrada(), esperada);
        EXPECT_FALSE(a::IsChecked(c.otra));
      });
    }
    s.Close();
    EXPECT_EQ(Abrir<D>(std::move(s)), IDOK);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The solutions screen draws the two figures and the shown solution, a red
// diagonal cross, on its own layer; the map follows the radio buttons.
TEST_F(PantallasInterseccion, SolutionsMapShowsTheFiguresAndTheShownSolution) {
  using S = CDlgSolucionesInterseccion;
  const CPunto3D p1(kX - 300, kY - 20, 100), p2(kX + 300, kY + 40, 106), c(kX, kY, 0);
  SolucionInterseccion sol[2];
  ASSERT_EQ(InterseccionRectaCirculo(p1, p2, c, 150.0, sol), kInterseccionEncontrada);
  S dlg(nullptr);
  dlg.FijarTitulo("T");
  dlg.FijarSoluciones(S::kRectaCirculo, sol);
  dlg.FijarRecta(p1, p2);
  dlg.FijarCirculo1(c, 150.0);
  auto comprobar = [&dlg, &sol, &p1, &c](int i) {
    EXPECT_EQ(dlg.Seleccionada(), i);
    EXPECT_EQ(dlg.m_vista.ObtenerModo(), 0);
    const CDibujo& d = dlg.m_vista.Dibujo();
    ASSERT_EQ(d.NumeroCapas(), 1);
    CCapaDibujo* capa = const_cast<CDibujo&>(d).Capa(S::kCapa);
    ASSERT_NE(capa, nullptr);
    ASSERT_EQ(capa->NumeroEntidades(), 3);
    const CCaja& caja = capa->Entidad(0)->ObtenerCaja();
    EXPECT_EQ(capa->Entidad(0)->Tipo(), kEntidadCirculo);
    EXPECT_NEAR(caja.XMin(), kX - 150.0, 1e-6);
    EXPECT_NEAR(caja.YMax(), kY + 150.0, 1e-6);
    ASSERT_EQ(capa->Entidad(1)->Tipo(), kEntidadLinea);
    EXPECT_DOUBLE_EQ(static_cast<CEntidadLinea*>(capa->Entidad(1))->Extremo1().x, p1.x);
    ASSERT_EQ(capa->Entidad(2)->Tipo(), kEntidadPuntoEtiqueta);
    auto* p = static_cast<CEntidadPuntoEtiqueta*>(capa->Entidad(2));
    EXPECT_DOUBLE_EQ(p->Posicion().x, sol[i].x);
    EXPECT_DOUBLE_EQ(p->Posicion().y, sol[i].y);
    EXPECT_EQ(p->Tamano(), 4);
    EXPECT_EQ(p->Color(), 255u);
    EXPECT_EQ(p->Simbolo(), 3);
    // Framed so that both figures show.
    EXPECT_TRUE(dlg.m_vista.PuntoEnVentana(c));
  };
  a::Script s;
  s.Do([&] { comprobar(0); });
  s.Click(S::kIdSolucion2).Do([&] { comprobar(1); });
  s.Click(S::kIdSolucion1).Do([&] { comprobar(0); });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Handed in without a figure of its form, the screen says which and closes.
TEST_F(PantallasInterseccion, SolutionsRefuseMissingFigures) {
  using S = CDlgSolucionesInterseccion;
  SolucionInterseccion sol[2] = {{1, kX, kY, 0}, {}};
  const CPunto3D c(kX, kY, 0);
  struct Caso {
    const char* nombre;
    std::function<void(S&)> datos;
    std::string caja;
  } casos[] = {
      {"no line", [&](S& d) { d.FijarSoluciones(S::kRectaCirculo, sol), d.FijarCirculo1(c, 5); }, M(0, 4, 30)},
      {"no circle 1", [&](S& d) { d.FijarSoluciones(S::kRectaCirculo, sol), d.FijarRecta(c, c); }, M(0, 4, 31)},
      {"no circle 1 of two", [&](S& d) { d.FijarSoluciones(S::kCirculos, sol), d.FijarCirculo2(c, 5); }, M(0, 4, 31)},
      {"no circle 2", [&](S& d) { d.FijarSoluciones(S::kCirculos, sol), d.FijarCirculo1(c, 5); }, M(0, 4, 32)},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    S dlg(nullptr);
    k.datos(dlg);
    a::Script s;
    s.AnswerBox(IDOK, k.caja);
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Names the points file cannot hold are refused before anything is
// stored; blanks and tabs become '_'; 63 characters fit, 64 do not.
TEST_F(PantallasInterseccion, StoredNamesAreNamesTheFileCanHold) {
  using S = CDlgSolucionesInterseccion;
  SolucionInterseccion sol[2] = {{1, kX, kY, 0}, {1, kX + 1, kY, 0}};
  S dlg(nullptr);
  dlg.FijarSoluciones(S::kCirculos, sol);
  dlg.FijarCirculo1(CPunto3D(kX - 5, kY, 0), 5);
  dlg.FijarCirculo2(CPunto3D(kX + 6, kY, 0), 5);
  const std::string largo(63, 'N');
  a::Script s;
  Grabar(s, "", "", M(0, 4, 29));
  for (const char* malo : {"a\\b", "a:b", "a?b", "a|b", "a\x01" "b", "a\x7f" "b"}) Grabar(s, malo, "", "");
  Grabar(s, largo + "N", "", "");
  Grabar(s, "P1", "a|b", "");  // the code goes on the same line
  Grabar(s, "E 1\t2", "", M(0, 4, 78));
  Grabar(s, largo, "", M(0, 4, 78));
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::StepsLeft(), 0u);
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 2u) << Leer(kPuntos);
  EXPECT_STREQ(p[0].Nombre, "E_1_2");
  EXPECT_EQ(std::string(p[1].Nombre), largo);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The line-line point: shown to the millimetre, number and code empty;
// stored as shown, more than once, under the names typed.
TEST_F(PantallasInterseccion, LineLinePointIsShownAndStored) {
  using P = CDlgPuntoInterseccion;
  P dlg(nullptr);
  dlg.FijarPunto(kX + 0.12345, kY - 0.0006, 612.5);
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(P::kIdX), "440213.640");
    EXPECT_EQ(a::Text(P::kIdY), "4474123.841");
    EXPECT_EQ(a::Text(P::kIdZ), "612.500");
    EXPECT_EQ(a::Text(P::kIdNumero), "");
    EXPECT_EQ(a::Text(P::kIdCodigo), "");
  });
  s.Click(P::kIdGrabar).AnswerBox(IDOK, M(0, 4, 33));
  s.SetText(P::kIdNumero, "R1").SetText(P::kIdCodigo, "EJE").Click(P::kIdGrabar).AnswerBox(IDOK, M(0, 4, 78));
  s.SetText(P::kIdNumero, "R 2").Click(P::kIdGrabar).AnswerBox(IDOK, M(0, 4, 78));
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::StepsLeft(), 0u);
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_STREQ(p[0].Nombre, "R1");
  EXPECT_STREQ(p[0].Codigo, "EJE");
  EXPECT_DOUBLE_EQ(p[0].X, 440213.640);
  EXPECT_DOUBLE_EQ(p[0].Y, 4474123.841);
  EXPECT_DOUBLE_EQ(p[0].Z, 612.5);
  EXPECT_STREQ(p[1].Nombre, "R_2");
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without a points file "Grabar" says so and stores nothing; the screen stays.
TEST_F(PantallasInterseccion, WithoutAPointsFileNothingIsStored) {
  using P = CDlgPuntoInterseccion;
  ASSERT_EQ(FijarFicheroProyecto("", kComponentePuntos), 1);
  P dlg(nullptr);
  a::Script s;
  s.SetText(P::kIdNumero, "R1").Click(P::kIdGrabar).AnswerBox(IDOK, M(0, 5, 47));
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), P::kPlantilla); });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(Leer(kPuntos), "");
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallasInterseccion, FitBothOrientationsAndLanguages) {
  using S = CDlgSolucionesInterseccion;
  struct Ventana {
    const char* nombre;
    std::function<void(a::Script&)> antes;  // what the screen shows when captured
    std::function<void(a::Script)> abrir;
  } ventanas[] = {
      {"intersection-circles",
       [](a::Script& s) {
         gElegidos = {{"1024", kX, kY, 0}};
         s.Click(CDlgInterseccionCirculos::kIdCentro1).SetText(CDlgInterseccionCirculos::kIdRadio1, "25.5");
       },
       [](a::Script s) {
         CDlgInterseccionCirculos dlg(nullptr);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
      {"intersection-line-circle",
       [](a::Script& s) {
         gElegidos = {{"1024", kX, kY, 0}, {"", kX + 10, kY, 0}};
         s.Click(CDlgInterseccionRectaCirculo::kIdPunto1).Click(CDlgInterseccionRectaCirculo::kIdPunto2);
       },
       [](a::Script s) {
         CDlgInterseccionRectaCirculo dlg(nullptr);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
      {"intersection-solutions",
       [](a::Script& s) { s.SetText(S::kIdNumero, "1025").SetText(S::kIdCodigo, "EJE"); },
       [](a::Script s) {
         SolucionInterseccion sol[2];
         InterseccionCirculos({kX, kY, 0}, 60, {kX + 100, kY, 0}, 60, sol);
         S dlg(nullptr);
         dlg.FijarTitulo(ObtenerMensaje(0, 1, 56));
         dlg.FijarSoluciones(S::kCirculos, sol);
         dlg.FijarCirculo1({kX, kY, 0}, 60);
         dlg.FijarCirculo2({kX + 100, kY, 0}, 60);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
      {"intersection-point",
       [](a::Script&) {},
       [](a::Script s) {
         CDlgPuntoInterseccion dlg(nullptr);
         dlg.FijarPunto(kX, kY, 612.5);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
  };
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Ventana& v : ventanas) {
    for (const Caso& c : casos) {
      const std::string nombre =
          std::string(v.nombre) + "-" + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      Pantalla(c.idioma, c.ancho, c.alto);
      a::Script s;
      v.antes(s);
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png("screen-" + nombre));
      s.Close();
      v.abrir(std::move(s));
      EXPECT_EQ(a::StepsLeft(), 0u);
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
