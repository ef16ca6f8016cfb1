// The cross-section panel headless: where it starts, its strip, what it
// draws, the pick and the edit of the section's points.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "mapview/entidades_lineales.h"
#include "platform/automation/automation.h"
#include "platform/core/paths.h"
#include "platform/testing/screen_layout.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/panels/cross_section_panel.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

// Runs the cross-section panel from scripts over small section files and checks what it shows,
// picks and writes back. The fixture writes the files anew for each test, Ficheros registers them
// with the job, and Correr opens the panel, runs the test's steps while it is open and closes it.
// The current section file is a global, so the fixture empties it before and after each test.
// Edits of points go through a recording grid library that is put in place just for the edit. The
// choice of the nearest point is also tested alone, without a panel.
constexpr const char* kT1 = "\\Msl\\obra\\T1.tra";
constexpr const char* kT2 = "\\Msl\\obra\\T2.tra";
constexpr const char* kT3 = "\\Msl\\obra\\T3.tra";

class PanelTransversales : public SurveyTest {
 protected:
  void SetUp() override {
    SurveyTest::SetUp();
    carpetaBibliotecas_ = plat::LibraryFolder();
    gFicheroTransversalesActual[0] = '\0';
    // Sections at 0, 20 and 40; the one at 40 ends at the axis.
    root_.Write(kT1,
                "0 -5 100 B1\n0 0 100.2 0\n0 5 100 B2\n"
                "20 -6 101 B1\n20 -1 101.1 C1\n20 0 101.2 0\n20 4 101 B2\n"
                "40 -8 102 B1\n40 0 102.3 0\n");
    // Only 20 is shared with the current file; CRLF lines.
    root_.Write(kT2, "10 -3 100 X\r\n10 3 100 X\r\n20 -3 99 X\r\n20 3 99 X\r\n");
    // Only 0.0001 away from 20, so it would read the same with three decimals, yet it has to count
    // as another station.
    root_.Write(kT3, "20.0001 -3 98 Y\n20.0001 3 98 Y\n");
  }
  // The two variables belong to the process and would otherwise still name this test's script and
  // log in the next one. The library folder is restored here too, in case a test ends before
  // Editar does it.
  void TearDown() override {
    ::unsetenv("FIELDORA_GRID_LOG");
    ::unsetenv("FIELDORA_GRID_SCRIPT");
    plat::SetLibraryFolder(carpetaBibliotecas_);
    gFicheroTransversalesActual[0] = '\0';
    SurveyTest::TearDown();
  }
  // Calls add to the job's list, so a second call leaves the earlier files registered. A failed
  // assertion ends this helper but not the test that called it.
  void Ficheros(std::initializer_list<const char*> rutas) {
    for (const char* r : rutas) ASSERT_EQ(FijarFicheroProyecto(r, kComponenteModificados), 1);
  }
  void Rejilla(const std::string& guion) {
    plat::SetLibraryFolder(std::string(FIELDORA_BIN_DIR) + "/grid_recording");
    const std::string s = root_.path() + "/grid.script", l = root_.path() + "/grid.log";
    ::setenv("FIELDORA_GRID_LOG", l.c_str(), 1);
    ::setenv("FIELDORA_GRID_SCRIPT", s.c_str(), 1);
    // The temporary stream closes at the end of this statement, so the whole script is on disk
    // before the grid library reads it.
    std::ofstream(s, std::ios::binary) << guion;
    // The library counts its showings in its log: a new script starts a new log.
    std::remove(l.c_str());
  }
  // The section's points edited through the recording grid library, the
  // screens' own libraries back afterwards.
  void Editar(CPanelTransversales& panel, const std::string& guion) {
    Rejilla(guion);
    panel.EditarPuntos();
    plat::SetLibraryFolder(carpetaBibliotecas_);
  }
  // Opens the panel, lets its set-up run, runs the steps, closes it.
  static int Correr(CPanelTransversales& panel, const std::function<void()>& pasos, bool aceptar = false) {
    a::Script s;
    s.Advance(600).Do(pasos);
    // OK goes to the dialog as its own command, so that DoModal returns IDOK and the picked values
    // can be checked as an opener would get them.
    if (aceptar) s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
    else s.Close();
    // The script is queued first because DoModal returns only once the panel has closed. The steps
    // therefore run inside that call, and what they capture by reference is still alive.
    a::Run(std::move(s));
    const int r = static_cast<int>(panel.DoModal());
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    return r;
  }
  static std::vector<int> Botones(CPanelTransversales& p) {
    std::vector<int> v;
    CBarraBotonesMapa& b = p.m_vista.BarraPrincipal();
    for (int i = 0; i < b.Numero(); ++i) v.push_back(b.Elemento(i).idArriba);
    return v;
  }
  // A missing layer gives -1, which keeps it apart from a layer that exists but holds 0 entities.
  static int Entidades(CPanelTransversales& p, const std::string& capa) {
    CCapaDibujo* c = p.m_vista.Dibujo().Capa(capa.c_str());
    return c ? c->NumeroEntidades() : -1;
  }
  std::string carpetaBibliotecas_;
};

