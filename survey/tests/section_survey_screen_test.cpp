// The cross-section survey end to end: the set-up over a job with an
// alignment along the rover's meridian, a section file and a code library,
// then the survey screen guiding the walking test receiver, storing and
// stepping through the stations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "platform/automation/automation.h"
#include "platform/core/paths.h"
#include "platform/testing/popup_layout.h"
#include "platform/testing/screen_layout.h"
#include "project/code_library.h"
#include "road/transversales.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/road_recording/section_survey_screen.h"
#include "survey/road_recording/section_survey_setup.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgPerfilTransversal;

constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
constexpr const char* kSecciones = "\\Msl\\obra\\Modificados\\tramo1.tra";
constexpr const char* kCodigos = "\\Msl\\obra\\obra.bdc";

class PerfilTransversal : public StakeoutTest {
 protected:
  void SetUp() override {
    StakeoutTest::SetUp();
    valores_ = gValoresPerfilTransversal;
    gValoresPerfilTransversal = ValoresPerfilTransversal();
    std::snprintf(actual_, sizeof actual_, "%s", gFicheroTransversalesActual);
    gFicheroTransversalesActual[0] = '\0';
    // Northwards from 100 m south of the rover's start: the start is
    // station 100, the walk ends 3.7 m on.
    char eje[200];
    std::snprintf(eje, sizeof eje, "0.000 %0.3lf %0.3lf 0 0 0\r\n400.000 %0.3lf %0.3lf 0 0 0\r\n", inicio_.x,
                  inicio_.y - 100.0, inicio_.x, inicio_.y + 300.0);
    root_.Write(kEje, eje);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
    root_.Write(kSecciones, " 110.000   -4.000  649.000 B\r\n 110.000    0.000  649.500 E\r\n");
    ASSERT_EQ(FijarFicheroProyecto(kSecciones, kComponenteModificados), 1);
    Biblioteca(true);
  }
  void TearDown() override {
    std::snprintf(gFicheroTransversalesActual, sizeof gFicheroTransversalesActual, "%s", actual_);
    gValoresPerfilTransversal = valores_;
    StakeoutTest::TearDown();
  }
  void Biblioteca(bool conTransversal) {
    ListaCodigos codigos;
    for (const char* nombre : {"MURO", conTransversal ? "tpt" : "ARQ"}) {
      RegistroCodigo c;
      std::snprintf(c.Nombre, sizeof c.Nombre, "%s", nombre);
      c.Tipo = kCodigoLinea;
      codigos.Anadir(c);
    }
    ASSERT_EQ(GrabarFicheroCodigos(2, codigos, kCodigos), 1);
  }
  // The set-up as the menu opens it: 1 when it showed.
  static int Abrir(a::Script s) {
    D dlg(nullptr);
    if (dlg.PrepararDatos() != 1) return 0;
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::StepsLeft(), 0u);
    return 1;
  }
  static void Estaciones(a::Script& s, const char* primero, const char* ultimo, const char* intervalo) {
    s.SetText(D::kIdPKInicial, primero).SetText(D::kIdPKFinal, ultimo).SetText(D::kIdIntervalo, intervalo);
  }
  // The set-up worker, the drawing loader's worker and its box's timer each
  // take a turn of the clock; a few turns see the screen ready.
  static void Preparada(a::Script& s) {
    for (int i = 0; i < 6; ++i) s.Advance(500);
  }
  static std::string Estado() { return a::Text(CDlgGraficoBase::kIdEstado); }
  static std::string F(const std::string& formato, double v) {
    char t[300];
    std::snprintf(t, sizeof t, formato.c_str(), v);
    return t;
  }
  std::vector<std::vector<double>> Seccion(double pk) {
    CTransversales t;
    std::vector<std::vector<double>> r;
    if (t.LeerFichero(kSecciones) < 0) return r;
    for (int i = 0; i < t.Puntos().Numero(); ++i) {
      const PuntoTransversal& p = t.Puntos()[i];
      if (std::fabs(p.PK - pk) < 0.001) r.push_back({p.PK, std::round(p.Desplazamiento * 100) / 100, p.Cota});
    }
    return r;
  }

  ValoresPerfilTransversal valores_;
  char actual_[kLongitudRutaProyecto] = {};
};

