// The offset-point screens over the job's points file, with and without
// the test rangefinder behind the real driver binding.
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "gnss/sounder_binding.h"
#include "gnss/tests/fakes/dispositivos_prueba.h"
#include "platform/core/library.h"
#include "project/code_library.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/offset_point_dialogs.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

struct Elegido {
  const char* nombre;
  double x, y, z;
};
std::deque<Elegido> gElegidos;
std::vector<std::string> gTitulos;

// Hands out the points queued by the test, in order; typed ones have no name.
int Elegir(EntradaCoordenadas& e) {
  gTitulos.push_back(e.titulo);
  if (gElegidos.empty()) return IDCANCEL;
  const Elegido p = gElegidos.front();
  gElegidos.pop_front();
  std::snprintf(e.nombre, sizeof e.nombre, "%s", p.nombre);
  std::snprintf(e.fuente, sizeof e.fuente, "%s", "Tecleado");
  e.x = p.x, e.y = p.y, e.z = p.z;
  return IDOK;
}

class PantallasPuntosDesplazados : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    gElegidos.clear();
    gTitulos.clear();
    FijarEntradaCoordenadas(Elegir);
    ListaCodigos codigos;
    for (const char* nombre : {"MURO", "ARQ"}) {
      RegistroCodigo c;
      std::snprintf(c.Nombre, sizeof c.Nombre, "%s", nombre);
      codigos.Anadir(c);
    }
    ASSERT_EQ(GrabarFicheroCodigos(2, codigos, kCodigos), 1);
    ASSERT_EQ(FijarFicheroProyecto(kCodigos, kComponenteCodigos), 1);
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    gElegidos.clear();
    SurveyTest::TearDown();
  }
  template <class D>
  void Abrir(a::Script s, int distanciometro = 0) {
    s.Close();
    D dlg(nullptr, kPuntos, distanciometro);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  static constexpr const char* kCodigos = "\\Msl\\obra\\obra.bdc";
  static constexpr double kX = 440000.0, kY = 4474000.0, kZ = 612.5;
};

// Azimuth 450 is 50; the number moves on and the azimuth is cleared after
// each store, distance and height difference stay for the next.
TEST_F(PantallasPuntosDesplazados, AzimuthAndDistanceStoresAndMovesOn) {
  using D = CDlgAzimutDistancia;
  root_.Write(kPuntos, "7 100.000 200.000 10.000 X \r\nA9 100.000 201.000 10.000 X \r\n");
  gElegidos = {{"", kX, kY, kZ}};
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdNumero), "8");  // after the largest name read as a number
    EXPECT_FALSE(a::IsEnabled(D::kIdMedir));
    // The job's code library, sorted.
    EXPECT_EQ(SendMessage(a::Control(D::kIdCodigo), CB_GETCOUNT, 0, 0), 2);
  });
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 73));
  s.Click(D::kIdReferencia).Do([] { EXPECT_EQ(a::Text(D::kIdEtiquetaReferencia), "Tecleado"); });
  s.SetText(D::kIdNumero, "A9").SetText(D::kIdDistancia, "10").SetText(D::kIdAcimut, "450");
  s.SetText(D::kIdDesnivel, "-1.5").SetText(D::kIdCodigo, "ARQ");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 72));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdNumero), "A10");
    EXPECT_EQ(a::Text(D::kIdAcimut), "0.000");
    EXPECT_EQ(a::Text(D::kIdDistancia), "10");
  });
  Abrir<D>(std::move(s));
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_STREQ(p[2].Nombre, "A9");
  EXPECT_STREQ(p[2].Codigo, "ARQ");
  EXPECT_STREQ(p[2].Atributo, "");
  EXPECT_NEAR(p[2].X, kX + 7.0710678, 0.0005);
  EXPECT_NEAR(p[2].Y, kY + 7.0710678, 0.0005);
  EXPECT_DOUBLE_EQ(p[2].Z, kZ - 1.5);
  EXPECT_EQ(gTitulos, std::vector<std::string>{M(1, 7, 69)});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Each check stops the store with its own message; the fields stay.
