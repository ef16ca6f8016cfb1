// Lines and parallels: moving the target along and across the grid, the
// screen in both numeric kinds with its store, and the captures of the
// set-ups and of the screen along a line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "shell/settings_record.h"
#include "survey/stakeout/intersection_setup_dialog.h"
#include "survey/stakeout/line_setup_dialog.h"
#include "survey/stakeout/parallel_lines_mode.h"
#include "survey/stakeout/parallel_lines_setup.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

// Places lines relative to fin_, where the rover comes to stand, so that expected stations and
// offsets are round numbers whatever the receiver's coordinates. dx is east and dy north.
class ReplanteoParalelas : public StakeoutTest {
 protected:
  static std::string Estado(CDlgGraficoBase& dlg) { return a::Text(CDlgGraficoBase::kIdEstado, dlg.m_hWnd); }
  CPunto3D Junto(double dx, double dy, double dz = 0) const { return {fin_.x + dx, fin_.y + dy, fin_.z + dz}; }
};

// The grid's moves from a 100 m line running east; each step is a movement
// with its expected station and line, or the message that refuses it.
TEST_F(ReplanteoParalelas, MoverObjetivoWalksTheGrid) {
  // As the rows show, movement 1 adds an interval to the station, 0 takes one off and 2 changes
  // line. For a line change, cambio 1 goes to the next line, 0 to the previous one and 2 stays
  // put.
  struct Paso {
    int movimiento, cambio;
    double pk;
    int linea;
    int mensaje;  // (1,3,n) refusing the step, 0 none
  };
  // With tresbolillo set, each line change also shifts the station by half an interval, forward
  // and back in turn. From 10 with interval 4, sentido 0 shifts forward first (12, 10, 12) and
  // sentido 1 back first (8, 10, 8). The refusals fit a limit of 1000 m beyond either end of the
  // 100 m line: station 1100 is reached, 1101 is refused.
  struct Caso {
    const char* nombre;
    double inicio, intervalo, espaciado;
    int sentido, tresbolillo;
    std::vector<Paso> pasos;
  } casos[] = {
      {"staggered from the start",
       10, 4, 3, 0, 1,
       {{2, 1, 12, 1, 0}, {2, 1, 10, 2, 0}, {2, 0, 12, 1, 0}, {2, 0, 10, 0, 0}, {2, 0, 12, -1, 0}, {1, 0, 16, -1, 0}}},
      {"staggered back and forth",
       10, 4, 3, 1, 1,
       {{2, 1, 8, 1, 0}, {2, 1, 10, 2, 0}, {2, 1, 8, 3, 0}, {1, 0, 12, 3, 0}, {2, 0, 14, 2, 0}}},
      {"back and forth in line", 10, 4, 3, 1, 0, {{1, 0, 14, 0, 0}, {2, 1, 14, 1, 0}, {2, 1, 14, 2, 0}}},
      {"no interval", 10, 0, 3, 1, 1, {{1, 0, 10, 0, 0}, {0, 0, 10, 0, 0}, {2, 1, 10, 1, 0}, {2, 2, 10, 1, 0}}},
      {"no spacing", 10, 4, 0, 0, 1, {{2, 1, 10, 0, 0}, {2, 0, 10, 0, 0}, {1, 0, 14, 0, 0}}},
      {"beyond the end", 10, 600, 3, 0, 0, {{1, 0, 610, 0, 0}, {1, 0, 610, 0, 156}}},
      {"before the start", -900, 200, 3, 0, 0, {{0, 0, -900, 0, 155}}},
      {"staggered line beyond the end", 1099, 4, 3, 0, 1, {{2, 1, 1099, 0, 157}}},
      {"back and forth before the start", -999, 4, 3, 1, 1, {{2, 1, -999, 0, 158}}},
      {"back and forth beyond the end", 1097, 6, 3, 1, 1, {{2, 1, 1094, 1, 0}, {1, 0, 1100, 1, 0}, {2, 1, 1100, 1, 159}}},
  };
  // Rising 10 m in 100 m gives the grade of 0.1 used below, which also holds beyond the ends:
  // station 610 is at Z 111.
  const CPunto3D p1(1000, 2000, 50), p2(1100, 2000, 60);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    CDlgReplanteoModoParalelas dlg(nullptr);
    ASSERT_EQ(dlg.Iniciar(p1, p2, c.inicio, c.intervalo, c.espaciado, c.sentido, c.tresbolillo), 1);
    EXPECT_DOUBLE_EQ(dlg.m_pkObjetivo, c.inicio);
    // The steps of a case run on one dialog, so each starts from the station, line and alternation
    // the previous one left.
    for (const Paso& p : c.pasos) {
      SCOPED_TRACE(testing::Message() << p.movimiento << "," << p.cambio << " -> " << p.pk);
      const CPunto3D antes = dlg.m_objetivo;
      // A refused step must not use up its half-interval shift, or the next line change would go
      // the wrong way.
      const int alternancia = dlg.m_alternancia;
      if (p.mensaje) a::QueueMessageBoxAnswer(IDOK);
      EXPECT_EQ(dlg.MoverObjetivo(p.movimiento, p.cambio), p.mensaje ? 0 : 1);
      EXPECT_DOUBLE_EQ(dlg.m_pkObjetivo, p.pk);
      EXPECT_EQ(dlg.m_linea, p.linea);
      if (p.mensaje) {
        // Earlier cases were refused too, so this counts on Cajas() giving only the messages since
        // it was last asked.
        EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 3, p.mensaje)});
        EXPECT_EQ(dlg.m_objetivo.x, antes.x);
        EXPECT_EQ(dlg.m_objetivo.y, antes.y);
        EXPECT_EQ(dlg.m_alternancia, alternancia);
      } else {
        // Right of a line running east is south; the grade runs along.
        EXPECT_NEAR(dlg.m_objetivo.x, p1.x + p.pk, 1e-6);
        EXPECT_NEAR(dlg.m_objetivo.y, p1.y - p.linea * c.espaciado, 1e-6);
        EXPECT_NEAR(dlg.m_objetivo.z, 50 + 0.1 * p.pk, 1e-9);
      }
    }
  }
  CDlgReplanteoModoParalelas dlg(nullptr);
  a::QueueMessageBoxAnswer(IDOK);
  // The ends are 0.05 mm apart in plan and 49 m apart in height; height does not make a line.
  EXPECT_EQ(dlg.Iniciar(p1, {p1.x, p1.y + 0.00005, 99}, 0, 1, 1, 0, 0), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 3, 149)});
}