TEST(PuntoElegidoTransversal, PicksTheNearestPointOfTheTappedSide) {
  auto Seccion = [](std::vector<double> o) {
    CVectorBloques<PuntoTransversal> v{128};
    for (double d : o) {
      PuntoTransversal p;
      p.Desplazamiento = d;
      v.Anadir(p);
    }
    return v;
  };
  // Offsets rise from left to right, and the result is an index. A tap at 5.0 is 1 from offset 4
  // and 4 from offset 9, so index 3 is taken. A tap at -0.2 is nearer to the axis (0.2) than to -1
  // (0.8), but the left side leaves the axis out and gives index 1.
  struct Caso {
    const char* nombre;
    std::vector<double> offsets;
    double x;
    int esperado;
  } casos[] = {
      {"right side", {-6, -1, 0, 4, 9}, 5.0, 3},
      {"right side, the axis nearer", {-6, -1, 0, 4, 9}, 1.0, 2},
      {"left side", {-6, -1, 0, 4, 9}, -5.0, 0},
      {"left side never gives the axis", {-6, -1, 0, 4, 9}, -0.2, 1},
      {"x = 0 the axis point", {-6, -1, 0, 4, 9}, 0.0, 2},
      // Without an axis point the middle index would be -1 here, the right
      // side's search would start on the left.
      {"no axis point, right", {-9, -7, -5, 2, 3}, 2.2, 3},
      {"no axis point, left", {-9, -7, -5, 2, 3}, -1.0, 2},
      {"no axis point, x = 0", {-9, -7, -5, 2, 3}, 0.0, 3},
      {"tapped side empty", {-9, -7, -5}, 3.0, -1},
      {"ties: the first", {-2, 2, 4}, 3.0, 1},
  };
  for (const Caso& c : casos) {
    auto v = Seccion(c.offsets);
    // Both bounds are inclusive, hence Numero() - 1 for the last point.
    EXPECT_EQ(PuntoElegidoTransversal(v, 0, v.Numero() - 1, c.x), c.esperado) << c.nombre;
  }
}

TEST_F(PanelTransversales, AStationNoPointHasStartsAtTheFirstSection) {
  Ficheros({kT1});
  // Only an exact station counts: 20.0001 falls back to the first section just as 30 and no
  // request do.
  for (double pedido : {kSinPKPedido, 30.0, 20.0001, 20.0}) {
    CPanelTransversales panel(nullptr);
    panel.m_pkPedido = pedido;
    Correr(panel, [&] {
      EXPECT_EQ(panel.m_pk, pedido == 20.0 ? 20.0 : 0.0) << pedido;
      // In T1 the rows of station 0 are 0 to 2 and those of station 20 are 3 to 6, with the axis
      // points at 1 and 5.
      EXPECT_EQ(panel.m_primero, pedido == 20.0 ? 3 : 0);
      EXPECT_EQ(panel.m_ultimo, pedido == 20.0 ? 6 : 2);
      EXPECT_EQ(panel.m_eje, pedido == 20.0 ? 5 : 1);
    });
  }
  EXPECT_STREQ(gFicheroTransversalesActual, kT1) << "an empty current file becomes the first";
}

