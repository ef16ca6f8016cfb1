// The new-local-system dialog (model and mode) and the control-point pair
// editor: what they show, what they store and what they refuse.
#include <cstring>
#include <string>
#include <vector>

#include "crsui/control_pair_editor.h"
#include "crsui/new_local_system_dialog.h"
#include "gnss/coordinate_entry.h"
#include "crsui/tests/crsui_fixture.h"

namespace {

using namespace crsui_testing;
using NS = CDlgNuevoSistemaLocal;
using PP = CDlgParPuntos;

class DialogosLocales : public CatalogoTest {
 protected:
  // Queues the script and opens the dialog, whose modal loop plays it. DoModal returns once the
  // dialog closes, so a script normally has to end with a step that closes it. The script comes by
  // value, which leaves the caller's copy untouched.
  template <class D>
  int Correr(D& dlg, ui::Script s) {
    ui::Run(std::move(s));
    int r = static_cast<int>(dlg.DoModal());
    ui::Advance(1000);
    return r;
  }
  // LB_GETCURSEL gives -1 (LB_ERR) when no row is selected, which the tests use as "no model
  // chosen".
  static int Lista(int id) { return static_cast<int>(SendMessage(ui::Control(id), LB_GETCURSEL, 0, 0)); }
  static std::vector<std::string> Entradas(int id) {
    std::vector<std::string> r;
    HWND l = ui::Control(id);
    int n = static_cast<int>(SendMessage(l, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      // LB_GETTEXT takes no buffer size, so an entry has to fit in 255 characters and its
      // terminating zero.
      char b[256] = {};
      SendMessage(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
      r.push_back(b);
    }
    return r;
  }
};

TEST_F(DialogosLocales, TheNewSystemDialogGivesTheKindOfTheChosenModel) {
  struct Caso {
    int dimension, entrada;
    bool parametros;
    int tipo;
    std::vector<std::string> modelos;
  };
  // The kind follows from dimension and list row together: 2D gives 0 and 1, 3D gives 4 and 5, 2D
  // + 1D gives 7 and 8. The mode changes from case to case, so both ways of giving the system are
  // seen in every dimension.
  const std::vector<Caso> casos = {
      {0, 0, false, 0, {M(1, 1, 155), M(1, 1, 156)}}, {0, 1, true, 1, {M(1, 1, 155), M(1, 1, 156)}},
      {1, 0, false, 4, {M(1, 1, 155), M(1, 1, 157)}}, {1, 1, true, 5, {M(1, 1, 155), M(1, 1, 157)}},
      {2, 0, true, 7, {M(1, 1, 158), M(1, 1, 159)}},  {2, 1, false, 8, {M(1, 1, 158), M(1, 1, 159)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.dimension) + "/" + std::to_string(c.entrada));
    NS dlg;
    ui::Script s;
    s.Do([] {
      EXPECT_EQ(Combo(NS::kIdDimension), (std::vector<std::string>{"2D", "3D", "2D + 1D"}));
      EXPECT_EQ(Indice(NS::kIdDimension), 0);
      EXPECT_EQ(Lista(NS::kIdModelo), -1);
      EXPECT_TRUE(ui::IsChecked(NS::kIdPorPuntos));
    });
    // Nothing chosen yet.
    Aceptar(s);
    s.AnswerBox(IDOK, M(1, 9, 252));
    // A model chosen, then another dimension: the choice is gone.
    s.SelectList(NS::kIdModelo, 1).SelectCombo(NS::kIdDimension, c.dimension == 1 ? 2 : 1).Do([] {
      EXPECT_EQ(Lista(NS::kIdModelo), -1);
    });
    // OK is refused with the same message as before, so the earlier choice is gone from what the
    // dialog would store and not just from the list.
    Aceptar(s);
    s.AnswerBox(IDOK, M(1, 9, 252));
    // The step before moved to a different dimension (2 when the case is 1, else 1), so this is a
    // real change and the list has to be filled again.
    s.SelectCombo(NS::kIdDimension, c.dimension).Do([&] { EXPECT_EQ(Entradas(NS::kIdModelo), c.modelos); });
    s.SelectList(NS::kIdModelo, c.entrada);
    // By points is the mode a new dialog starts in, so just the other mode needs a click.
    if (c.parametros) s.Click(NS::kIdPorParametros);
    Aceptar(s);
    EXPECT_EQ(Correr(dlg, s), IDOK);
    EXPECT_EQ(dlg.tipo, c.tipo);
    EXPECT_EQ(dlg.modo, c.parametros ? 1 : 0);
  }
  EXPECT_TRUE(ui::Failures().empty());
}

CPuntoControl Par(const char* nombre, double ox, double oy, double oz, double dx, double dy, double dz) {
  CPuntoControl p;
  p.FijarNombre(nombre);
  p.FijarOrigen(ox, oy, oz);
  p.FijarDestino(dx, dy, dz);
  return p;
}

// The editor works on the last pair of the list it is given. The script first checks what is
// shown, then tries names and numbers that are refused, and in the end stores a changed pair; the
// first pair is there to show that it stays untouched.
TEST_F(DialogosLocales, ThePairEditorShowsAndStoresTheLastPair) {
  CListaPuntosControl lista;
  lista.AnadirOActualizar(Par("first", 1, 2, 3, 4, 5, 6));
  // The target height is unset, which the editor shows as an empty field and not as the number
  // that stands for it.
  CPuntoControl p = Par("7", 440000.5, 4470000.25, 650.125, 100.0, 200.0, kNoDefinido);
  p.FijarControlHorizontal(true);
  p.FijarControlVertical(false);
  lista.AnadirOActualizar(p);
  PP dlg;
  dlg.lista = &lista;
  ui::Script s;
  s.Do([] {
    EXPECT_EQ(ui::Text(PP::kIdNombre), "7");
    EXPECT_EQ(ui::Text(PP::kIdXOrigen), "440000.500");
    EXPECT_EQ(ui::Text(PP::kIdYOrigen), "4470000.250");
    EXPECT_EQ(ui::Text(PP::kIdZOrigen), "650.125");
    EXPECT_EQ(ui::Text(PP::kIdXDestino), "100.000");
    EXPECT_EQ(ui::Text(PP::kIdZDestino), "");
    EXPECT_TRUE(ui::IsChecked(PP::kIdControlH));
    EXPECT_FALSE(ui::IsChecked(PP::kIdControlV));
    EXPECT_TRUE(ui::IsVisible(PP::kIdElegirOrigen));
    EXPECT_TRUE(ui::IsEnabled(PP::kIdZOrigen));
  });
  // Without the coordinate entry the pick changes nothing.
  s.Click(PP::kIdElegirDestino).Do([] { EXPECT_EQ(ui::Text(PP::kIdXDestino), "100.000"); });
  // Names that a file would read back otherwise are refused or mended.
  s.SetText(PP::kIdNombre, "");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 1, 126));
  s.SetText(PP::kIdNombre, "?");
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 1, 226));
  // A number that is not one is refused and nothing is stored.
  s.SetText(PP::kIdNombre, "new name").SetText(PP::kIdYDestino, "1,5");
  // The new name would be acceptable, but the decimal comma in "1,5" is not. The list still holds
  // "7" afterwards, so the fields are checked together before one of them is stored.
  Aceptar(s);
  s.AnswerBox(IDOK).Do([&] { EXPECT_STREQ(lista.Elemento(1).Nombre(), "7"); });
  s.SetText(PP::kIdYDestino, "abc");
  Aceptar(s);
  s.AnswerBox(IDOK);
  // An emptied coordinate is stored unset.
  s.SetText(PP::kIdYDestino, "-12.5").SetText(PP::kIdXOrigen, "").Click(PP::kIdControlV);
  Aceptar(s);
  EXPECT_EQ(Correr(dlg, s), IDOK);
  const CPuntoControl& q = lista.Elemento(1);
  // The space was mended to an underscore, since points files use spaces between their fields.
  EXPECT_STREQ(q.Nombre(), "new_name");
  EXPECT_FALSE(Definido(q.XOrigen()));
  EXPECT_DOUBLE_EQ(q.YDestino(), -12.5);
  EXPECT_DOUBLE_EQ(q.ZOrigen(), 650.125);
  // Unset before and left empty, so it goes round the editor unchanged.
  EXPECT_FALSE(Definido(q.ZDestino()));
  EXPECT_TRUE(q.ControlHorizontal());
  // Started as false; the one click in the script turned it on.
  EXPECT_TRUE(q.ControlVertical());
  // The first pair is not the one edited.
  EXPECT_STREQ(lista.Elemento(0).Nombre(), "first");
  EXPECT_DOUBLE_EQ(lista.Elemento(0).XOrigen(), 1.0);
  EXPECT_TRUE(ui::Failures().empty());
}

