// The stake-out options and the work mode of a stake-out kind.
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "gnss/stakeout_options_dialog.h"
#include "gnss/tests/option_screens_fixture.h"
#include "gnss/work_mode_dialog.h"
#include "gnss/working_values.h"

namespace a = plat::automation;

namespace {

// The coordinate of a point that has not been set. The working reference point goes back to it
// when it is let go.
constexpr double kSinValor = -99999999.0;

// The working values and the coordinate entry are globals apart from the settings, so this fixture
// resets them around each test.
class Replanteo : public PantallasOpcionesTest {
 protected:
  void SetUp() override {
    PantallasOpcionesTest::SetUp();
    IniciarValoresTrabajoGPS();
  }
  void TearDown() override {
    // Removes the entry function that a test may have installed; left in place it would answer the
    // "..." button in later tests.
    FijarEntradaCoordenadas(nullptr);
    IniciarValoresTrabajoGPS();
    PantallasOpcionesTest::TearDown();
  }
  // The settings file as its lines.
  std::set<std::string> Lineas() const {
    // A set ignores the order of the lines, which is enough here because the tests only ask which
    // lines went and which came.
    std::set<std::string> l;
    std::istringstream in(Fichero());
    for (std::string s; std::getline(in, s);) l.insert(s);
    return l;
  }
  // Reads the mode codes that the list carries as item data, in list order. The checks thus do not
  // depend on the entries' texts, which are message texts.
  static std::vector<int> Codigos(int id) {
    std::vector<int> c;
    const HWND h = a::Control(id);
    const int n = static_cast<int>(SendMessage(h, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) c.push_back(static_cast<int>(SendMessage(h, CB_GETITEMDATA, i, 0)));
    return c;
  }
};

// Each value is refused below 0 with the focus on it; 0 is accepted.
TEST_F(Replanteo, NegativeValuesAreRefusedOnTheirEditAndZeroIsAccepted) {
  // Also the order in which the loop goes through the edits. Each one is made negative while the
  // others hold accepted values, so the box and the focus can only be about that one.
  const int ids[] = {CDlgOpcionesReplanteo::kIdLongitudinal, CDlgOpcionesReplanteo::kIdTransversal,
                     CDlgOpcionesReplanteo::kIdVertical, CDlgOpcionesReplanteo::kIdDistancia};
  CDlgOpcionesReplanteo dlg(nullptr);
  a::Script s;
  s.Do([&] {
    EXPECT_EQ(a::Text(ids[0]), "0.020");
    EXPECT_EQ(a::Text(ids[3]), "2.0");
    EXPECT_FALSE(a::IsVisible(CDlgOpcionesReplanteo::kIdModo)) << "no stake-out kind";
    EXPECT_FALSE(a::IsVisible(CDlgOpcionesReplanteo::kIdGrabarAuto));
  });
  for (int id : ids) {
    s.SetText(id, "-0.001").Do([&] { dlg.OnOK(); });
    s.AnswerBox(IDOK, "El valor debe ser mayor o igual que 0.000");
    // id is captured by value because the step runs inside DoModal, after the loop has ended and
    // its variable is gone.
    s.Do([&, id] { EXPECT_EQ(::GetFocus(), a::Control(id)) << id; });
    // Leaves 0 in the edit so that the next OK gets past it; after the last round all four hold 0
    // and the final OK succeeds.
    s.SetText(id, "0");
  }
  s.Click(CDlgOpcionesReplanteo::kIdPedirCodigo).Click(CDlgOpcionesReplanteo::kIdVoz);
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  const RegistroConfiguracion g = Guardada();
  EXPECT_EQ(g.TolLongitudinal, 0.0);
  EXPECT_EQ(g.TolTransversal, 0.0);
  EXPECT_EQ(g.TolVertical, 0.0);
  EXPECT_EQ(g.RepDistMin, 0.0);
  EXPECT_EQ(g.RepPedirCodigo, 1);
  EXPECT_EQ(g.VozReplanteo, 1);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The entries each kind offers, carried by their codes, and the stored
// codes shown.
TEST_F(Replanteo, EachKindOffersItsCodes) {
  // The codes expected in the lists for each kind. Near and far share one set, so a row needs only
  // a numeric and a graphic list.
  struct Caso {
    int tipo;
    std::vector<int> numericos, graficos;
  } casos[] = {
      {0, {8, 16, 32, 64, 128}, {4, 4096}},
      {3, {8, 16, 32, 64, 128, 256}, {4, 4096}},
      {5, {256}, {2, 4096}},
      {10, {8, 16, 32, 64, 128, 8192}, {4, 4096}},
      {11, {8192}, {4096}},
      {8, {8}, {2048}},
  };
  // These are the stored codes that kind 3 shows: 64 and 4 are both on offer there, and the texts
  // of their entries are checked below.
  gConfiguracion.RepPkDespModNum = 64;
  gConfiguracion.RepPkDespModGrCer = 4;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    CDlgModoTrabajo dlg(nullptr);
    dlg.tipo = c.tipo;
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(Codigos(CDlgModoTrabajo::kIdNumerico), c.numericos);
      EXPECT_EQ(Codigos(CDlgModoTrabajo::kIdCercano), c.graficos);
      EXPECT_EQ(Codigos(CDlgModoTrabajo::kIdLejano), c.graficos);
      // The far list is filled with its codes although it is hidden.
      EXPECT_FALSE(a::IsVisible(CDlgModoTrabajo::kIdLejano));
      EXPECT_FALSE(a::IsEnabled(CDlgModoTrabajo::kIdPunto));
      if (c.tipo == 3) {
        EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdNumerico), M(1, 6, 10));
        EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdCercano), M(1, 6, 14));
      }
      if (c.tipo == 5) {
        EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdCercano), M(1, 6, 17));
      }
    });
    // Every round ends by cancelling, so no row stores codes that the next one would see.
    s.Do([&] { dlg.EndDialog(IDCANCEL); });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Kind 9 writes its three keys and no other line of the file (kind 10's
// keep theirs); the working codes follow.
TEST_F(Replanteo, SavingAKindChangesOnlyItsKeys) {
  gConfiguracion.RepPtSecModNum = 8;  // not offered for the kind: the first entry shows
  // The far key already holds 4096, so writing it again leaves its line the same and it does not
  // show up among the differences.
  gConfiguracion.RepPtSecModGrLej = 4096;
  // Keys of another kind, set to values of their own so that a save touching them would change the
  // file.
  gConfiguracion.RepLineasModNum = 8192;
  gConfiguracion.RepLineasModGrCer = 4;
  // Writes the complete file first, to have a state to compare the save with.
  ASSERT_EQ(GrabarConfiguracion(gConfiguracion), 1);
  const std::set<std::string> antes = Lineas();
  CDlgModoTrabajo dlg(nullptr);
  dlg.tipo = 9;
  a::Script s;
  s.SelectCombo(CDlgModoTrabajo::kIdCercano, 1).Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The difference is taken both ways: a key whose value changes gives one line in each set, and a
  // key that is added or lost gives a line in only one.
  std::set<std::string> quitadas, nuevas;
  const std::set<std::string> despues = Lineas();
  for (const std::string& l : antes)
    if (!despues.count(l)) quitadas.insert(l);
  for (const std::string& l : despues)
    if (!antes.count(l)) nuevas.insert(l);
  // The numeric list was never touched, yet 8 becomes 256: the stored code was not on offer, so
  // the first entry shown is what OK saves. The near code goes from 2 to 4096 through the choice
  // of entry 1.
  EXPECT_EQ(quitadas, (std::set<std::string>{"RepPtSecModNum=8", "RepPtSecModGrCer=2"}));
  EXPECT_EQ(nuevas, (std::set<std::string>{"RepPtSecModNum=256", "RepPtSecModGrCer=4096"}));
  EXPECT_EQ(gModoTrabajoReplanteo.numerico, 256);
  EXPECT_EQ(gModoTrabajoReplanteo.cercano, 4096);
  EXPECT_EQ(gModoTrabajoReplanteo.lejano, 4096);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Kind 8 has no keys: nothing of the file changes and all working codes
// come from the choice, near and far the graphic one.
TEST_F(Replanteo, AKindWithoutKeysStoresNone) {
  // The file has to exist beforehand, or the comparison would say nothing about lines being left
  // alone.
  ASSERT_EQ(GrabarConfiguracion(gConfiguracion), 1);
  const std::set<std::string> antes = Lineas();
  CDlgModoTrabajo dlg(nullptr);
  dlg.tipo = 8;
  a::Script s;
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Lineas(), antes);
  EXPECT_EQ(gModoTrabajoReplanteo.numerico, 8);
  // Kind 8 offers the single codes 8 and 2048, so OK without any choice gives these, and the far
  // code is the same as the near one.
  EXPECT_EQ(gModoTrabajoReplanteo.cercano, 2048);
  EXPECT_EQ(gModoTrabajoReplanteo.lejano, 2048);
}

// Numeric 64 needs a staked point, 16 a reference point; without the
// coordinate entry "..." takes no point, with it the entered point becomes
// the working reference.
TEST_F(Replanteo, NumericCodesThatNeedAPointAskForIt) {
  CDlgModoTrabajo dlg(nullptr);
  dlg.tipo = 0;
  a::Script s;
  // SelectCombo takes the place in the list, not the code: for kind 0 the list is 8, 16, 32, 64,
  // 128, so entry 3 is 64 and entry 1 is 16. After each refusal the screen stays open and the
  // script goes on with another choice.
  s.SelectCombo(CDlgModoTrabajo::kIdNumerico, 3).Do([&] { dlg.OnOK(); }).AnswerBox(IDOK, M(1, 6, 6));
  s.SelectCombo(CDlgModoTrabajo::kIdNumerico, 1).Do([&] { EXPECT_TRUE(a::IsEnabled(CDlgModoTrabajo::kIdPunto)); });
  s.Do([&] { dlg.OnOK(); }).AnswerBox(IDOK, M(1, 6, 7));
  // No entry function is installed yet, so the button leaves the name empty.
  s.Click(CDlgModoTrabajo::kIdPunto).Do([] { EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdNombrePunto), ""); });
  s.Do([&] {
    // Stands in for the coordinate entry and is installed while the screen is open, so the same
    // button now finds it. It checks what it is given: the title, the receiver not allowed, and an
    // x of 0 rather than the value of an unset point. Returning IDOK accepts the point.
    FijarEntradaCoordenadas([](EntradaCoordenadas& p) {
      EXPECT_EQ(std::string(p.titulo), M(1, 6, 19));
      EXPECT_EQ(p.permitirReceptor, 0);
      EXPECT_EQ(p.x, 0.0);
      plat::CopyBounded(p.nombre, sizeof p.nombre, "R1");
      p.x = 100.0;
      p.y = 200.0;
      p.z = 30.0;
      return IDOK;
    });
  });
  s.Click(CDlgModoTrabajo::kIdPunto).Do([&] { EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdNombrePunto), "R1"); });
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Guardada().RepPtModNum, 16);
  EXPECT_STREQ(gPuntoReferenciaReplanteo.nombre, "R1");
  EXPECT_EQ(gPuntoReferenciaReplanteo.y, 200.0);

  // Opened again the reference is shown; another code lets it go.
  CDlgModoTrabajo otra(nullptr);
  // A second screen of the same kind starts from the globals that the first one left: code 16 and
  // the reference R1.
  otra.tipo = 0;
  a::Script t;
  t.Do([&] { EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdNombrePunto), "R1"); });
  // Entry 0 is code 8, which needs no point, so the name is blanked and "..." disabled at once.
  // The working reference itself is checked after OK, when its name is empty and its x is back to
  // the unset value.
  t.SelectCombo(CDlgModoTrabajo::kIdNumerico, 0).Do([&] {
    EXPECT_EQ(a::Text(CDlgModoTrabajo::kIdNombrePunto), "");
    EXPECT_FALSE(a::IsEnabled(CDlgModoTrabajo::kIdPunto));
  });
  t.Do([&] { otra.OnOK(); });
  a::Run(std::move(t));
  EXPECT_EQ(otra.DoModal(), IDOK);
  EXPECT_STREQ(gPuntoReferenciaReplanteo.nombre, "");
  EXPECT_EQ(gPuntoReferenciaReplanteo.x, kSinValor);
  EXPECT_EQ(gModoTrabajoReplanteo.numerico, 8);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// With a kind the options open its work mode.