// The set-up fills its fields from the job and the values of the run; OK
// builds the stations and refuses a library without the reserved code.
TEST_F(PerfilTransversal, SetUpBuildsTheStationsAndNeedsTheReservedCode) {
  Biblioteca(false);
  struct Caso {
    const char* nombre;
    const char *primero, *ultimo, *intervalo;
    std::vector<double> estaciones;
  } casos[] = {
      {"every interval", "100", "120", "10", {100, 110, 120}},
      {"interval 0 gives the ends", "100", "120", "0", {100, 120}},
      {"a last station just past the end is the end", "390", "400.001", "5", {390, 395, 400}},
  };
  // Each opening shows the interval of the OK before.
  std::string intervalo = "10.0";
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    D dlg(nullptr);
    ASSERT_EQ(dlg.PrepararDatos(), 1);
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdPKInicial), "0.00000000");
      EXPECT_EQ(a::Text(D::kIdPKFinal), "400.00000000");
      EXPECT_EQ(a::Text(D::kIdIntervalo), intervalo);
      EXPECT_EQ(a::Text(D::kIdTolerancia), "0.500");
      char eje[200];
      std::snprintf(eje, sizeof eje, M(1, 8, 103).c_str(), "obra");
      EXPECT_EQ(a::Text(D::kIdNombreEje), eje);
    });
    Estaciones(s, c.primero, c.ultimo, c.intervalo);
    Aceptar(s);
    s.AnswerBox(IDOK, M(0, 10, 71));
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    std::vector<double> pk;
    for (int i = 0; i < dlg.Lista().Numero(); ++i) pk.push_back(dlg.Lista()[i].PK);
    EXPECT_EQ(pk, c.estaciones);
    ASSERT_FALSE(pk.empty());
    EXPECT_EQ(dlg.Lista()[0].Izquierda, -20.0);
    EXPECT_EQ(dlg.Lista()[0].Derecha, 20.0);
    intervalo = F("%0.1lf", std::atof(c.intervalo));
  }
  EXPECT_STREQ(gFicheroTransversalesActual, kSecciones);
  EXPECT_EQ(gValoresPerfilTransversal.intervalo, 5.0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Past the end by more than the thousandth the field is refused and keeps
// the focus; nothing is built.
TEST_F(PerfilTransversal, SetUpRefusesAStationBeyondTheEnd) {
  a::Script s;
  Estaciones(s, "100", "400.002", "10");
  Aceptar(s);
  s.AnswerBox(IDOK);
  s.Do([] { EXPECT_EQ(::GetFocus(), a::Control(D::kIdPKFinal)); });
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), 1);
  EXPECT_EQ(gValoresPerfilTransversal.intervalo, 10.0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Cancel normalises the section file (its codes renumbered from the axis
// out); a job without section files asks to create one and, refused,
// shows nothing.
TEST_F(PerfilTransversal, CancelNormalisesTheSectionFileAndAJobWithoutOneAsks) {
  root_.Write(kSecciones, " 110.000   -6.000  649.000 A\r\n 110.000   -4.000  649.000 A\r\n 110.000    0.000  649.500 E\r\n");
  a::Script s;
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), 1);
  CTransversales t;
  ASSERT_GT(t.LeerFichero(kSecciones), 0);
  ASSERT_EQ(t.Puntos().Numero(), 3);
  EXPECT_STREQ(t.Puntos()[0].Codigo, "2");
  EXPECT_STREQ(t.Puntos()[1].Codigo, "1");
  EXPECT_STREQ(t.Puntos()[2].Codigo, "0");

  ASSERT_EQ(QuitarFicheroProyecto(kSecciones, kComponenteModificados), 1);
  gFicheroTransversalesActual[0] = '\0';
  a::QueueMessageBoxAnswer(IDNO);
  D dlg(nullptr);
  EXPECT_EQ(dlg.PrepararDatos(), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 8, 101)});
}

