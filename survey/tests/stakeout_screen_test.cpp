// The line-intersection stake-out end to end: a rover walks to where the
// lines cross, the screen guides it, sounds, stores and closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/popup_layout.h"
#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "survey/stakeout/line_intersection_mode.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

// Drives the line-intersection dialog with scripted input while the fixture's rover moves on the
// virtual clock. A test sets the lines with Iniciar, starts the walk, hands a script to Run and
// then calls DoModal, which blocks until the script closes the window; checks on the live screen
// therefore sit inside Do steps. Files, sounds and shared values are examined once the dialog has
// closed. The neighbour-station test calls its dialog directly and needs no walk or script.
class ReplanteoInterseccion : public StakeoutTest {
 protected:
  // Lines through the end point, east-west and north-south.
  int Iniciar(CDlgReplanteoModoInterseccion& dlg, double z = 651.0) {
    // The lines reach 10 m to either side of the end point, so they cross at their midpoints. With
    // the four ends at z, the height at the crossing is z too.
    const CPunto3D& f = fin_;
    return dlg.Iniciar({f.x - 10, f.y, z}, {f.x + 10, f.y, z}, {f.x, f.y - 10, z}, {f.x, f.y + 10, z});
  }
  static std::string Estado(CDlgGraficoBase& dlg) { return a::Text(CDlgGraficoBase::kIdEstado, dlg.m_hWnd); }
};

TEST_F(ReplanteoInterseccion, GuidesTheWalkingRoverToTheCrossingAndStoresIt) {
  gConfiguracion.RepInterLModGrCer = 4096;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg), 1);
  EXPECT_NEAR(dlg.m_objetivo.x, fin_.x, 1e-9);
  // 0.002 minutes of latitude is about 3.7 m. The distances expected below depend on a walk of
  // that length.
  const double d0 = inicio_.Distancia(fin_);
  ASSERT_GT(d0, 3.0);
  Caminar(10000);
  a::Script s;
  s.Advance(1100).Advance(500).Do([&] {
    // 3.7 m in 10000 ms is 0.37 m a second, so a distance of 3.3 belongs to a position about one
    // second into the walk.
    const std::string e = Estado(dlg);
    EXPECT_EQ(e.rfind(M(1, 4, 54) + "  D 3.3", 0), 0u) << e;
    // Grid north is not the meridian the rover walks: a few centimetres right.
    EXPECT_NE(e.find(M(1, 4, 47) + " 0.0"), std::string::npos) << e;
    EXPECT_NE(e.find(M(1, 4, 48)), std::string::npos) << e;  // forward
    EXPECT_NE(e.find(M(1, 4, 60)), std::string::npos) << e;  // fill: the design is 1 m up
    EXPECT_EQ(Oidos("stakeout.wav"), 0);
  });
  s.Advance(10000).Do([&] {
    const std::string e = Estado(dlg);
    EXPECT_NE(e.find(M(1, 4, 44)), std::string::npos) << e;
    EXPECT_NE(e.find(M(1, 4, 43)), std::string::npos) << e;
    // On target from about 10 s on: once, then at most every 2 s.
    EXPECT_GE(Oidos("stakeout.wav"), 1);
  });
  s.Advance(4000).Do([&] {
    EXPECT_GE(Oidos("stakeout.wav"), 2);
    EXPECT_LE(Oidos("stakeout.wav"), 3);
    // Button 473 stores the point while the rover stands on the target.
    dlg.m_vista.PulsarBoton(473);
  });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // If the dialog closed early, the remaining Do steps would not run and their checks would go
  // unnoticed; no steps left shows that they ran.
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});

  const std::string resultados = Leer(kResultados);
  char esperado[400];
  // The record holds the design coordinates of the crossing, to three decimals, with the design
  // height 651.000 although the rover's fixes are at 650.
  std::snprintf(esperado, sizeof esperado, "\t%s %s\t%0.3lf\t%0.3lf\t651.000\t", M(1, 3, 147).c_str(), "_012_",
                fin_.x, fin_.y);
  EXPECT_NE(resultados.find(std::string("\t-") + esperado), std::string::npos) << resultados;
  // One press of the button writes one line.
  EXPECT_EQ(std::count(resultados.begin(), resultados.end(), '\n'), 1) << resultados;
  EXPECT_NE(Leer(gFicheroGPS).find("_012_"), std::string::npos);
  // Storing also makes this the last staked point, which reference mode 64 works from.
  EXPECT_NEAR(gUltimoPuntoReplanteado.x, fin_.x, 0.02);
  EXPECT_EQ(Oidos("warning.wav"), 1);
}

TEST_F(ReplanteoInterseccion, ParallelLinesAreRefused) {
  CDlgReplanteoModoInterseccion dlg(nullptr);
  // Queued first, because Iniciar raises the box before it returns.
  a::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(dlg.Iniciar({0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {10, 5, 0}), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 3, 146)});
}

