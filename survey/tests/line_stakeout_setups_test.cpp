// The line, lines-and-parallels and line-intersection set-ups headless:
// points taken through the coordinate entry, their checks on OK, and the
// screens they start or the crossing they compute.
#include <cstdio>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "platform/testing/screen_layout.h"
#include "shell/geometry/unidades.h"
#include "survey/intersection_point_dialog.h"
#include "survey/stakeout/intersection_setup_dialog.h"
#include "survey/stakeout/line_setup_dialog.h"
#include "survey/stakeout/line_stakeout_mode.h"
#include "survey/stakeout/parallel_lines_mode.h"
#include "survey/stakeout/parallel_lines_setup.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

// One scripted answer for the coordinate entry. With acepta false the entry counts as cancelled
// and x, y, z go unused; the default lets an accepted point be written as {x, y, z}.
struct Elegido {
  double x, y, z;
  bool acepta = true;
};
std::deque<Elegido> gElegidos;
std::vector<CPunto3D> gMostrados;  // the point each choice opened with

// Stands in for the coordinate entry. It records the point the entry opened with before anything
// else, so cancelled calls are counted too, then uses up one queued answer. An empty queue answers
// IDCANCEL, so an unplanned extra choice does not block the test but still shows in gMostrados.
int Elegir(EntradaCoordenadas& e) {
  gMostrados.emplace_back(e.x, e.y, e.z);
  if (gElegidos.empty()) return IDCANCEL;
  const Elegido p = gElegidos.front();
  gElegidos.pop_front();
  if (!p.acepta) return IDCANCEL;
  // The number is the count of calls so far, cancelled ones included: if the third call is
  // cancelled, the fourth writes "Fuente 4". Tests that compare these texts need gMostrados empty
  // at the start.
  std::snprintf(e.fuente, sizeof e.fuente, "Fuente %zu", gMostrados.size());
  e.x = p.x, e.y = p.y, e.z = p.z;
  return IDOK;
}

constexpr double kX = 440213.517, kY = 4474123.842;

class PreparacionLineas : public StakeoutTest {
 protected:
  void SetUp() override {
    StakeoutTest::SetUp();
    gElegidos.clear();
    gMostrados.clear();
    FijarEntradaCoordenadas(Elegir);
    // The parallels set-up opens with these global values. Zeroing them keeps one test's accepted
    // values out of the next and gives the "nothing kept" check a known start.
    gValoresLineasParalelas = {};
  }
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    gElegidos.clear();
    gValoresLineasParalelas = {};
    gUnidadAngulos = unidad_;
    StakeoutTest::TearDown();
  }
  // The script is handed over before DoModal because DoModal blocks until the dialog ends, and the
  // steps play inside its loop. Steps left over mean the dialog closed early and some expectations
  // were skipped, so that counts as a failure.
  template <class D>
  int Abrir(a::Script s, D& dlg) {
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  // Initialised when the fixture object is built, before SetUp and the test body, so it holds the
  // angle unit in force before a test changes it.
  int unidad_ = gUnidadAngulos;
};

