// The live-position panel over the test receiver: its texts along and off
// the alignment against the grade line or the surface, its stores and the
// record file, and what it does without a receiver or road data.
#include "survey/panels/position_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gnss/working_values.h"
#include "platform/automation/automation.h"
#include "platform/testing/popup_layout.h"
#include "platform/testing/screen_layout.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "road/tests/surface_file.h"
#include "shell/message_catalogue.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

// Each test writes just the road files it needs, so the panel can be met with any mix of
// alignment, grade line and surface. These files have to be registered before the panel opens,
// because it loads them then.
class PanelPosicionTest : public StakeoutTest {
 protected:
  void SetUp() override {
    StakeoutTest::SetUp();
    // The rover stands at the start, its fixes fresh.
    Caminar(1000000000000ULL);
  }
  // A 100 m straight northwards whose station 10 is the rover's start.
  void Eje() {
    RegistroEje r[2];
    r[0].X = inicio_.x, r[0].Y = inicio_.y - 10.0, r[0].Acimut = 0.0;
    r[1].PK = 100.0, r[1].X = inicio_.x, r[1].Y = inicio_.y + 90.0, r[1].Acimut = 0.0;
    // The file is saved first and then entered in the project under its component. A failed ASSERT
    // here leaves only this helper, not the calling test.
    ASSERT_EQ(GuardarEje(kEje, r, 2), 1);
    ASSERT_EQ(FijarFicheroProyecto(kEje, kComponenteEje), 1);
  }
  // 640 at station 0 rising 0.1 a metre: 641 at the rover's start.
  void Rasante(bool conPeraltes) {
    // The elevation at the rover is 640 + 10 x 0.1 = 641, as the rover stands at station 10.
    root_.Write(kRasante, "0 640 0 0 0\n100 650 0 0 0\n");
    ASSERT_EQ(FijarFicheroProyecto(kRasante, kComponenteRasante), 1);
    // The superelevation file is added to the grade line and nothing here takes it away again, so
    // a test that wants both states has to ask for the plain one first.
    if (!conPeraltes) return;
    root_.Write(kPeraltes, "0 -2 -2\n100 -2 -2\n");
    ASSERT_EQ(FijarFicheroProyecto(kPeraltes, kComponentePeraltes), 1);
  }
  // 40 x 40 m round the start, 100 m and up (far below the rover).
  void Superficie() {
    // Four cells of 10 m from 20 m south-west on each axis reach 20 m to every side of the start.
    root_.Write(kSuperficie, superficie_prueba::Malla(4, inicio_.x - 20, inicio_.y - 20, 10));
    ASSERT_EQ(FijarFicheroProyecto(kSuperficie, kComponenteSuperficie), 1);
  }
  // Opens the panel, lets it load and tick, runs the steps, closes.
  void Correr(CPanelPosicion& panel, const std::function<void()>& pasos) {
    // The waits cover loading and a few ticks, so the steps find the position text already
    // written. They run while the panel is open, and members such as m_menu and m_vista can be
    // used directly from them.
    a::Script s;
    s.Advance(600).Advance(2000).Advance(600).Do(pasos).Close();
    a::Run(std::move(s));
    panel.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
  static std::string Texto(CPanelPosicion& p) { return a::Text(CDlgGraficoBase::kIdEstado, p.m_hWnd); }
  // Both values are passed whatever the format holds. A format with one conversion ignores the
  // second, which is why callers give 0 for it.
  static std::string Linea(const char* f, double a1, double a2) {
    char t[128];
    std::snprintf(t, sizeof t, f, a1, a2);
    return t;
  }

  static constexpr const char* kEje = "\\Msl\\obra\\obra.eje";
  static constexpr const char* kRasante = "\\Msl\\obra\\obra.ras";
  static constexpr const char* kPeraltes = "\\Msl\\obra\\obra.per";
  static constexpr const char* kSuperficie = "\\Msl\\obra\\obra.sup";
  static constexpr const char* kRegistro = "\\Msl\\obra\\registro.txt";
};

TEST_F(PanelPosicionTest, TellsStationOffsetAndTheGradeLineOrTheSurface) {
  Eje();
  Superficie();
  // The order matters: false comes first, because the second pass leaves the superelevation
  // registered in the project.
  for (bool conPeraltes : {false, true}) {
    SCOPED_TRACE(conPeraltes ? "superelevation" : "grade line");
    Rasante(conPeraltes);
    CPanelPosicion panel(nullptr);
    Correr(panel, [&] {
      const std::string t = Texto(panel);
      const std::string z = Linea("%0.2lf", inicio_.z, 0);
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // text begins with the easting.
      EXPECT_EQ(t.rfind(Linea("%0.2lf,", inicio_.x, 0), 0), 0u) << t;
      // On the axis, give or take the fix's wobble.
      const std::string linea = M(1, 1, 76) + " 10.00 " + M(1, 1, 77) + " ";
      const std::size_t k = t.find(linea);
      ASSERT_NE(k, std::string::npos) << t;
      // The offset is read as a number and given 5 mm, since the wobble could turn 0.00 into -0.00
      // or 0.01 in the text.
      EXPECT_NEAR(std::atof(t.c_str() + k + linea.size()), 0.0, 0.005) << t;
      // The straight is crowned at -2 %: on the axis the superelevation changes nothing.
      const std::string rasante =
          conPeraltes ? M(1, 9, 108) + " " + M(0, 8, 158) + " 641.00 " : M(1, 9, 108) + " 641.00 ";
      // The difference is design minus rover, 641 less the rover's elevation, so it is positive
      // when the rover is below the grade line.
      EXPECT_NE(t.find(rasante + M(1, 4, 42) + Linea(" %0.2lf", 641.0 - inicio_.z, 0)), std::string::npos) << t;
      EXPECT_EQ(t.find(M(1, 9, 109)), std::string::npos) << t;
      // The title menu's swap: the surface, then back.
      PanelPosicionCambiarReferencia(&panel.m_menu, 0);
      // From here the text is asked for at an exact point instead of read from the live fix, so
      // the wobble plays no part.
      std::string s = panel.TextoPosicion(inicio_);
      EXPECT_EQ(s.find(M(1, 9, 108)), std::string::npos) << s;
      double zs = 0.0;
      // The expected elevation comes from the panel's own loaded surface. A result of 1 means that
      // the point lies on it.
      ASSERT_EQ(panel.m_superficie->CotaEnPunto(inicio_, zs), 1);
      EXPECT_NE(s.find(M(1, 9, 109) + Linea(" %0.2lf ", zs, 0) + M(1, 4, 42) + Linea(" %0.2lf\n", zs - inicio_.z, 0)),
                std::string::npos)
          << s;
      // Off the surface: no surface line.
      s = panel.TextoPosicion(CPunto3D(inicio_.x + 25, inicio_.y, inicio_.z));
      EXPECT_EQ(s.find(M(1, 9, 109)), std::string::npos) << s;
      // The same call toggles the reference, so the second one brings the grade line back for the
      // checks that follow.
      PanelPosicionCambiarReferencia(&panel.m_menu, 0);
      EXPECT_NE(panel.TextoPosicion(inicio_).find(M(1, 9, 108)), std::string::npos);
      // Beyond the alignment's end: off it, the coordinates stay.
      s = panel.TextoPosicion(CPunto3D(inicio_.x, inicio_.y + 500, inicio_.z));
      EXPECT_NE(s.find("\n" + M(1, 5, 54) + "\n"), std::string::npos) << s;
    });
  }
}

TEST_F(PanelPosicionTest, WithASurfaceOnlyItTellsTheSurfaceAndItsMenuHoldsTheTitle) {
  Superficie();
  CPanelPosicion panel(nullptr);
  a::Script s;
  s.Advance(600).Advance(2000).Advance(600).Do([&] {
    const std::string t = Texto(panel);
    EXPECT_NE(t.find(M(1, 9, 109)), std::string::npos) << t;
    EXPECT_EQ(t.find(M(1, 1, 76)), std::string::npos) << t;
  });
  s.ClickAt(38, 10);
  // The step is marked for the popup so that it runs while the menu is open, as the menu holds up
  // the dialog's ordinary steps. It has to be dismissed before the panel can close.
  s.Do([] { EXPECT_EQ(a::PopupEntries(), std::vector<std::string>{}); }, a::Script::Kind::Popup);
  s.DismissPopup().Close();
  a::Run(std::move(s));
  panel.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PanelPosicionTest, WithoutAlignmentAndSurfaceItSaysSoAndCloses) {
  CPanelPosicion panel(nullptr);
  // The answer is queued beforehand because the box comes up inside DoModal, before any script
  // step could reply.
  a::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(panel.DoModal(), IDCANCEL);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 9, 112)});
}