TEST_F(PantallasPuntosDesplazados, DistancesRefuseInOrder) {
  using D = CDlgDistanciasPuntos;
  a::Script s;
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 89));
  gElegidos = {{"P1", kX, kY, 0}, {"P2", kX + 0.0005, kY, 0}, {"P2", kX, kY + 50, 0}, {"P3", kX, kY + 50.0004, 0}};
  s.Click(D::kIdP1).Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 90));
  s.Click(D::kIdP2).Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 91));
  s.Click(D::kIdP2).SetText(D::kIdD3, "5").Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 92));
  s.Click(D::kIdP3).Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 94));
  s.SetText(D::kIdD3, "").SetText(D::kIdD1, "-3").Click(D::kIdGrabar).AnswerBox(IDOK);
  s.Do([] { EXPECT_EQ(::GetFocus(), a::Control(D::kIdD1)); });
  // Circles that do not meet.
  s.SetText(D::kIdD1, "3").SetText(D::kIdD2, "4").Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 87));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdD1), "3");
    EXPECT_EQ(a::Text(D::kIdEtiquetaP1), "P1");
  });
  Abrir<D>(std::move(s));
  EXPECT_TRUE(Puntos().empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The side buttons choose the crossing, an obtuse angle at P1 included;
// with a distance to P3 the fit decides, and a tie is refused.
TEST_F(PantallasPuntosDesplazados, DistancesStoreTheChosenCrossing) {
  using D = CDlgDistanciasPuntos;
  gElegidos = {{"P1", kX, kY, 9}, {"P2", kX, kY + 50, 9}, {"P3", kX - 40, kY + 18, 9}, {"P3", kX, kY + 100, 9}};
  a::Script s;
  s.Click(D::kIdP1).Click(D::kIdP2);
  s.SetText(D::kIdNumero, "L").SetText(D::kIdD1, "30").SetText(D::kIdD2, "40");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 88));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdD1), "0.000");
    EXPECT_EQ(a::Text(D::kIdNumero), "L1");
  });
  s.Click(D::kIdDerecha).SetText(D::kIdD1, "30").SetText(D::kIdD2, "40").Click(D::kIdGrabar).AnswerBox(IDOK);
  // k = -0.6: the crossing lies behind P1.
  s.SetText(D::kIdD1, "30").SetText(D::kIdD2, "72.111").Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 88));
  // Left is chosen, but P3 says east.
  s.Click(D::kIdIzquierda).Click(D::kIdP3).SetText(D::kIdD1, "30").SetText(D::kIdD2, "40").SetText(D::kIdD3, "64");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 88));
  s.Do([] { EXPECT_EQ(a::Text(D::kIdD3), ""); });
  s.Click(D::kIdP3).SetText(D::kIdD1, "30").SetText(D::kIdD2, "40").SetText(D::kIdD3, "88");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 86));
  Abrir<D>(std::move(s));
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 4u);
  struct Esperado {
    const char* nombre;
    double x, y;
  } esperados[] = {{"L", -24, 18}, {"L1", 24, 18}, {"L2", 24, -18}, {"L3", 24, 18}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(esperados[i].nombre);
    EXPECT_STREQ(p[i].Nombre, esperados[i].nombre);
    EXPECT_NEAR(p[i].X - kX, esperados[i].x, 0.002);
    EXPECT_NEAR(p[i].Y - kY, esperados[i].y, 0.002);
    EXPECT_EQ(p[i].Z, 0.0);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// +5 continues beyond P2, -5 goes back towards P1; names the file cannot
// hold are refused before anything is stored.
TEST_F(PantallasPuntosDesplazados, PointOnALine) {
  using D = CDlgPuntoEnLinea;
  gElegidos = {{"P1", kX, kY, 600}, {"P2", kX, kY, 601}, {"P2", kX + 30, kY + 40, 610}};
  a::Script s;
  s.Click(D::kIdP1).Click(D::kIdP2).Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 97));
  s.Click(D::kIdP2);
  for (const char* malo : {"", "a\\b", "a:b", "a?b", "a|b"})
    s.SetText(D::kIdNumero, malo).Click(D::kIdGrabar).AnswerBox(IDOK);
  s.SetText(D::kIdNumero, "E 1").SetText(D::kIdDistancia, "5").SetText(D::kIdDesnivel, "0.5");
  s.Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 88));
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdDistancia), "0.000");
    EXPECT_EQ(a::Text(D::kIdDesnivel), "0.5");
  });
  s.SetText(D::kIdDistancia, "-5").Click(D::kIdGrabar).AnswerBox(IDOK, M(1, 7, 88));
  Abrir<D>(std::move(s));
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_STREQ(p[0].Nombre, "E_1");
  EXPECT_STREQ(p[1].Nombre, "E_2");
  EXPECT_NEAR(p[0].X - kX, 33.0, 0.0005);
  EXPECT_NEAR(p[0].Y - kY, 44.0, 0.0005);
  EXPECT_NEAR(p[1].X - kX, 27.0, 0.0005);
  EXPECT_NEAR(p[1].Y - kY, 36.0, 0.0005);
  EXPECT_DOUBLE_EQ(p[1].Z, 610.5);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The chooser holds the rangefinder while open: its "<" fills the distance