// The line runs due east for 30 m, so the azimuth is a quarter turn: 100 in unit 1, 90 in unit 0,
// 1.5708 in unit 2. The points differ by 2 m in height, yet the length stays 30.000 and not
// 30.067, because it is measured in plan.
TEST_F(PreparacionLineas, LineShowsLengthAndAzimuthInTheDisplayUnit) {
  using D = CDlgLinea;
  struct Caso {
    int unidad;
    const char* acimut;
  } casos[] = {{1, "100.0000"}, {0, "90.0000"}, {2, "1.5708"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.unidad);
    gUnidadAngulos = c.unidad;
    // Restarts the numbering in Elegir; without it the second unit's first choice would read
    // "Fuente 3".
    gMostrados.clear();
    gElegidos = {{kX, kY, 10}, {kX + 30, kY, 12}};
    a::Script s;
    s.Do([] {
      EXPECT_EQ(a::Text(D::kIdDistancia), M(0, 4, 115) + "  ");
      EXPECT_EQ(a::Text(D::kIdAcimut), M(0, 4, 114) + "  ");
    });
    s.Click(D::kIdPunto1).Click(D::kIdPunto2).Do([&] {
      EXPECT_EQ(a::Text(D::kIdFuente1), "Fuente 1");
      EXPECT_EQ(a::Text(D::kIdDistancia), M(0, 4, 115) + "   30.000");
      EXPECT_EQ(a::Text(D::kIdAcimut), M(0, 4, 114) + "      " + c.acimut);
    });
    s.Close();
    D dlg(nullptr);
    Abrir(std::move(s), dlg);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Checks on OK in their order; a cancelled choice keeps the point and its
// text, and the dialog opens on the point held (unset before any choice).
TEST_F(PreparacionLineas, LineRefusesUnchosenAndCoincidentPointsThenRunsTheScreen) {
  using D = CDlgLinea;
  // The second point lies 0.00005 m from the first in plan but 40 m above it, the third choice is
  // cancelled, and the fourth gives a usable line of 20 m.
  gElegidos = {{kX, kY, 10}, {kX + 0.00005, kY, 50}, {0, 0, 0, false}, {kX + 20, kY, 12}};
  D dlg(nullptr);
  a::Script s;
  // A refusal leaves the dialog open, so one script walks through them all: no point gives message
  // 190, the first point alone 191, two points at one place 192.
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 7, 190));
  s.Click(D::kIdPunto1);
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 7, 191));
  s.Click(D::kIdPunto2);
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 7, 192));  // apart only in height
  s.Click(D::kIdPunto2).Do([] { EXPECT_EQ(a::Text(D::kIdFuente2), "Fuente 2"); });
  s.Click(D::kIdPunto2);
  Aceptar(s);
  // The line screen runs; closing it comes back to the set-up.
  s.Advance(1100).Advance(500).Do([] { EXPECT_NE(::GetDlgItem(a::ActiveDialog(), CDlgGraficoBase::kIdEstado), nullptr); });
  s.Close();
  // The handle is read when the step runs, since m_hWnd has no window yet while the script is
  // being built; hence the capture by reference.
  s.Do([&] { EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd); });
  s.Close();
  Abrir(std::move(s), dlg);
  ASSERT_EQ(gMostrados.size(), 4u);
  EXPECT_EQ(gMostrados[0].x, kSinValorReplanteo);
  EXPECT_EQ(gMostrados[2].x, kX + 0.00005);  // the held point offered again
  EXPECT_EQ(dlg.m_punto2.punto.x, kX + 20);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionLineas, ParallelsCheckTheirFieldsAndRememberOnlyWhatRan) {
  using D = CDlgLineasParalelas;
  gElegidos = {{kX, kY, 10}, {kX + 40, kY, 14}, {0, 0, 0, false}};
  a::Script s;
  s.Click(D::kIdPunto1).Click(D::kIdPunto2);
  // A cancelled choice keeps the point but empties its text.
  s.Click(D::kIdPunto2).Do([] { EXPECT_EQ(a::Text(D::kIdFuente2), ""); });
  // Each row has a single bad field, so each check is met on its own: a start station that is no
  // number, a negative espaciado, a negative intervalo.
  struct Campos {
    const char *pk, *intervalo, *espaciado;
    bool aviso;
  } campos[] = {{"x", "5", "2", true}, {"0", "5", "-2", true}, {"0", "-5", "2", true}};
  for (const Campos& c : campos) {
    s.SetText(D::kIdPKInicial, c.pk).SetText(D::kIdIntervalo, c.intervalo).SetText(D::kIdEspaciado, c.espaciado);
    Aceptar(s);
    s.AnswerBox(IDOK);
  }
  // The start station beyond the line's extensions: no target, nothing kept.
  s.SetText(D::kIdPKInicial, "5000").SetText(D::kIdIntervalo, "0").SetText(D::kIdEspaciado, "0");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 3, 117));
  // Four refused OKs have gone by and the zero from SetUp is still there, so a refusal writes
  // nothing back.
  s.Do([] { EXPECT_EQ(gValoresLineasParalelas.pkInicial, 0.0); });
  s.SetText(D::kIdPKInicial, "10").SetText(D::kIdIntervalo, "4").SetText(D::kIdEspaciado, "0");
  // Index 1 in both combos differs from the zeroed start, so finding 1 afterwards shows that this
  // OK stored it.
  s.SelectCombo(D::kIdSentido, 1).SelectCombo(D::kIdTresbolillo, 1);
  Aceptar(s);
  s.Advance(1100).Advance(500).Do([] { EXPECT_NE(::GetDlgItem(a::ActiveDialog(), CDlgGraficoBase::kIdEstado), nullptr); });
  s.Close().Close();
  D dlg(nullptr);
  Abrir(std::move(s), dlg);
  EXPECT_EQ(gValoresLineasParalelas.pkInicial, 10.0);
  EXPECT_EQ(gValoresLineasParalelas.intervalo, 4.0);
  EXPECT_EQ(gValoresLineasParalelas.espaciado, 0.0);
  EXPECT_EQ(gValoresLineasParalelas.sentido, 1);
  EXPECT_EQ(gValoresLineasParalelas.tresbolillo, 1);
  // A new set-up shows them.
  a::Script t;
  t.Do([] {
    EXPECT_EQ(a::Text(D::kIdPKInicial), "10.000");
    EXPECT_EQ(a::Text(D::kIdIntervalo), "4.000");
    EXPECT_EQ(a::Text(D::kIdEspaciado), "0.000");
  });
  t.Close();
  // A separate dialog object, so the texts it opens with come through gValoresLineasParalelas and
  // not from the first dialog's members.
  D otro(nullptr);
  Abrir(std::move(t), otro);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The calculation form: the crossing of the two infinite lines, its height
