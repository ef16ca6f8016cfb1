/*
 * Drives the epoch counter screen and the epoch list through whole modal runs. Each test prepares
 * a script of clock advances, clicks and readings and then calls DoModal, during which the script
 * plays; most readings are compared once the screen has closed. The fixture feeds fixes from a
 * timer on the same virtual clock, so data, worker and screen advance together. DoModal gives 1
 * whether the run is kept or cancelled, so the tests take the outcome from Estado.
 */
#include <cstdio>
#include <memory>
#include <string>

#include "gnss/epoch_dialog.h"
#include "gnss/epoch_list_dialog.h"
#include "gnss/tests/position_fixture.h"
#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"

namespace auto_ = plat::automation;

namespace {

// The receiver: a fresh fix every 100 ms of virtual time, moving north a
// little each time; Hp as the test sets it.
class EpochScreens : public PositionTest {
 protected:
  void SetUp() override {
    PositionTest::SetUp();
    ASSERT_EQ(PrepararJob(), 1);
    gSolucionesAceptadas = 15;
    Alimentar();
  }
  void TearDown() override {
    // The pending timer calls Alimentar on this object, so it has to go before the fixture does.
    plat::CancelClockTimer(temporizador_);
    PositionTest::TearDown();
  }
  void Alimentar() {
    ++paso_;
    char lat[16];
    std::snprintf(lat, sizeof lat, "4024.%04d", (paso_ * 7) % 10000);
    Fijo(lat, "N", "00342.2280", "W", 650.0, 4, hp_);
    // Each fix books the next, and temporizador_ follows the newest, which is the only one
    // pending. In the second between two epochs ten fixes move the latitude by 10 * 0.0007 =
    // 0.0070 minutes.
    temporizador_ = plat::AddClockTimer(plat::NowMs() + 100, [this] { Alimentar(); });
  }
  // A title-bar button of the screen showing: 10 pixels in from its left or
  // right end.
  static void TocarTitulo(bool derecha) {
    // The left button cancels, on the counter screen and in the list; the right one is the list's
    // OK.
    RECT r;
    GetWindowRect(auto_::ActiveDialog(), &r);
    auto_::ClickAt(derecha ? r.right - 10 : r.left + 10, r.top + 10);
  }
  static std::string Celda(int fila, int columna) {
    CListCtrl* l = static_cast<CListCtrl*>(CWnd::FromHandle(auto_::Control(CDlgListaEpocas::kIdLista)));
    return l->GetItemText(fila, columna);
  }

  auto_::Session session_;
  std::uint64_t temporizador_ = 0;
  int paso_ = 0;
  double hp_ = 0.012;
};

TEST_F(EpochScreens, TheCounterRisesOnceASecondAndTheScreenClosesItselfWithTheMean) {
  gNumeroEpocas = 5;
  CDlgEpocas dlg(nullptr);
  // "0" at 500 ms, and the first epoch is taken in the same turn.
  std::string contador[6];
  auto_::Script s;
  s.Advance(400).Do([&] { contador[0] = auto_::Text(CDlgEpocas::kIdContador); });
  s.Advance(200).Do([&] { contador[1] = auto_::Text(CDlgEpocas::kIdContador); });
  s.PressKey(VK_RETURN);  // does not close it
  // These readings fall at 1.6, 2.6, 3.6 and 4.6 s, each 100 ms after a turn. i is captured by
  // value because the step runs long after the loop has ended.
  for (int i = 2; i <= 5; ++i) s.Advance(1000).Do([&, i] { contador[i] = auto_::Text(CDlgEpocas::kIdContador); });
  s.Advance(1000);  // the last pause ends at 5.5 s, and so does the screen
  auto_::Run(std::move(s));
  const std::uint64_t inicio = plat::NowMs();
  EXPECT_EQ(dlg.DoModal(), 1);
  const std::uint64_t duracion = plat::NowMs() - inicio;
  EXPECT_GE(duracion, 5500u);
  EXPECT_LE(duracion, 6000u);
  EXPECT_EQ(contador[0], "") << "nothing before the first half second";
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(contador[i], std::to_string(i)) << i;
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});

  ASSERT_EQ(dlg.Estado(), 1);
  PosicionGPS p;
  p.tipoAltitud = 77;  // the caller's own fields stay
  double sx = 0, sy = 0, sz = 0;
  dlg.ObtenerResultado(p, &sx, &sy, &sz);
  EXPECT_EQ(p.tipoAltitud, 77);
  EXPECT_NEAR(p.altura, 650.0, 1e-9);
  EXPECT_GT(sy, 0.0) << "the epochs moved north";
  EXPECT_EQ(p.tipoSolucion, kSolucionFija);
}

