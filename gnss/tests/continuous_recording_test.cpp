/*
 * Tests the screen that sets the triggers of a continuous survey: distance, time and height
 * difference. The fixture puts a hook in place of the survey screen, and what the dialog hands
 * over ends up in gRecibidos. The dialog stays open after a successful start too, so the scripts
 * close it themselves and success is read from gRecibidos and the stored settings, not from the
 * result of DoModal.
 */
#include <string>
#include <vector>

#include "gnss/continuous_recording_dialog.h"
#include "gnss/tests/rover_setup_fixture.h"
#include "platform/testing/screen_layout.h"

namespace a = plat::automation;

namespace {

// At namespace scope because the hook is a lambda without captures, which could not reach a member
// of the fixture.
std::vector<LevantamientoContinuo> gRecibidos;

// Sets the hook before a test and takes it away afterwards, so that no later test records into the
// list.
class GrabacionContinua : public ConfiguracionReceptorTest {
 protected:
  void SetUp() override {
    ConfiguracionReceptorTest::SetUp();
    gRecibidos.clear();
    FijarLevantamientoContinuo([](CWnd*, const LevantamientoContinuo& l) { gRecibidos.push_back(l); });
  }
  void TearDown() override {
    FijarLevantamientoContinuo(nullptr);
    ConfiguracionReceptorTest::TearDown();
  }
  static void Marcar(a::Script& s, int id, bool activo) {
    // The state is read when the step runs, not when the script is written, as the settings decide
    // how the box opens. A click toggles, so it is made only if the state differs: a box already
    // on and wanted on is left alone. The values are copied because the arguments are gone by
    // then.
    s.Do([id, activo] {
      if (a::IsChecked(id) != activo) a::Click(id);
    });
  }
  using D = CDlgGrabacionContinua;
};

// Only the switched-on triggers are checked, time first; the first failing
// one keeps the screen open.
TEST_F(GrabacionContinua, ValidatesTheSwitchedOnTriggersInOrder) {
  // A time of 0.05 is too short and 0.1 is enough; a distance of 0.005 is too small and a height
  // difference of 0.01 is enough. In the third case distance and time are both 0, yet one box
  // appears, since checking stops at the first fault. The "x" does no harm because its trigger is
  // off.
  struct Caso {
    const char* nombre;
    bool distancia, tiempo, desnivel;
    const char* textoDistancia;
    const char* textoTiempo;
    const char* textoDesnivel;
    bool aceptado;
    int cajas;
  } casos[] = {
      {"time 0.05 refused", true, true, true, "5.00", "0.05", "3.00", false, 1},
      {"time 0.1 accepted", true, true, true, "5.00", "0.1", "3.00", true, 0},
      {"time refused before the distance", true, true, false, "0", "0", "", false, 1},
      {"distance 0.005 refused", true, false, false, "0.005", "", "", false, 1},
      {"height difference 0.01 accepted", false, false, true, "", "x", "0.01", true, 0},
      {"only the height trigger: the others are not read", false, false, true, "", "", "2.50", true, 0},
      {"no trigger", false, false, false, "5", "2", "3", false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    gRecibidos.clear();
    D dlg(nullptr);
    a::Script s;
    Marcar(s, D::kIdConDistancia, c.distancia);
    Marcar(s, D::kIdConTiempo, c.tiempo);
    Marcar(s, D::kIdConDesnivel, c.desnivel);
    s.SetText(D::kIdDistancia, c.textoDistancia).SetText(D::kIdTiempo, c.textoTiempo);
    s.SetText(D::kIdDesnivel, c.textoDesnivel);
    Aceptar(s);
    if (c.cajas) s.AnswerBox(IDOK);
    s.Close();
    a::Run(std::move(s));
    // IDCANCEL also for the accepted cases: the screen comes back after the survey and the script
    // closes it.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(gRecibidos.size(), c.aceptado ? 1u : 0u);
    EXPECT_EQ(Cajas().size(), static_cast<std::size_t>(c.cajas));
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The refusals name the failing field: time first even when the distance is
// wrong too, and no trigger at all is its own warning.
TEST_F(GrabacionContinua, TheFirstFailingFieldIsReported) {
  D dlg(nullptr);
  a::Script s;
  // Both values are wrong, and the focus on the time field shows which one was checked first.
  s.SetText(D::kIdDistancia, "0").SetText(D::kIdTiempo, "0");
  Aceptar(s);
  s.AnswerBox(IDOK).Do([] { EXPECT_EQ(GetDlgCtrlID(GetFocus()), D::kIdTiempo); });
  // One click each turns the three triggers off, which also disables their fields; accepting then
  // brings the warning about having no trigger.
  for (int id : {D::kIdConDistancia, D::kIdConTiempo, D::kIdConDesnivel}) s.Click(id);
  s.Do([] { EXPECT_FALSE(a::IsEnabled(D::kIdTiempo)); });
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 8, 75)).Close();
  a::Run(std::move(s));
  dlg.DoModal();
  Cajas();
  EXPECT_TRUE(gRecibidos.empty());
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The values reach the settings and the survey screen; an unchecked trigger
// is stored as 0.0 and 0, and the screen opens again after the survey.
TEST_F(GrabacionContinua, StoresTheTriggersAndHandsThemToTheSurvey) {
  // All three triggers start switched on, so the single click on the distance below turns it off.
  gConfiguracion.TomarLevDistancias = 5.0, gConfiguracion.TomarLevTiempo = 2.0;
  gConfiguracion.TomarLevDesnivel = 3.0;
  gConfiguracion.CheckLevDistancia = gConfiguracion.CheckLevTiempo = gConfiguracion.CheckLevDesnivel = 1;
  D dlg(nullptr);
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(D::kIdDistancia), "5.00");
    EXPECT_EQ(a::Text(D::kIdTiempo), "2.0");
    EXPECT_EQ(a::Text(D::kIdDesnivel), "3.00");
    EXPECT_FALSE(a::IsChecked(D::kIdTipoPosicion));
  });
  // The distance field is not emptied: it held 5.00 when its trigger went off, and the survey must
  // still receive 0.0.
  s.Click(D::kIdConDistancia).Click(D::kIdTipoPosicion).SetText(D::kIdTiempo, "1.5").SetText(D::kIdDesnivel, "0.25");
  Aceptar(s);
  s.Do([] { EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr); }).Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Fatal, because the first entry is read next.
  ASSERT_EQ(gRecibidos.size(), 1u);
  const LevantamientoContinuo& l = gRecibidos[0];
  EXPECT_EQ(l.distancia, 0.0);
  EXPECT_EQ(l.conDistancia, 0);
  EXPECT_EQ(l.tiempo, 1.5);
  EXPECT_EQ(l.conTiempo, 1);
  EXPECT_EQ(l.desnivel, 0.25);
  EXPECT_EQ(l.conDesnivel, 1);
  EXPECT_EQ(l.anadirTipoPosicion, 1);
  // Read back from the stored settings, so the test does not just see the values left in
  // gConfiguracion.
  RegistroConfiguracion leido;
  ASSERT_EQ(LeerConfiguracion(leido), 1);
  EXPECT_EQ(leido.TomarLevDistancias, 0.0);
  EXPECT_EQ(leido.CheckLevDistancia, 0);
  EXPECT_EQ(leido.TomarLevTiempo, 1.5);
  EXPECT_EQ(leido.TomarLevDesnivel, 0.25);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Without the survey screen the values are stored, nothing else shows and