TEST_F(PanelTransversales, TheFileSwitchIsThereOnlyWithTwoFilesAndTheFlag) {
  // Button numbers in strip order. In these tests 669 steps back, 667 steps on, 875 changes the
  // file and 477 starts the pick. The two lists differ only by 875.
  const std::vector<int> sinCambio = {460, 465, 462, 464, 471, 669, 667, 477};
  std::vector<int> conCambio = {460, 465, 462, 464, 471, 669, 667, 875, 477};
  {
    Ficheros({kT1});
    CPanelTransversales panel(nullptr);
    Correr(panel, [&] { EXPECT_EQ(Botones(panel), sinCambio); });
  }
  // T1 is still registered, so from here on the job has two files and the flag alone decides.
  Ficheros({kT2});
  for (int flag : {1, 0}) {
    CPanelTransversales panel(nullptr);
    panel.m_cambiarFicheros = flag;
    Correr(panel, [&] { EXPECT_EQ(Botones(panel), flag ? conCambio : sinCambio); });
  }
}

TEST_F(PanelTransversales, DrawsTheSectionTheAxisMarkAndOtherFilesOnlyAtTheSameStation) {
  Ficheros({kT1, kT2, kT3});
  CPanelTransversales panel(nullptr);
  panel.m_pkPedido = 20.0;
  Correr(panel, [&] {
    // Station 20 has four points and so three stretches between neighbours; the two counts follow
    // from that.
    EXPECT_EQ(Entidades(panel, M(0, 9, 118)), 3);
    EXPECT_EQ(Entidades(panel, M(0, 9, 117)), 4);
    EXPECT_EQ(Entidades(panel, "T2.tra"), 1) << "T2 has a section at 20";
    EXPECT_EQ(Entidades(panel, "T3.tra"), -1) << "20.0001 is not this station";
    CCapaDibujo* t2 = panel.m_vista.Dibujo().Capa("T2.tra");
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2->Entidad(0)->Color(), 0x006081u) << "the second file of the list: colour 1";
    // The axis mark: as long as the last offset (4), centred on the mean elevation.
    CCaja c = panel.m_vista.Dibujo().Capa(M(0, 9, 119).c_str())->Entidad(0)->ObtenerCaja();
    // The mean is 404.3 / 4 = 101.075, so the mark runs from 99.075 to 103.075.
    EXPECT_NEAR(c.YMax() - c.YMin(), 4.0, 1e-9);
    EXPECT_NEAR((c.YMax() + c.YMin()) / 2, (101 + 101.1 + 101.2 + 101) / 4, 1e-9);
    std::string e = a::Text(CDlgGraficoBase::kIdEstado, panel.m_hWnd);
    // A search backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    EXPECT_EQ(e.rfind("T1    ", 0), 0u) << e;
    EXPECT_NE(e.find("20.000"), std::string::npos) << e;
    EXPECT_NE(e.find("101.200"), std::string::npos) << e;
    EXPECT_NE(e.find("-6.000"), std::string::npos) << e;
    // Next section: 40, which ends at the axis: the mark takes the first offset.
    panel.m_vista.PulsarBoton(667);
    EXPECT_EQ(panel.m_pk, 40.0);
    // The box is read again because the step has redrawn the section.
    c = panel.m_vista.Dibujo().Capa(M(0, 9, 119).c_str())->Entidad(0)->ObtenerCaja();
    // The offsets at 40 are -8 and 0. The last one would give a mark of no length, so the 8 of the
    // first is used.
    EXPECT_NEAR(c.YMax() - c.YMin(), 8.0, 1e-9);
    EXPECT_EQ(Entidades(panel, "T2.tra"), -1);
    // Past the last section: the section service's error, nothing changes.
    a::QueueMessageBoxAnswer(IDOK);
    // The message box opens inside this call, so its answer has to be queued beforehand.
    panel.m_vista.PulsarBoton(667);
    EXPECT_EQ(panel.m_pk, 40.0);
    EXPECT_EQ(Cajas().size(), 1u);
    panel.m_vista.PulsarBoton(669);
    EXPECT_EQ(panel.m_pk, 20.0);
  });
}