TEST_F(EpochScreens, CancelStopsTheRunAndTheTimerClosesTheScreenWithoutAPoint) {
  gNumeroEpocas = 10;
  CDlgEpocas dlg(nullptr);
  std::string contador;
  bool abiertoTrasCancelar = false;
  auto_::Script s;
  // 2.1 s lies between the worker's turns at 1.5 and 2.5 s.
  s.Advance(2100).Do([] { TocarTitulo(false); });
  // The worker is in its pause: the screen stays until it has ended.
  s.Do([&] { abiertoTrasCancelar = auto_::FindDialog(CDlgEpocas::kPlantilla) != nullptr; });
  s.Advance(900);  // the worker sees the flag at 2.5 s; closed by 3 s
  auto_::Run(std::move(s));
  const std::uint64_t inicio = plat::NowMs();
  EXPECT_EQ(dlg.DoModal(), 1);
  EXPECT_LE(plat::NowMs() - inicio, 3000u);
  EXPECT_TRUE(abiertoTrasCancelar);
  EXPECT_EQ(dlg.Estado(), 0);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(EpochScreens, EndedFromOutsideWhileTheWorkerRunsTheScreenGoesSafely) {
  gNumeroEpocas = 10;
  auto dlg = std::make_unique<CDlgEpocas>(nullptr);
  auto_::Script s;
  s.Advance(2300).Do([] { EndDialog(auto_::ActiveDialog(), 1); });
  auto_::Run(std::move(s));
  EXPECT_EQ(dlg->DoModal(), 1);
  EXPECT_EQ(dlg->Estado(), 0);
  dlg.reset();  // the worker is stopped and joined, the clock standing still
  // Time moves on once the dialog is gone, so that a timer or message still aimed at it would show
  // itself here.
  auto_::Advance(3000);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(EpochScreens, TheListDropsAndRestoresEpochsAndItsOkNeedsOneIncluded) {
  gNumeroEpocas = 3;
  hp_ = 0.5;  // outside the style: with the list nothing is tested
  CDlgEpocas dlg(nullptr);
  dlg.lista = 1;
  std::string resumen[4], residuo[4], columnas, numero;
  auto_::Script s;
  // Three epochs end at 0.5 + 3 * 1 = 3.5 s, which leaves half a second for the list to open.
  s.Advance(4000);  // three epochs, then the list
  s.Do([&] {
    ASSERT_NE(auto_::FindDialog(CDlgListaEpocas::kPlantilla), nullptr);
    numero = Celda(2, 0) + "|" + Celda(2, 5) + "|" + Celda(2, 7);
    resumen[0] = auto_::Text(CDlgListaEpocas::kIdResumen);
    // Each click on a row switches its epoch out or back in. The three rows go out in turn,
    // leaving 2, 1 and then 0 included, and row 1 alone comes back before OK is accepted.
    auto_::ClickListRow(CDlgListaEpocas::kIdLista, 0, true);
    residuo[0] = Celda(0, 1) + Celda(0, 2) + Celda(0, 3);
    residuo[1] = Celda(1, 2);
    resumen[1] = auto_::Text(CDlgListaEpocas::kIdResumen);
    auto_::ClickListRow(CDlgListaEpocas::kIdLista, 1, true);
    resumen[2] = auto_::Text(CDlgListaEpocas::kIdResumen);
    auto_::ClickListRow(CDlgListaEpocas::kIdLista, 2, true);
    resumen[3] = auto_::Text(CDlgListaEpocas::kIdResumen);
  });
  s.Do([] { TocarTitulo(true); });  // OK with none included: nothing happens
  s.Do([&] {
    EXPECT_NE(auto_::FindDialog(CDlgListaEpocas::kPlantilla), nullptr);
    auto_::ClickListRow(CDlgListaEpocas::kIdLista, 1, true);
    residuo[2] = Celda(1, 2);
    residuo[3] = Celda(0, 2);
  });
  s.Do([] { TocarTitulo(true); });
  auto_::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), 1);

  EXPECT_EQ(numero, "3|0.500|8");
  EXPECT_EQ(resumen[0].rfind("ECM ", 0), 0u) << resumen[0];
  EXPECT_EQ(resumen[0].find('?'), std::string::npos) << resumen[0];
  EXPECT_EQ(residuo[0], "") << "an excluded epoch has no residuals";
  EXPECT_NE(residuo[1], "");
  // A single epoch equals its own mean, so the overall figure is 0.000, but the deviations divide
  // by n - 1 = 0 and stay unset, shown as "?".
  EXPECT_EQ(resumen[2], "ECM 0.000 Sx ?  Sy ?  Sz ?") << "one included";
  EXPECT_EQ(resumen[3], "ECM ? Sx ?  Sy ?  Sz ?") << "none included";
  EXPECT_EQ(residuo[2], "0.000") << "restored alone: its own mean";
  EXPECT_EQ(residuo[3], "");

  ASSERT_EQ(dlg.Estado(), 1);
  PosicionGPS p;
  double sx = 0, sy = 0, sz = 0;
  dlg.ObtenerResultado(p, &sx, &sy, &sz);
  // Row 1 was the only epoch included at OK, so the result carries the sentinel for the deviation
  // and not the 0 set above.
  EXPECT_EQ(sx, kGPSSinValor);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(EpochScreens, CancelInTheListTakesNoPoint) {
  gNumeroEpocas = 2;
  CDlgEpocas dlg(nullptr);
  dlg.lista = 1;
  auto_::Script s;
  s.Advance(3000).Do([] { TocarTitulo(false); });
  auto_::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), 1);
  EXPECT_EQ(dlg.Estado(), 0);
  EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
}