// With the coordinate entry installed, a pick fills the side it was asked
// for; a cancelled entry leaves the fields as they were.
TEST_F(DialogosLocales, PickedCoordinatesFillTheirSide) {
  // Static so that the lambda below can read it without a capture, and so that a script step can
  // change the answer while the editor is open.
  static int respuesta;
  // Set apart from the declaration, because a static keeps IDCANCEL from the end of an earlier run
  // when the test is repeated.
  respuesta = IDOK;
  FijarEntradaCoordenadas([](EntradaCoordenadas& p) {
    // The fourth decimal of x is there on purpose: the field shows 440123.456, and the pair later
    // holds exactly that, so what is stored is the text of the field and not the picked number.
    p.x = 440123.4564, p.y = 4470000.0, p.z = -3.25;
    return respuesta;
  });
  CListaPuntosControl lista;
  lista.AnadirOActualizar(Par("1", 1, 2, 3, 4, 5, 6));
  PP dlg;
  dlg.lista = &lista;
  ui::Script s;
  s.Click(PP::kIdElegirDestino).Do([] {
    EXPECT_EQ(ui::Text(PP::kIdXDestino), "440123.456");
    EXPECT_EQ(ui::Text(PP::kIdYDestino), "4470000.000");
    EXPECT_EQ(ui::Text(PP::kIdZDestino), "-3.250");
    EXPECT_EQ(ui::Text(PP::kIdXOrigen), "1.000");
    // From here on the entry still fills in its numbers but answers Cancel, so the origin has to
    // stay at 1.000.
    respuesta = IDCANCEL;
  });
  s.Click(PP::kIdElegirOrigen).Do([] { EXPECT_EQ(ui::Text(PP::kIdXOrigen), "1.000"); });
  Aceptar(s);
  EXPECT_EQ(Correr(dlg, s), IDOK);
  // The entry is process-wide. Left installed, it would answer the pick in tests that expect none
  // to be there.
  FijarEntradaCoordenadas(nullptr);
  EXPECT_DOUBLE_EQ(lista.Elemento(0).XDestino(), 440123.456);
  EXPECT_DOUBLE_EQ(lista.Elemento(0).ZDestino(), -3.25);
  EXPECT_DOUBLE_EQ(lista.Elemento(0).XOrigen(), 1.0);
  EXPECT_TRUE(ui::Failures().empty());
}