TEST_F(PanelTransversales, ThePickGivesStationOffsetAndCodeAndNothingBeforeATap) {
  Ficheros({kT1});
  {
    CPanelTransversales panel(nullptr);
    panel.m_pkPedido = 20.0;
    EXPECT_EQ(Correr(panel, [&] { panel.ElegirPunto(); }, true), IDOK);
    EXPECT_STREQ(panel.m_codigo, "");
    EXPECT_STREQ(panel.m_pkElegido, "") << "an empty station: the openers stake nothing";
    EXPECT_STREQ(panel.m_desplazamientoElegido, "");
  }
  CPanelTransversales panel(nullptr);
  panel.m_pkPedido = 20.0;
  EXPECT_EQ(Correr(
                panel,
                [&] {
                  // The owner's pick mode, then a tap on the map at about offset -1.
                  panel.m_vista.PulsarBoton(477);
                  // PuntoPropietario takes screen coordinates, so the ground point is converted
                  // first. At -1.2 the point at -1 is 0.2 away and the one at -6 is 4.8 away, so
                  // C1 is chosen, and the panel hands back its own offset, -1.000, not the tapped
                  // one.
                  CPunto3D pantalla, terreno(-1.2, 101.0, 0);
                  panel.m_vista.TerrenoAPantalla(pantalla, terreno);
                  panel.m_vista.PuntoPropietario(pantalla);
                  InfoEntidad info;
                  EXPECT_EQ(panel.m_vista.ObtenerInfoEntidad(info), 1);
                  EXPECT_NE(std::string(info.titulo).find("C1"), std::string::npos) << info.titulo;
                },
                true),
            IDOK);
  EXPECT_STREQ(panel.m_codigo, "C1");
  EXPECT_STREQ(panel.m_pkElegido, "20.000");
  EXPECT_STREQ(panel.m_desplazamientoElegido, "-1.000");
}

TEST_F(PanelTransversales, GoToAStationChecksTheTextAndTheStation) {
  Ficheros({kT1});
  CPanelTransversales panel(nullptr);
  // Written as a script instead of through Correr because the prompt and the boxes are modal: each
  // has to be answered by a later step.
  a::Script s;
  s.Advance(600).ClickAt(38, 10).ChoosePopup(M(1, 9, 10));
  s.SetText(1664, "abc");
  Aceptar(s);
  s.AnswerBox(IDOK);
  s.Do([&] { EXPECT_EQ(a::Text(1664), "abc") << "the prompt stays with the text"; });
  // The refused text left the prompt open, so the new one goes into the same field. 30 is a number
  // without a section: the panel stays at 0, and the menu is opened again for 40.
  s.SetText(1664, "30");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 7, 147));
  s.Do([&] { EXPECT_EQ(panel.m_pk, 0.0); });
  s.ClickAt(38, 10).ChoosePopup(M(1, 9, 10)).SetText(1664, "40");
  Aceptar(s);
  s.Do([&] { EXPECT_EQ(panel.m_pk, 40.0); });
  s.Close();
  a::Run(std::move(s));
  panel.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PanelTransversales, TheNextFileKeepsTheStationWhereItCan) {
  Ficheros({kT1, kT2});
  CPanelTransversales panel(nullptr);
  panel.m_pkPedido = 40.0;
  Correr(panel, [&] {
    panel.m_vista.PulsarBoton(875);
    EXPECT_STREQ(gFicheroTransversalesActual, kT2);
    EXPECT_EQ(panel.m_pk, 10.0) << "T2 has no 40";
    // Steps from 10 to 20 in T2. T1 has 20 as well, so the next switch, which comes round to the
    // first file, keeps the station.
    panel.m_vista.PulsarBoton(667);
    panel.m_vista.PulsarBoton(875);
    EXPECT_STREQ(gFicheroTransversalesActual, kT1);
    EXPECT_EQ(panel.m_pk, 20.0);
    EXPECT_EQ(Entidades(panel, "T2.tra"), 1);
  });
}