// The rover starts on the section line of station 100: on the line, a
// store in tolerance goes to the section, the points file and the
// observation file; walked 3.7 m on it is told to go back, and a store
// there asks first (No stores nothing). The right arrow moves to 105 and
// the section left is written back.
TEST_F(PerfilTransversal, SurveyGuidesStoresAndStepsThroughTheStations) {
  gConfiguracion.TeclaRapida = 0x70;
  Caminar(60000);
  a::Script s;
  Estaciones(s, "100", "110", "5");
  Aceptar(s);
  Preparada(s);
  s.Do([&] {
    const std::string e = Estado();
    EXPECT_EQ(e.rfind(M(1, 1, 76) + " 100.000\n", 0), 0u) << e;
    EXPECT_NE(e.find(M(1, 8, 78).substr(0, 8)), std::string::npos) << e;
  });
  s.PressKey(0x70).Advance(600).Do([&] {
    const std::vector<RegistroPunto> p = Puntos();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_STREQ(p[0].Nombre, "1");
    EXPECT_EQ(std::string(p[0].Codigo), "TPT I,tramo1," + M(0, 10, 40) + " 100");
    EXPECT_NE(Leer(gFicheroGPS).find("_002_"), std::string::npos);
  });
  s.Advance(60000).Do([&] {
    const std::string e = Estado();
    EXPECT_NE(e.find(M(1, 8, 80).substr(0, 4)), std::string::npos) << e;
    EXPECT_NE(e.find(M(1, 8, 83)), std::string::npos) << e;
  });
  s.PressKey(0x70).AnswerBox(IDNO, M(1, 8, 92) + "\n" + M(1, 8, 94)).Advance(600).Do([&] {
    EXPECT_EQ(Puntos().size(), 1u);
    EXPECT_TRUE(Seccion(100).empty());  // not written until the station changes
  });
  s.PressKey(VK_RIGHT);
  Preparada(s);
  s.Do([&] {
    EXPECT_EQ(Estado().rfind(M(1, 1, 76) + " 105.000\n", 0), 0u) << Estado();
    const auto seccion = Seccion(100);
    ASSERT_EQ(seccion.size(), 1u);
    EXPECT_NEAR(seccion[0][2], 650.0, 0.01);
    EXPECT_NEAR(seccion[0][1], 0.0, 0.1);
  });
  Aceptar(s);
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), 1);
  // The other station's section is as it was.
  EXPECT_EQ(Seccion(110), (std::vector<std::vector<double>>{{110, -4, 649}, {110, 0, 649.5}}));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A code asked at each point: a blank in it is refused and nothing stored.