// by signed position along each line.
TEST_F(PreparacionLineas, IntersectionComputesTheCrossingAndItsHeight) {
  using D = CDlgInterseccionLineas;
  const double u = kSinValorReplanteo;
  // The expected height is the mean of the two lines' heights at the crossing: (115 + 95) / 2 =
  // 105 in the first case. An unset end height makes the result unset; plain interpolation of the
  // third case would give -24999962.250, a number that no longer reads as unset.
  struct Caso {
    const char* nombre;
    Elegido p[4];
    const char *x, *y, *z;
  } casos[] = {
      // Line 1 from 100 to 110 over 10 m, crossed 5 m beyond its end: 115;
      // line 2 crossed 5 m behind its first point: 100 - (-5) * 1 ... 95.
      {"beyond an end and behind the first point", {{kX, kY, 100}, {kX + 10, kY, 110}, {kX + 15, kY + 5, 100},
                                                     {kX + 15, kY + 15, 110}},
       "440228.517", "4474123.842", "105.000"},
      {"equal heights", {{kX, kY, 50}, {kX + 10, kY, 50}, {kX + 5, kY - 5, 50}, {kX + 5, kY + 5, 50}},
       "440218.517", "4474123.842", "50.000"},
      {"an unset height", {{kX, kY, u}, {kX + 10, kY, 50}, {kX + 5, kY - 5, 50}, {kX + 5, kY + 5, 50}},
       "440218.517", "4474123.842", "-99999999.000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gElegidos = {c.p[0], c.p[1], c.p[2], c.p[3]};
    a::Script s;
    s.Click(D::kIdPunto1).Click(D::kIdPunto2).Click(D::kIdPunto3).Click(D::kIdPunto4);
    s.Do([] { EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(a::ActiveDialog(), D::kIdPedirCodigo))); });
    Aceptar(s);
    s.Do([&] {
      EXPECT_EQ(a::Text(CDlgPuntoInterseccion::kIdX), c.x);
      EXPECT_EQ(a::Text(CDlgPuntoInterseccion::kIdY), c.y);
      EXPECT_EQ(a::Text(CDlgPuntoInterseccion::kIdZ), c.z);
    });
    // The first Close ends the result dialog, the second the set-up beneath it.
    s.Close().Close();
    D dlg(nullptr);
    dlg.FijarOpcion(1);
    Abrir(std::move(s), dlg);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionLineas, IntersectionNeedsFourPointsAndCrossingLines) {
  using D = CDlgInterseccionLineas;
  // Option 0 stakes the crossing out and option 1 calculates it; both must refuse a missing fourth
  // point with the same message.
  for (int opcion : {0, 1}) {
    SCOPED_TRACE(opcion);
    gMostrados.clear();
    gElegidos = {{kX, kY, 1}, {kX + 10, kY, 1}, {kX, kY + 5, 1}, {kX, kY, 9, false}};
    a::Script s;
    s.Click(D::kIdPunto1).Click(D::kIdPunto2).Click(D::kIdPunto3);
    Aceptar(s);
    s.AnswerBox(IDOK, M(1, 7, 158));
    // Cancelled: the point stays unchosen, not the origin.
    s.Click(D::kIdPunto4);
    Aceptar(s);
    s.AnswerBox(IDOK, M(1, 7, 158));
    s.Close();
    D dlg(nullptr);
    dlg.FijarOpcion(opcion);
    Abrir(std::move(s), dlg);
    ASSERT_EQ(gMostrados.size(), 4u);
    EXPECT_EQ(gMostrados[3].x, kSinValorReplanteo);
    EXPECT_FALSE(dlg.m_puntos[3].elegido);
  }
  // Parallel lines: the calculation says so and closes.
  gMostrados.clear();
  // Both lines run due east, 5 m apart, so they have no crossing. The cancelled fifth answer
  // carries kX + 99, which must not replace the fourth point's kX + 10.
  gElegidos = {{kX, kY, 1}, {kX + 10, kY, 1}, {kX, kY + 5, 1}, {kX + 10, kY + 5, 1}, {kX + 99, kY, 7, false}};
  a::Script s;
  s.Click(D::kIdPunto1).Click(D::kIdPunto2).Click(D::kIdPunto3).Click(D::kIdPunto4);
  // A cancelled choice keeps the point and its text.
  s.Click(D::kIdPunto4).Do([] { EXPECT_EQ(a::Text(D::kIdFuente4), "Fuente 4"); });
  Aceptar(s);
  // No Close step follows: after this message the dialog ends by itself with IDOK, and a leftover
  // step would fail in Abrir.
  s.AnswerBox(IDOK, M(1, 7, 159));
  D dlg(nullptr);
  dlg.FijarOpcion(1);
  EXPECT_EQ(Abrir(std::move(s), dlg), IDOK);
  EXPECT_EQ(dlg.m_puntos[3].punto.x, kX + 10);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// FijarOpcion is not called, so this runs the form the dialog has by default, the stake-out.
// Closing the screen must lead back to the set-up, unlike the calculation on parallel lines, which
// ends it.
TEST_F(PreparacionLineas, IntersectionStakeOutRunsTheModeAndStaysOpen) {
  using D = CDlgInterseccionLineas;
  gElegidos = {{kX, kY, 1}, {kX + 10, kY, 1}, {kX + 5, kY - 5, 1}, {kX + 5, kY + 5, 1}};
  D dlg(nullptr);
  a::Script s;
  s.Click(D::kIdPunto1).Click(D::kIdPunto2).Click(D::kIdPunto3).Click(D::kIdPunto4);
  Aceptar(s);
  s.Advance(1100).Advance(500).Do([] { EXPECT_NE(::GetDlgItem(a::ActiveDialog(), CDlgGraficoBase::kIdEstado), nullptr); });
  s.Close();
  s.Do([&] { EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd); });
  s.Close();
  Abrir(std::move(s), dlg);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