TEST_F(Replanteo, TheOptionsOfAKindOpenItsWorkMode) {
  CDlgOpcionesReplanteo dlg(nullptr);
  // A kind makes the work mode button visible; the first test, which sets none, expects it hidden.
  dlg.tipo = 5;
  a::Script s;
  s.Do([&] { EXPECT_TRUE(a::IsVisible(CDlgOpcionesReplanteo::kIdModo)); });
  s.Click(CDlgOpcionesReplanteo::kIdModo);
  s.Do([&] {
    ASSERT_NE(a::FindDialog(CDlgModoTrabajo::kPlantilla), nullptr);
    EXPECT_EQ(Codigos(CDlgModoTrabajo::kIdNumerico), std::vector<int>{256});
    // Ends the work mode screen, which lies on top. The options screen below it is still running
    // and is closed by the next step.
    EndDialog(a::ActiveDialog(), IDCANCEL);
  });
  s.Do([&] { dlg.EndDialog(IDCANCEL); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(Fichero(), "") << "cancelled: nothing stored";
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(Replanteo, BothScreensFitBothOrientationsAndLanguages) {
  CadaPantalla("stakeout-options", [] {
    CDlgOpcionesReplanteo dlg(nullptr);
    dlg.tipo = 0;
    dlg.DoModal();
  });
  // A reference point together with code 16 makes the screen show the point's name, so the layout
  // is checked with that field filled.
  gPuntoReferenciaReplanteo = {"Referencia 1", 1.0, 2.0, 3.0};
  gConfiguracion.RepPtModNum = 16;
  CadaPantalla("work-mode", [] {
    CDlgModoTrabajo dlg(nullptr);
    dlg.tipo = 0;
    dlg.DoModal();
  });
}

}  // namespace