TEST_F(EpochScreens, BothScreensKeepTheirControlsOnScreenInEitherOrientation) {
  struct Caso {
    int ancho, alto;
  } casos[] = {{240, 320}, {320, 240}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ancho);
    // Opened inside the loop so that each pass gets a screen of the size under test.
    auto_::Session pantalla(c.ancho, c.alto);
    gNumeroEpocas = 1;
    CDlgEpocas dlg(nullptr);
    dlg.lista = 1;
    // A failed ASSERT returns from the lambda alone, so the script and the other checks still run.
    auto dentro = [&](int id) {
      RECT r{};
      ASSERT_TRUE(GetWindowRect(auto_::Control(id), &r)) << id;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= c.ancho && r.bottom <= c.alto)
          << id << " at " << r.left << "," << r.top << " " << r.right << "," << r.bottom;
    };
    auto_::Script s;
    // With one epoch the counter is up at 0.6 s; the run ends at 1.5 s, so the list is showing at
    // 2.1 s.
    s.Advance(600).Do([&] { dentro(CDlgEpocas::kIdContador); });
    s.Advance(1500).Do([&] {
      dentro(CDlgListaEpocas::kIdLista);
      dentro(CDlgListaEpocas::kIdResumen);
      // Nor is a heading or a cell of the list cut.
      EXPECT_EQ(plat::testing::LayoutFaults(auto_::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      TocarTitulo(false);
    });
    auto_::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(auto_::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