TEST_F(ReplanteoInterseccion, TheTitleMenuHoldsTheCommonEntriesAndTheSurveyScreenWaitsForItsHook) {
  gConfiguracion.RepInterLModGrCer = 4;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg), 1);
  Caminar(5000);
  a::Script s;
  s.Advance(1200).ClickAt(38, 10);
  // The step is of the Popup kind because it has to read the entries while the menu is open. The
  // menu must also fit a screen of 240 by 320.
  s.Do(
      [] {
        EXPECT_EQ(a::PopupEntries(), (std::vector<std::string>{M(0, 9, 5), " " + M(1, 2, 34), M(0, 9, 8), M(0, 9, 9),
                                                               M(0, 9, 7)}));
        EXPECT_EQ(plat::testing::PopupMenuFaults(240, 320), std::vector<std::string>{});
      },
      a::Script::Kind::Popup);
  // Without the survey screen's hook the entry opens nothing and the
  // stake-out goes on.
  s.ChoosePopup(M(0, 9, 7)).Do([&] { EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd); });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoInterseccion, TheNearViewToggleIsSavedAndTheStoreKeyStores) {
  gConfiguracion.RepInterLModGrCer = 4096;
  // The same key code is pressed by the script below, so that press counts as the store key.
  gConfiguracion.TeclaRapida = 0x70;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg), 1);
  // A walk of 100 ms has the rover standing on the target well before the first check.
  Caminar(100);
  a::Script s;
  s.Advance(1200).Advance(600).Do([&] {
    EXPECT_EQ(dlg.m_modoGrafico, 4096);
    // The toggle turns 4096 into 4, and the change has to reach three places: the saved setting,
    // the open dialog and the shared working mode.
    dlg.m_vista.PulsarBoton(515);
    EXPECT_EQ(gConfiguracion.RepInterLModGrCer, 4);
    EXPECT_EQ(dlg.m_modoGrafico, 4);
    EXPECT_EQ(gModoTrabajoReplanteo.cercano, 4);
  });
  s.Advance(1000).PressKey(0x70).Advance(600).Do([&] {
    EXPECT_NE(Leer(kResultados).find("_012_"), std::string::npos);
  });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoInterseccion, TheStatusTellsWhyThereIsNoGuidance) {
  gConfiguracion.RepInterLModGrCer = 4;
  struct Caso {
    const char* nombre;
    double lejos;
    double hpMaximo;
    bool conPosicion;
    std::string estado;
  } casos[] = {
      {"no position", 0, 0.02, false, "(" + M(1, 4, 54) + ")\n" + M(1, 3, 110)},
      {"target beyond 10 km", 10500, 0.02, true, "10000"},
      {"precision not met", 0, 0.001, true, "(" + M(1, 4, 54) + ")\n" + M(1, 5, 123).substr(0, 10)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The precision case differs from normal running in this limit alone: the fixes are good
    // enough for 0.02 but not for 0.001.
    gHpMaximo = c.hpMaximo;
    CDlgReplanteoModoInterseccion dlg(nullptr);
    // Moving the centre 10500 m east takes both lines along and puts the crossing past the 10000 m
    // limit.
    const CPunto3D f(fin_.x + c.lejos, fin_.y, 651);
    ASSERT_EQ(dlg.Iniciar({f.x - 10, f.y, 651}, {f.x + 10, f.y, 651}, {f.x, f.y - 10, 651}, {f.x, f.y + 10, 651}), 1);
    // SetUp has already fed fixes to find the grid points, so the case without a position has to
    // clear them.
    if (c.conPosicion) Caminar(100);
    else Objeto()->ReiniciarDatos();
    a::Script s;
    s.Advance(1200).Do([&] {
      const std::string e = Estado(dlg);
      EXPECT_NE(e.find(c.estado), std::string::npos) << e;
      // For a target too far away the whole status is the limit message, so equality is checked
      // and not just the figure.
      if (c.lejos > 0) {
        char t[128];
        FormatearMensaje(t, sizeof t, M(1, 3, 107).c_str(), {10000});
        EXPECT_EQ(e, t);
      }
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    // Stops this case's walk. Caminar overwrites the timer's handle, so without this the old timer
    // would go on feeding fixes beside the new one.
    Parar();
  }
  // The limit is a global, so it is put back for the tests that follow.
  gHpMaximo = 0.02;
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoInterseccion, NeighbourStationsInListOrder) {
  CDlgReplanteo dlg(nullptr);
  // Direction 1 takes the next entry and 0 the one before, by place in the list and not by value:
  // in 40, 20, 0 the next after 20 is 0. Stations 0.0005 apart count as the same, so 0.0005
  // matches 0 and has nothing before it, and 20.0005 is skipped on the way from 20 to 40.
  struct Caso {
    std::vector<double> lista;
    double desde;
    int direccion, hay;
    double esperada;
  } casos[] = {
      {{0, 20, 40}, 20, 1, 1, 40},     {{0, 20, 40}, 20, 0, 1, 0},      {{0, 20, 40}, 40, 1, 0, 0},
      {{0, 20, 40}, 0.0005, 0, 0, 0},  {{0, 20, 20.0005, 40}, 20, 1, 1, 40},
      {{40, 20, 0}, 20, 1, 1, 0},  // a list that runs down
      {{}, 5, 1, 0, 0},
  };
  for (const Caso& c : casos) {
    dlg.m_listaPK.Vaciar();
    for (double v : c.lista) dlg.m_listaPK.Anadir(v);
    // -7 is in none of the lists, so finding it unchanged shows that a search without a result
    // leaves the output alone.
    double pk = -7;
    EXPECT_EQ(dlg.PKVecino(pk, c.desde, c.direccion), c.hay) << c.desde << " " << c.direccion;
    EXPECT_EQ(pk, c.hay ? c.esperada : -7) << c.desde << " " << c.direccion;
  }
}

}  // namespace