TEST_F(DialogosLocales, APlaneOrFlaglessModelLeavesZAndFlagsAsTheyWere) {
  struct Caso {
    bool plano, sinControles;
  };
  for (const Caso& c : {Caso{true, false}, Caso{false, true}}) {
    SCOPED_TRACE(c.plano ? "plane" : "no flags");
    CListaPuntosControl lista;
    CPuntoControl p = Par("1", 10, 20, 30, 40, 50, 60);
    p.FijarControlHorizontal(false);
    p.FijarControlVertical(true);
    lista.AnadirOActualizar(p);
    PP dlg;
    dlg.lista = &lista;
    dlg.plano = c.plano;
    dlg.sinControles = c.sinControles;
    // Hides the pick buttons, independently of the two model settings under test.
    dlg.botonesElegir = false;
    ui::Script s;
    s.Do([&] {
      EXPECT_FALSE(ui::IsVisible(PP::kIdElegirOrigen));
      EXPECT_FALSE(ui::IsEnabled(PP::kIdControlH));
      EXPECT_FALSE(ui::IsEnabled(PP::kIdControlV));
      EXPECT_EQ(ui::IsEnabled(PP::kIdZOrigen), !c.plano);
      // In the plane case the heights are blank on screen although the pair has them.
      EXPECT_EQ(ui::Text(PP::kIdZOrigen), c.plano ? "" : "30.000");
    });
    s.SetText(PP::kIdXOrigen, "11");
    Aceptar(s);
    EXPECT_EQ(Correr(dlg, s), IDOK);
    const CPuntoControl& q = lista.Elemento(0);
    EXPECT_DOUBLE_EQ(q.XOrigen(), 11.0);
    // An empty height field normally stores an unset value. In a plane model it must be skipped
    // instead, or opening and closing the editor would lose the 30 and 60 of the pair.
    EXPECT_DOUBLE_EQ(q.ZOrigen(), 30.0);
    EXPECT_DOUBLE_EQ(q.ZDestino(), 60.0);
    EXPECT_TRUE(q.ControlVertical());
    EXPECT_FALSE(q.ControlHorizontal());
  }
  // Without a list the editor closes as with Cancel.
  PP vacio;
  // The script has no steps, so the result can only come from the editor closing by itself.
  EXPECT_EQ(Correr(vacio, ui::Script()), IDCANCEL);
}

}  // namespace