// Along the line (8192): where the rover is against the current line, the
// forward button goes to the next line, a store keeps the target and has
// the rover for its design.
TEST_F(ReplanteoParalelas, AlongTheLineReportsTheRoverAgainstTheCurrentLine) {
  // Both settings have to be in place before the dialog is built: the constructor already swaps
  // view 4 for 4096 and decides m_conPuntoProyecto.
  gConfiguracion.RepLineasModNum = 8192;
  gConfiguracion.RepLineasModGrCer = 4;
  CDlgReplanteoModoParalelas dlg(nullptr);
  EXPECT_EQ(gConfiguracion.RepLineasModGrCer, 4096);
  EXPECT_EQ(dlg.m_conPuntoProyecto, 0);
  ASSERT_EQ(dlg.Iniciar(Junto(-20, 0), Junto(-10, 0, 1), 0, 5, 2, 0, 0), 1);
  Caminar(100);
  const std::string modo = "(" + M(1, 1, 94) + ")";
  a::Script s;
  s.Advance(1100).Advance(500).Do([&] {
    // Only the start of the status is compared. The line ends 10 m west of the rover, which is
    // thus 20 m along it and past P2, hence the "DO>".
    EXPECT_EQ(Estado(dlg).rfind(modo + "L 0 DO> 20.00 " + M(1, 4, 51) + "\n", 0), 0u) << Estado(dlg);
    dlg.m_vista.PulsarBoton(515);  // no near view along a line
    EXPECT_EQ(gConfiguracion.RepLineasModGrCer, 4096);
    dlg.m_vista.PulsarBoton(667);
  });
  s.Advance(600).Do([&] {
    EXPECT_EQ(dlg.m_linea, 1);
    EXPECT_EQ(Estado(dlg).rfind(modo + "L 1 DO> 20.00 Dpl -2.00\n", 0), 0u) << Estado(dlg);
    dlg.m_vista.PulsarBoton(473);
    EXPECT_DOUBLE_EQ(dlg.m_pkObjetivo, 0.0);  // no advance along a line
    dlg.m_vista.PulsarBoton(669);
    EXPECT_EQ(dlg.m_linea, 0);
  });
  s.Close();
  // The script is handed over before DoModal, which returns only once the dialog closes; the
  // script's last step closes it.
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  const std::string r = Leer(kResultados);
  EXPECT_NE(r.find("\tDO 20.0"), std::string::npos) << r;
  EXPECT_NE(r.find(" L 1 Dpl -2.00"), std::string::npos) << r;
  EXPECT_NE(r.find("\t0.000\t0.000\t0.000"), std::string::npos) << r;
  gConfiguracion.RepLineasModNum = 8;
}