// and closing lets it go. Without one the "<" buttons are off.
TEST_F(PantallasPuntosDesplazados, ChooserConnectsTheRangefinder) {
  Carpeta("LD_Prueba");
  plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca, "Prueba");
  gConfiguracion.DistanciometroPuerto = 8;
  for (const bool conectado : {true, false}) {
    SCOPED_TRACE(conectado);
    if (!conectado) gConfiguracion.DistanciometroMarca[0] = '\0';
    a::Script s;
    s.Do([] { EXPECT_EQ(a::Text(CDlgPuntosDesplazados::kIdAcimutDistancia), M(1, 7, 69)); });
    s.Click(CDlgPuntosDesplazados::kIdDistanciasPuntos);
    s.Do([conectado] {
      EXPECT_EQ(a::IsEnabled(CDlgDistanciasPuntos::kIdMedirD2), conectado);
      EXPECT_EQ(a::IsEnabled(CDlgDistanciasPuntos::kIdMedirD3), conectado);
    });
    if (conectado) {
      s.Click(CDlgDistanciasPuntos::kIdMedirD2);
      s.Do([] {
        EXPECT_EQ(a::Text(CDlgDistanciasPuntos::kIdD2), "12.345");
        EXPECT_EQ(a::Text(CDlgDistanciasPuntos::kIdD1), "0.000");
      });
    }
    s.Close();
    s.Click(CDlgPuntosDesplazados::kIdPuntoEnLinea);
    s.Do([conectado] { EXPECT_EQ(a::IsEnabled(CDlgPuntoEnLinea::kIdMedir), conectado); });
    s.Close();
    s.Do([conectado] { EXPECT_EQ(gDistanciometro != nullptr, conectado); });
    s.Close();
    CDlgPuntosDesplazados dlg(nullptr);
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(gDistanciometro, nullptr);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A job without a points file closes the chooser at once; an empty table
// says so and the dialog stays.
TEST_F(PantallasPuntosDesplazados, WithoutPointsTheScreensSaySo) {
  a::Script s;
  s.Click(CDlgPuntoDesplazado::kIdTabla).AnswerBox(IDOK);
  s.Do([] { EXPECT_EQ(a::Text(CDlgPuntoDesplazado::kIdNumero), "1"); });
  Abrir<CDlgPuntoEnLinea>(std::move(s));
  ASSERT_EQ(FijarFicheroProyecto("", kComponentePuntos), 1);
  a::Script c;
  c.AnswerBox(IDOK, M(0, 5, 47));
  CDlgPuntosDesplazados dlg(nullptr);
  a::Run(std::move(c));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