TEST_F(PanelPosicionTest, StoresNumberedPointsAndRecordsTheirStationOffsetAndDifference) {
  Eje();
  root_.Write(kPuntos, "A 1.000 2.000 3.000 \n7 1.000 2.000 3.000 \nB12 1.000 2.000 3.000");
  CPanelPosicion panel(nullptr);
  Correr(panel, [&] {
    // Of A, 7 and B12 the highest number is 7, so the next point is 8.
    EXPECT_EQ(panel.m_siguienteNumero, 8) << "names that are no number count 0";
    CCapaDibujo* c = panel.m_vista.Dibujo().Capa(M(0, 4, 134).c_str());
    ASSERT_NE(c, nullptr);
    // The loaded points are already drawn in this layer, so the stores are counted from here.
    const int cargados = c->NumeroEntidades();
    // Stored as 8 while recording is off, so this point has no line in the record file.
    panel.m_vista.PulsarBoton(473);
    // Recording on, without design elevation: "-", never 0.000.
    plat::CopyBounded(panel.m_menu.fichero, sizeof panel.m_menu.fichero, kRegistro);
    panel.m_menu.grabando = true;
    panel.m_vista.PulsarBoton(473);
    Posicion(24.3, 1);  // some 550 m north, past the alignment's end
    panel.m_vista.PulsarBoton(473);
    // Three presses take the numbers 8, 9 and 10, recorded or not.
    EXPECT_EQ(panel.m_siguienteNumero, 11);
    EXPECT_EQ(c->NumeroEntidades(), cargados + 3);
  });
  const std::vector<RegistroPunto> p = Puntos();
  ASSERT_EQ(p.size(), 6u);
  EXPECT_STREQ(p[2].Nombre, "B12") << "the last line without its end is closed first";
  EXPECT_STREQ(p[3].Nombre, "8");
  EXPECT_NEAR(p[3].X, inicio_.x, 0.0005);
  EXPECT_STREQ(p[5].Nombre, "10");
  const std::string gps = Leer(gFicheroGPS);
  EXPECT_EQ(std::count(gps.begin(), gps.end(), '\n'), 3) << gps;
  EXPECT_NE(gps.find("_008_"), std::string::npos);
  // Point 9 has station 10.000, offset 0.000 and a dash for the missing design elevation. Point 10
  // lies off the alignment, so a question mark replaces its values.
  EXPECT_EQ(Leer(kRegistro), "9\t10.000\t0.000\t-\t0\n10\t?\n");
}