// the screen stays.
TEST_F(GrabacionContinua, WithoutTheSurveyScreenTheValuesAreStoredAndItStays) {
  // Takes away the hook that SetUp installed; accepting then has no survey to call.
  FijarLevantamientoContinuo(nullptr);
  gConfiguracion.TomarLevTiempo = 2.0;
  gConfiguracion.CheckLevTiempo = 1;
  D dlg(nullptr);
  a::Script s;
  s.SetText(D::kIdTiempo, "2.5");
  Aceptar(s);
  // The dialog is still found after accepting, so this step has to close it.
  s.Do([] { EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr); }).Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  RegistroConfiguracion leido;
  ASSERT_EQ(LeerConfiguracion(leido), 1);
  EXPECT_EQ(leido.TomarLevTiempo, 2.5);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The menu's entry runs the rover set-up first and stops when it is
// cancelled.
TEST_F(GrabacionContinua, TheMenuEntryNeedsAReadyRover) {
  // The only step closes the rover set-up. Had the recording screen followed, nothing would be
  // left to close it.
  a::Script s;
  s.Close();
  a::Run(std::move(s));
  AbrirGrabacionContinua(nullptr);
  EXPECT_EQ(a::StepsLeft(), 0u);
  // With no set-up pending the entry goes straight to the recording screen, which the step finds
  // by its template.
  gConfigurarMovilPendiente = 0;
  a::Script t;
  t.Do([] { EXPECT_NE(a::FindDialog(D::kPlantilla), nullptr); }).Close();
  a::Run(std::move(t));
  AbrirGrabacionContinua(nullptr);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Wider than high counts as landscape, so 320 by 240 in English is pictured as
// "screen-continuous-recording-en-landscape".
TEST_F(GrabacionContinua, FitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    D dlg(nullptr);
    a::Script s;
    // The step refers to the current case, which is still alive because the dialog runs within the
    // same round.
    s.Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-continuous-recording-" + nombre)).Close();
    a::Run(std::move(s));
    dlg.DoModal();
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