// To a target: the status names line and station, a store has the target
// for its design and moves one interval on; the near view can be chosen.
TEST_F(ReplanteoParalelas, ToATargetStoresTheGridPointAndMovesOn) {
  gConfiguracion.RepLineasModNum = 8;
  gConfiguracion.RepLineasModGrCer = 4096;
  CDlgReplanteoModoParalelas dlg(nullptr);
  EXPECT_EQ(dlg.m_conPuntoProyecto, 1);
  // The target 1 m south of where the rover stands.
  ASSERT_EQ(dlg.Iniciar(Junto(-10, 1), Junto(10, 1), 10, 4, 2, 0, 0), 1);
  ASSERT_EQ(dlg.MoverObjetivo(2, 1), 1);
  dlg.m_espaciado = 1;  // the description tells the spacing
  Caminar(100);
  a::Script s;
  s.Advance(1100).Advance(500).Do([&] {
    char t[200];
    std::snprintf(t, sizeof t, "(%s) L 1  PK 10.00  D 1.00  Z %0.3lf\n", M(1, 4, 54).c_str(), fin_.z);
    // The station label depends on the language, so the expected text is rebuilt when the message
    // table uses "Sta".
    if (M(1, 9, 7).find("Sta") != std::string::npos)
      std::snprintf(t, sizeof t, "(%s) L 1  Sta 10.00  D 1.00  Z %0.3lf\n", M(1, 4, 54).c_str(), fin_.z);
    EXPECT_EQ(Estado(dlg).rfind(t, 0), 0u) << Estado(dlg);
    dlg.m_vista.PulsarBoton(515);
    EXPECT_EQ(gConfiguracion.RepLineasModGrCer, 4);
    EXPECT_EQ(dlg.m_modoGrafico, 4);
    dlg.m_vista.PulsarBoton(473);
    EXPECT_DOUBLE_EQ(dlg.m_pkObjetivo, 14.0);
    // To a target this button goes back one interval, from 14 to 10, whereas along a line it goes
    // back one line.
    dlg.m_vista.PulsarBoton(669);
    EXPECT_DOUBLE_EQ(dlg.m_pkObjetivo, 10.0);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  const std::string r = Leer(kResultados);
  char esperado[200];
  // The record holds the target as it was when stored, at station 10, not the one at 14 that the
  // store moved on to.
  std::snprintf(esperado, sizeof esperado, "\tDO 10.000 L 1 Dpl 1.000 _015_\t%0.3lf\t%0.3lf\t", fin_.x, fin_.y - 1);
  EXPECT_NE(r.find(esperado), std::string::npos) << r;
  gConfiguracion.RepLineasModGrCer = 4096;
}

TEST_F(ReplanteoParalelas, SetUpsAndTheLineViewFitBothOrientationsAndLanguages) {
  struct Ventana {
    const char* nombre;
    // Each window is built inside its function, so that it is created after Pantalla has set the
    // language and size for that pass.
    std::function<void(a::Script)> abrir;
  } ventanas[] = {
      {"line-setup",
       [](a::Script s) {
         CDlgLinea dlg(nullptr);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
      {"parallel-lines-setup",
       [](a::Script s) {
         CDlgLineasParalelas dlg(nullptr);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
      {"intersection-setup",
       [](a::Script s) {
         CDlgInterseccionLineas dlg(nullptr);
         a::Run(std::move(s));
         dlg.DoModal();
       }},
      {"parallel-lines-along",
       [this](a::Script s) {
         gConfiguracion.RepLineasModNum = 8192;
         CDlgReplanteoModoParalelas dlg(nullptr);
         // The line bears slightly north, 0.5 m in 10 m, so the rover is about 20 m along it and 1
         // m to its right, giving the capture an offset to show.
         ASSERT_EQ(dlg.Iniciar(Junto(-20, 0), Junto(-10, 0.5, 1), 0, 5, 2, 0, 0), 1);
         Caminar(100);
         a::Run(std::move(s));
         dlg.DoModal();
         Parar();
         gConfiguracion.RepLineasModNum = 8;
       }},
  };
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Ventana& v : ventanas) {
    for (const Caso& c : casos) {
      // The name is unique to each pass, so no capture overwrites another: 240 by 320 in Spanish
      // gives "line-setup-es-portrait".
      const std::string nombre =
          std::string(v.nombre) + "-" + c.idioma + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      ReiniciarEstadoPosicion();
      Pantalla(c.idioma, c.ancho, c.alto);
      a::Script s;
      s.Advance(1100).Advance(500);
      // Capturing c by reference is sound because the script runs inside v.abrir, before this pass
      // of the loop ends.
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png("screen-" + nombre));
      s.Close();
      v.abrir(std::move(s));
      // A window that closed early would skip the layout check and the capture without failing
      // either; steps left over reveal it.
      EXPECT_EQ(a::StepsLeft(), 0u);
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