TEST_F(PanelPosicionTest, AnUnopenableRecordFileIsSaidOnce) {
  Eje();
  CPanelPosicion panel(nullptr);
  Correr(panel, [&] {
    plat::CopyBounded(panel.m_menu.fichero, sizeof panel.m_menu.fichero, "\\Msl\\nada\\registro.txt");
    panel.m_menu.grabando = true;
    // One answer for two presses: the failure is reported at the first and stays quiet at the
    // second.
    a::QueueMessageBoxAnswer(IDOK);
    panel.m_vista.PulsarBoton(473);
    panel.m_vista.PulsarBoton(473);
  });
  const std::vector<std::string> cajas = Cajas();
  ASSERT_EQ(cajas.size(), 1u);
  EXPECT_NE(cajas[0].find("registro.txt"), std::string::npos) << cajas[0];
  // Both points are stored although their record lines could not be written.
  EXPECT_EQ(Puntos().size(), 2u);
}

TEST_F(PanelPosicionTest, WithoutTheReceiverNothingIsToldOrStored) {
  Eje();
  // The link state is cleared before the panel opens, so it has no fix to show or store from the
  // start.
  gEstadoEnlaceGPS = 0;
  CPanelPosicion panel(nullptr);
  Correr(panel, [&] {
    EXPECT_EQ(Texto(panel).find(Linea("%0.2lf,", inicio_.x, 0)), std::string::npos) << Texto(panel);
    panel.m_vista.PulsarBoton(473);
  });
  EXPECT_EQ(Puntos().size(), 0u);
}

TEST_F(PanelPosicionTest, ScreensInBothLanguagesAndOrientations) {
  Eje();
  Rasante(true);
  for (const char* idioma : {"es", "en"})
    for (auto [ancho, alto] : {std::pair{240, 320}, std::pair{320, 240}}) {
      Pantalla(idioma, ancho, alto);
      CPanelPosicion panel(nullptr);
      a::Script s;
      // The sizes are captured by name with an initialiser because C++17 does not let a lambda
      // capture structured bindings directly.
      s.Advance(600).Advance(2000).Advance(600).Do([&, ancho = ancho, alto = alto] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), ancho, alto), std::vector<std::string>{});
      });
      s.Capture(Png(std::string("screen-position-panel-") + idioma + "-" + (ancho > alto ? "landscape" : "portrait")));
      s.ClickAt(38, 10);
      s.Do([ancho = ancho,
            alto = alto] { EXPECT_EQ(plat::testing::PopupMenuFaults(ancho, alto), std::vector<std::string>{}); },
           a::Script::Kind::Popup);
      s.DismissPopup().Close();
      a::Run(std::move(s));
      panel.DoModal();
      EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    }
}

}  // namespace
