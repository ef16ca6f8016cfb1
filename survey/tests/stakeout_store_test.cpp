// Storing staked points: the results line, and what is written (or not)
// through the real receiver, prompt and files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "gnss/precision_warning.h"
#include "platform/automation/automation.h"
#include "shell/settings_record.h"
#include "survey/stakeout/line_intersection_mode.h"
#include "survey/stakeout/staked_point_store.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

// Differences are design minus measured: in the first case 100.01 - 100 gives 0.010, 199.98 - 200
// gives -0.020 and 50.1 - 50 gives 0.100. An unset design height (-99999999.0) is not subtracted;
// the mark itself is printed in both the height and the difference column. A tab, CR or LF inside
// a text field becomes one space, so "line\r\nbreak" ends up with two spaces and the record keeps
// its columns and its single line.
TEST(LineaResultado, FieldsDifferencesUnsetHeightsAndSeparators) {
  struct Caso {
    CPunto3D medido, proyecto;
    const char* codigo;
    const char* descripcion;
    std::string linea;
  } casos[] = {
      {{100, 200, 50}, {100.01, 199.98, 50.1}, "-", "P7 _011_",
       "10:15:00.00(u) 01/01/2027(u)\t100.000\t200.000\t50.000\t-\tP7 _011_\t100.010\t199.980\t50.100\t0.010\t-0.020\t"
       "0.100\t\n"},
      {{100, 200, 50}, {101, 202, -99999999.0}, "BOR", "X",
       "10:15:00.00(u) 01/01/2027(u)\t100.000\t200.000\t50.000\tBOR\tX\t101.000\t202.000\t-99999999.000\t1.000\t"
       "2.000\t-99999999.000\t\n"},
      {{1, 2, 3}, {1, 2, 3}, "A\tB", "line\r\nbreak",
       "10:15:00.00(u) 01/01/2027(u)\t1.000\t2.000\t3.000\tA B\tline  break\t1.000\t2.000\t3.000\t0.000\t0.000\t"
       "0.000\t\n"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(LineaResultadoReplanteo("10:15:00.00(u)", "01/01/2027(u)", c.medido, c.codigo, c.descripcion, c.proyecto),
              c.linea);
}

class GrabacionReplanteo : public StakeoutTest {
 protected:
  // Takes a real fix from the simulated receiver and sets the design point 0.01, -0.02 and +0.1
  // away from it, so the expected differences are known whatever the coordinates are.
  void SetUp() override {
    StakeoutTest::SetUp();
    Posicion(kLatitudFin, 1);
    ASSERT_EQ(ObtenerPosicionGPS(gps_), 1);
    punto_.medido = CPunto3D(gps_.x, gps_.y, gps_.z);
    punto_.proyecto = CPunto3D(gps_.x + 0.01, gps_.y - 0.02, gps_.z + 0.1);
    punto_.conPuntoProyecto = 1;
    punto_.nombre = "P7";
    punto_.descripcion = "P7 _011_";
    punto_.etiqueta = "_011_";
    // punto_ refers to gps_ and codigo_ instead of owning copies, so both are fixture members that
    // live as long as it does. The store writes the accepted code back into codigo_.
    punto_.posicion = &gps_;
    punto_.ultimoCodigo = codigo_;
    // Snapshot of the observations file before any store; the tests compare against it or look
    // past its length to see what was added.
    observaciones_ = Leer(gFicheroGPS);
  }
  void TearDown() override {
    // The precision hook is global. Taking it out here keeps it from leaking into the next test
    // when a case stops before its own reset.
    FijarAvisoPrecision(nullptr);
    StakeoutTest::TearDown();
  }
  // Nothing of a refused store reaches either file.
  void NadaEscrito() {
    EXPECT_EQ(Leer(kResultados), "");
    EXPECT_EQ(Leer(gFicheroGPS), observaciones_);
    // The last staked point must still carry the unset mark, since a refused store may not update
    // it.
    EXPECT_EQ(gUltimoPuntoReplanteado.x, -99999999.0);
  }
  PosicionGPS gps_;
  PuntoAGrabar punto_;
  char codigo_[kLongitudCodigoReplanteo] = "";
  std::string observaciones_;
};

TEST_F(GrabacionReplanteo, WritesTheObservationThenTheResultsLine) {
  ASSERT_EQ(GrabarPuntoEnFicheros(nullptr, punto_), 1);
  const std::string r = Leer(kResultados);
  EXPECT_NE(r.find("\t-\tP7 _011_\t"), std::string::npos) << r;
  EXPECT_NE(r.find("\t0.010\t-0.020\t0.100\t\n"), std::string::npos) << r;
  // rfind with position 0 tests a prefix: the line has to start with the time and date of the fix
  // itself.
  EXPECT_EQ(r.rfind(std::string(gps_.hora) + " " + gps_.fecha + "\t", 0), 0u) << r;
  const std::string o = Leer(gFicheroGPS);
  EXPECT_GT(o.size(), observaciones_.size());
  // The search begins at the old length, so text that was already in the file cannot satisfy it.
  EXPECT_NE(o.find("_011_", observaciones_.size()), std::string::npos);
  EXPECT_EQ(gUltimoPuntoReplanteado.x, punto_.medido.x);
  EXPECT_EQ(Oidos("warning.wav"), 1);

  // Without a design point the measured point stands for it.
  punto_.conPuntoProyecto = 0;
  ASSERT_EQ(GrabarPuntoEnFicheros(nullptr, punto_), 1);
  const std::string dos = Leer(kResultados);
  // The tail is three times "0.000" with a tab, plus a last tab and the newline: 3 * 6 + 1 = 19
  // characters. punto_.proyecto still holds the shifted point here, so the zeros show that it is
  // ignored.
  EXPECT_EQ(dos.substr(dos.size() - 19), "0.000\t0.000\t0.000\t\n");
}

TEST_F(GrabacionReplanteo, TheCodePromptKeepsTheWholeCodeAndOffersItsFirst64) {
  gConfiguracion.RepPedirCodigo = 1;
  const std::string largo(70, 'K');
  a::Script s;
  s.SetText(CDlgAlturaAntena::kIdValor, largo);
  Aceptar(s);
  // The script is handed over before the store is called, because the prompt opens inside that
  // call and blocks until the steps answer it.
  a::Run(std::move(s));
  ASSERT_EQ(GrabarPuntoEnFicheros(nullptr, punto_), 1);
  EXPECT_NE(Leer(kResultados).find("\t" + largo + "\tP7 _011_\t"), std::string::npos);
  EXPECT_EQ(std::string(codigo_), largo.substr(0, 64));
  // Cancel keeps "-".
  a::Script c;
  // The second prompt opens with the 64 characters kept from the first, although the results line
  // received all 70.
  c.Do([&] { EXPECT_EQ(a::Text(CDlgAlturaAntena::kIdValor), largo.substr(0, 64)); }).Close();
  a::Run(std::move(c));
  ASSERT_EQ(GrabarPuntoEnFicheros(nullptr, punto_), 1);
  const std::string r = Leer(kResultados);
  // Searching from the first newline limits the match to the second record.
  EXPECT_NE(r.find("\t-\tP7 _011_\t", r.find('\n')), std::string::npos) << r;
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Each case breaks one condition of a store that would otherwise succeed, then expects a return of
// 0, the listed message boxes and untouched files.
TEST_F(GrabacionReplanteo, RefusedPrecisionUnwritableResultsAndNoPositionWriteNothing) {
  struct Caso {
    const char* nombre;
    std::function<void()> preparar;
    std::vector<std::string> cajas;
  } casos[] = {
      {"precision refused",
       [&] {
         gHpMaximo = 0.001;
         // With the limit down at 0.001 the fix exceeds it, and the hook answers the warning with
         // IDCANCEL in place of a dialog.
         FijarAvisoPrecision([](const AvisoPrecision&, int*) { return static_cast<int>(IDCANCEL); });
       },
       {}},
      {"no results file", [&] { gFicheroResultados[0] = '\0'; }, {M(1, 5, 127)}},
      {"results folder missing",
       [&] { plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\falta\\obra.res"); },
       {M(1, 5, 127)}},
      {"no position", [&] { punto_.medido.x = -99999999.0; }, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    c.preparar();
    for (std::size_t i = 0; i < c.cajas.size(); ++i) a::QueueMessageBoxAnswer(IDOK);
    EXPECT_EQ(GrabarPuntoEnFicheros(nullptr, punto_), 0);
    // Two cases in a row expect the same single box, so Cajas() has to yield just those shown
    // since its previous call.
    EXPECT_EQ(Cajas(), c.cajas);
    NadaEscrito();
    // The precision case is told apart by the first letter of its name; a new case whose name
    // starts with "p" would skip this check too.
    if (c.nombre[0] != 'p') {
      EXPECT_EQ(Oidos("warning.wav"), 0);  // the store's own sound
    }
    // Back to a store that would succeed.
    gHpMaximo = 0.02;
    FijarAvisoPrecision(nullptr);
    plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, kResultados);
    punto_.medido.x = gps_.x;
    // Without this, a sound from the precision case would be counted against the next one.
    plat::ClearRecordedSounds();
  }
}

class PantallaGrabacion : public StakeoutTest {};

TEST_F(PantallaGrabacion, AfterTheFixIsLostNothingIsStored) {
  gConfiguracion.RepInterLModGrCer = 4;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  const CPunto3D& f = fin_;
  // A 20 m east-west line and a 20 m north-south line, both centred on f, so the target is f
  // itself.
  ASSERT_EQ(dlg.Iniciar({f.x - 10, f.y, 650}, {f.x + 10, f.y, 650}, {f.x, f.y - 10, 650}, {f.x, f.y + 10, 650}), 1);
  Caminar(1000);
  a::Script s;
  s.Advance(2000).Do([&] {
    EXPECT_NE(dlg.m_posicion.x, -99999999.0);
    Parar();
  });
  // The button is pressed after the position has gone back to the unset mark, which is the state
  // the store has to refuse.
  s.Advance(6500).Do([&] {
    const std::string e = a::Text(CDlgGraficoBase::kIdEstado, dlg.m_hWnd);
    EXPECT_NE(e.find(M(1, 3, 110)), std::string::npos) << e;
    EXPECT_EQ(dlg.m_posicion.x, -99999999.0);
    dlg.m_vista.PulsarBoton(473);
  });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Leer(kResultados), "");
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PantallaGrabacion, ClosingBeforeOrDuringTheRefreshEndsItsWorkers) {
  gConfiguracion.RepInterLModGrCer = 4;
  // The closing times include both sides of 500 ms, 499 and 501, as well as one much earlier and
  // two later ones.
  for (std::uint64_t cuando : {100u, 499u, 501u, 700u, 1500u}) {
    SCOPED_TRACE(cuando);
    CDlgReplanteoModoInterseccion dlg(nullptr);
    const CPunto3D& f = fin_;
    ASSERT_EQ(dlg.Iniciar({f.x - 10, f.y, 650}, {f.x + 10, f.y, 650}, {f.x, f.y - 10, 650}, {f.x, f.y + 10, 650}),
              1);
    Caminar(5000);
    a::Script s;
    s.Advance(cuando).Close();
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The walk is still running when the screen closes; it is stopped afterwards so the next pass
    // starts its own.
    Parar();
    EXPECT_EQ(a::StepsLeft(), 0u);
    // Nothing posted by a worker reaches the closed screen.
    a::Advance(2000);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