TEST_F(PerfilTransversal, AnAskedCodeWithABlankIsRefused) {
  gConfiguracion.TeclaRapida = 0x70;
  Caminar(60000);
  a::Script s;
  s.Click(D::kIdPedirCodigo);
  Estaciones(s, "100", "110", "5");
  Aceptar(s);
  Preparada(s);
  s.PressKey(0x70);
  s.SetText(CDlgAlturaAntena::kIdValor, "BORDE 2");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 8, 114)).Advance(600).Do([&] { EXPECT_TRUE(Puntos().empty()); });
  s.PressKey(0x70).SetText(CDlgAlturaAntena::kIdValor, "BORDE");
  Aceptar(s);
  s.Advance(600).Do([&] {
    const std::vector<RegistroPunto> p = Puntos();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(std::string(p[0].Codigo), "TPT I,tramo1," + M(0, 10, 40) + " 100,BORDE");
  });
  Aceptar(s);
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The title menu: going to a typed station, and editing a section that
// has no points yet, which says so.
TEST_F(PerfilTransversal, TheTitleMenuGoesToATypedStation) {
  Caminar(60000);
  a::Script s;
  Estaciones(s, "100", "120", "5");
  Aceptar(s);
  Preparada(s);
  s.ClickAt(38, 10);
  s.Do(
      [] {
        EXPECT_EQ(a::PopupEntries(), (std::vector<std::string>{M(1, 9, 10), " " + M(0, 1, 20), M(0, 9, 5), M(0, 9, 8),
                                                               M(0, 9, 9)}));
        EXPECT_EQ(plat::testing::PopupMenuFaults(240, 320), std::vector<std::string>{});
      },
      a::Script::Kind::Popup);
  s.ChoosePopup(M(1, 9, 10));
  s.Do([] {
    EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdEtiqueta), M(0, 3, 109));
    EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdValor), "100.000");
  });
  s.SetText(CDlgAlturaAntena::kIdValor, "117.5");
  Aceptar(s);
  Preparada(s);
  s.Do([] { EXPECT_EQ(Estado().rfind(M(1, 1, 76) + " 115.000\n", 0), 0u) << Estado(); });
  s.ClickAt(38, 10).ChoosePopup(" " + M(0, 1, 20)).AnswerBox(IDOK, M(1, 8, 99));
  Aceptar(s);
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Deleting the section's only point in the table, and the same point in
// the points table that follows, removes that station's section from the
// file; the next station's section is not touched.
TEST_F(PerfilTransversal, DeletingEveryPointOfASectionRemovesIt) {
  // The recording grid library for the two tables only: the receiver's
  // library and the templates are found in the usual folder.
  const std::string bibliotecas = plat::LibraryFolder();
  const std::string guion = root_.path() + "/grid.script";
  std::ofstream(guion, std::ios::binary) << "borrar 0\naceptar\n---\nborrar 0\naceptar\n";
  ::setenv("FIELDORA_GRID_SCRIPT", guion.c_str(), 1);
  gConfiguracion.TeclaRapida = 0x70;
  Caminar(60000);
  a::Script s;
  Estaciones(s, "100", "110", "5");
  Aceptar(s);
  Preparada(s);
  s.PressKey(0x70).Advance(500).PressKey(VK_RIGHT);
  Preparada(s);
  s.PressKey(VK_LEFT);
  Preparada(s);
  s.Do([&] {
    EXPECT_EQ(Seccion(100).size(), 1u);
    EXPECT_EQ(Puntos().size(), 1u);
    plat::SetLibraryFolder(std::string(FIELDORA_BIN_DIR) + "/grid_recording");
  });
  s.ClickAt(38, 10).ChoosePopup(" " + M(0, 1, 20));
  Preparada(s);
  s.Do([&] {
    plat::SetLibraryFolder(bibliotecas);
    EXPECT_TRUE(Seccion(100).empty());
    EXPECT_TRUE(Puntos().empty());
  });
  Aceptar(s);
  s.Close();
  EXPECT_EQ(Abrir(std::move(s)), 1);
  ::unsetenv("FIELDORA_GRID_SCRIPT");
  plat::SetLibraryFolder(bibliotecas);
  EXPECT_EQ(Seccion(110), (std::vector<std::vector<double>>{{110, -4, 649}, {110, 0, 649.5}}));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PerfilTransversal, FitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string forma = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(forma);
    Pantalla(c.idioma, c.ancho, c.alto);
    // One walk at a time: each walk's steps chain on the clock.
    Parar();
    Caminar(60000);
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-section-survey-setup-" + forma));
    Estaciones(s, "100", "110", "5");
    Aceptar(s);
    Preparada(s);
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-section-survey-" + forma));
    Aceptar(s);
    s.Close();
    EXPECT_EQ(Abrir(std::move(s)), 1);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