TEST_F(PanelTransversales, AnAcceptedEditIsWrittenSortedWithItsIndexAndCancelLeavesTheFile) {
  Ficheros({kT1});
  const std::string antes = root_.Read(kT1);
  // The third script types the value that is already there, which must count as no change.
  for (const char* guion : {"cancelar\n", "aceptar\n", "editar 0 1 -6.000\naceptar\n"}) {
    CPanelTransversales panel(nullptr);
    panel.m_pkPedido = 20.0;
    Correr(panel, [&] { Editar(panel, guion); });
    // T1 is written by hand without padding, while the panel writes padded columns, so even a
    // rewrite with equal values would show here.
    EXPECT_EQ(root_.Read(kT1), antes) << guion << ": nothing changed, nothing written";
  }
  // The first point of 20 moved right of the axis, a row added at 30.
  CPanelTransversales panel(nullptr);
  panel.m_pkPedido = 20.0;
  Correr(panel, [&] {
    // "editar" takes row, column and value, with station, offset, elevation and code as columns 0
    // to 3. The four points of station 20 are rows 0 to 3, so the inserted row is 4.
    Editar(panel, "editar 0 1 7\ninsertar\neditar 4 0 30\neditar 4 1 1\neditar 4 2 105\neditar 4 3 N\naceptar\n");
    EXPECT_EQ(panel.m_pk, 20.0);
    // Station 20 still has four points, now at -1, 0, 4 and 7; the added row belongs to station
    // 30. The moved point has gone from first to last.
    EXPECT_EQ(panel.m_ultimo - panel.m_primero, 3);
    EXPECT_EQ(panel.m_puntos.Elemento(panel.m_ultimo).Desplazamiento, 7.0);
  });
  // The other stations are kept and written in the same columns, and 30 takes its place between 20
  // and 40.
  EXPECT_EQ(root_.Read(kT1),
            "   0.000   -5.000  100.000 B1\n   0.000    0.000  100.200 0\n   0.000    5.000  100.000 B2\n"
            "  20.000   -1.000  101.100 C1\n  20.000    0.000  101.200 0\n  20.000    4.000  101.000 B2\n"
            "  20.000    7.000  101.000 B1\n  30.000    1.000  105.000 N\n"
            "  40.000   -8.000  102.000 B1\n  40.000    0.000  102.300 0\n");
  // A separate reader loads the index and finds station 30 with it, a station that an index from
  // before the edit could not hold.
  CTransversales t;
  ASSERT_EQ(t.LeerIndice(kT1), 1);
  CVectorBloques<PuntoTransversal> s{128};
  ASSERT_EQ(t.LeerTransversal(s, kT1, 30.0), 1);
  EXPECT_STREQ(s.Elemento(0).Codigo, "N");
}

TEST_F(PanelTransversales, TheArrowKeysStepAndZoomInThePanMode) {
  Ficheros({kT1});
  CPanelTransversales panel(nullptr);
  double escala = 0.0;
  a::Script s;
  s.Advance(600).PressKey(VK_RIGHT).Do([&] { EXPECT_EQ(panel.m_pk, 20.0); });
  // The scale is taken after the last step, so that the comparison for the up key sees only the
  // zoom.
  s.PressKey(VK_LEFT).Do([&] {
    EXPECT_EQ(panel.m_pk, 0.0);
    escala = panel.m_vista.ObtenerEscala();
  });
  s.PressKey(VK_UP).Do([&] { EXPECT_GT(panel.m_vista.ObtenerEscala(), escala); });
  // In the pick mode the keys are the dialog's.
  s.Do([&] { panel.m_vista.PulsarBoton(477); }).PressKey(VK_RIGHT).Do([&] { EXPECT_EQ(panel.m_pk, 0.0); });
  s.Close();
  a::Run(std::move(s));
  panel.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PanelTransversales, WithoutSectionsThePanelClosesAtOnce) {
  // The case without files comes first, since a registered file stays for the next round. An empty
  // file has to end the same way as none.
  for (bool conFichero : {false, true}) {
    if (conFichero) {
      root_.Write(kT3, "");
      Ficheros({kT3});
    }
    CPanelTransversales panel(nullptr);
    // No script is queued: the panel has to close by itself, as nothing here would close it.
    EXPECT_EQ(panel.DoModal(), IDCANCEL);
  }
}

TEST_F(PanelTransversales, ScreensInBothLanguagesAndOrientations) {
  // Two files bring the file switch into the strip, so the layout is checked with its longest row
  // of buttons.
  Ficheros({kT1, kT2});
  for (const char* idioma : {"es", "en"})
    for (auto [ancho, alto] : {std::pair{240, 320}, std::pair{320, 240}}) {
      // Language and screen size are set before the panel is created, so that it opens with them.
      Pantalla(idioma, ancho, alto);
      CPanelTransversales panel(nullptr);
      panel.m_pkPedido = 20.0;
      a::Script s;
      // The width and height are copied under their own names because structured bindings cannot
      // be captured directly before C++20.
      s.Advance(600).Do([&, ancho = ancho, alto = alto] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), ancho, alto), std::vector<std::string>{});
      });
      s.Capture(Png(std::string("screen-cross-section-panel-") + idioma + "-" +
                    (ancho > alto ? "landscape" : "portrait")));
      s.Close();
      a::Run(std::move(s));
      panel.DoModal();
      EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    }
}

}  // namespace
