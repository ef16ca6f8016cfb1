// The point stake-out screen end to end over a scripted rover: how stores
// move through the targets of each way, the nearest target, the three-page
// bar and its refresh, the close view's inert map commands and the hot key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/gps/registros_gps.h"
#include "gnss/receiver_bar.h"
#include "platform/testing/screen_layout.h"
#include "survey/tests/point_stakeout_fixture.h"

namespace a = plat::automation;

namespace {

using P = CDlgReplanteoModoPuntos;
// Runs the stake-out screen against the test receiver: a script clicks the bar while simulated
// time advances, and the tests look at the current target, the bar's pictures and texts, and the
// lines stored in the results file. Preparar must return 1 before DoModal. Caminar starts the
// moving rover and Parar stops it, while Madrid and Datos feed single states of the receiver.
// After an action the script advances the time so that the screen's periodic refresh can run
// before the check.
constexpr int kItemGrafico = -40009, kItemHp = -40010, kItemVp = -40011;

// Adds what the screen tests share: targets along an east-west line through the rover, a runner
// that returns DoModal's result, and readers for the bar.
class PantallaReplanteoPuntos : public PuntosReplanteoTest {
 protected:
  // Targets east (dx > 0) or west of where the rover stands, named T1, T2...
  CVectorBloques<RegistroPunto> Objetivos(std::vector<double> dx) {
    CVectorBloques<RegistroPunto> v{128};
    for (std::size_t i = 0; i < dx.size(); ++i) {
      RegistroPunto r;
      std::snprintf(r.Nombre, sizeof r.Nombre, "T%zu", i + 1);
      r.X = fin_.x + dx[i], r.Y = fin_.y, r.Z = fin_.z;
      v.Anadir(r);
    }
    return v;
  }
  static int Correr(P& dlg, a::Script s) {
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    // Checks made inside steps are reported here too, so each run has to go through this helper.
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    return r;
  }
  static void Atras(a::Script& s) { s.ClickAt(20, 250 + 34); }
  static std::vector<int> Bitmaps(P& dlg) {
    std::vector<int> r;
    // The eight buttons keep their ids on the three pages and change only their pictures, so this
    // list tells which page is showing.
    for (int id : {kItemSatelites, kItemPdop, kItemSolucion, kItemGrafico, kItemBateria, kItemHp, kItemVp,
                   kItemPagina})
      r.push_back(dlg.BitmapBotonBarra(id));
    return r;
  }
  // The tabs enclose the whole field, so a longer text ending or starting in the same way does not
  // match.
  static std::string Descripcion(const char* nombre) { return "\t" + M(0, 3, 107) + " " + nombre + " _011_\t"; }
};

// Code and interval runs advance on each store and stay on the last target,
// which further stores store again; back ends with 2.
TEST_F(PantallaReplanteoPuntos, AListRunStoresAndAdvancesToTheLastTarget) {
  P dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(kSeleccionCodigo, Objetivos({0.5, 1.0, 1.5}), Objetivos({})), 1);
  std::vector<int> actuales;
  Caminar(100);
  a::Script s;
  s.Advance(1200);
  // The current target is noted after each store, once the screen has had 600 ms to move on.
  for (int i = 0; i < 4; ++i) s.ClickAt(kXGrabar, kYGrabar).Advance(600).Do([&] { actuales.push_back(dlg.Actual()); });
  Atras(s);
  EXPECT_EQ(Correr(dlg, std::move(s)), IDCANCEL);
  // Positions count from 0: the first store moves from T1 to T2, the second to T3, and the other
  // two find no further target. The results therefore name T1, T2, T3 and T3 again.
  EXPECT_EQ(actuales, (std::vector<int>{1, 2, 2, 2}));
  const std::vector<std::string> r = Replanteados();
  ASSERT_EQ(r.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_NE(r[i].find(Descripcion(i < 3 ? ("T" + std::to_string(i + 1)).c_str() : "T3")),
                                       std::string::npos) << r[i];
  // The store is also noted in the receiver's own file, under the same mark.
  EXPECT_NE(Leer(gFicheroGPS).find("_011_"), std::string::npos);
}

TEST_F(PantallaReplanteoPuntos, SinglePointRunsEndWithTheFirstStore) {
  for (int seleccion : {kSeleccionIndividual, kSeleccionManual, kSeleccionGrafico}) {
    SCOPED_TRACE(seleccion);
    P dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(seleccion, Objetivos({0.5}), Objetivos({})), 1);
    Caminar(100);
    a::Script s;
    s.Advance(1200).ClickAt(kXGrabar, kYGrabar);
    // No back button in this script: the store itself closes the screen, with 1 and not the 2 that
    // back gives.
    EXPECT_EQ(Correr(dlg, std::move(s)), 1);
    // Stops the rover so that the next round starts it afresh.
    Parar();
  }
  // The results file is not emptied between rounds, so three runs of one store each leave three
  // lines.
  EXPECT_EQ(Replanteados().size(), 3u);
}

// The nearest unvisited target from where the rover stands; of two in one
// place the earlier; all visited, the target stays.
TEST_F(PantallaReplanteoPuntos, TheNearestWayVisitsEachTargetOnce) {
  P dlg(nullptr);
  // The rover has to be running before Preparar, which already needs a position to choose the
  // first target.
  Caminar(100);
  ASSERT_EQ(dlg.Preparar(kSeleccionCercano, Objetivos({5.0, 5.0, 2.0}), Objetivos({})), 1);
  // T3, 2 m away, wins over the two at 5 m.
  EXPECT_EQ(dlg.Actual(), 2);
  std::vector<int> actuales;
  a::Script s;
  s.Advance(1200);
  for (int i = 0; i < 2; ++i) s.ClickAt(kXGrabar, kYGrabar).Advance(600).Do([&] { actuales.push_back(dlg.Actual()); });
  // The third store leaves nothing unvisited. It is still written, but a box says so and the
  // target stays on T2, position 1.
  s.ClickAt(kXGrabar, kYGrabar).AnswerBox(IDOK, M(1, 3, 141)).Do([&] { actuales.push_back(dlg.Actual()); });
  Atras(s);
  EXPECT_EQ(Correr(dlg, std::move(s)), IDCANCEL);
  EXPECT_EQ(actuales, (std::vector<int>{0, 1, 1}));
  EXPECT_EQ(Replanteados().size(), 3u);
}

TEST_F(PantallaReplanteoPuntos, TheNearestWayNeedsAPosition) {
  Objeto()->ReiniciarDatos();
  P dlg(nullptr);
  // This box comes from Preparar, before any script runs, so its answer is queued beforehand.
  a::QueueMessageBoxAnswer(IDOK);
  EXPECT_EQ(dlg.Preparar(kSeleccionCercano, Objetivos({1.0}), Objetivos({})), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{M(1, 3, 142)});
}

// Page 3's previous and next stop at the ends of the list.
TEST_F(PantallaReplanteoPuntos, PreviousAndNextStopAtTheEnds) {
  P dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(kSeleccionIntervalo, Objetivos({1, 2, 3}), Objetivos({})), 1);
  std::vector<int> actuales;
  auto anotar = [&] { actuales.push_back(dlg.Actual()); };
  a::Script s;
  // The bar opens on page 1, so two clicks on the page button bring up page 3.
  s.Advance(1200).ClickAt(kXPagina, kYPagina).ClickAt(kXPagina, kYPagina);
  s.Do([&] { EXPECT_EQ(Bitmaps(dlg), (std::vector<int>{2569, 2577, 2566, 2568, 2578, 2579, 2580, 2583})); });
  Boton(s, 5);
  s.Do(anotar);
  for (int i = 0; i < 3; ++i) {
    Boton(s, 6);
    s.Do(anotar);
  }
  // Button 5 goes back and 6 forward. Back at the start stays on 0, three forwards give 1, 2 and
  // 2, and this last one returns to 1.
  Boton(s, 5);
  // The target's coordinates must change together with its position: number 1 in the list is the
  // one 2 m east.
  s.Do(anotar).Do([&] { EXPECT_NEAR(dlg.m_objetivo.x, fin_.x + 2, 1e-9); });
  Atras(s);
  Correr(dlg, std::move(s));
  EXPECT_EQ(actuales, (std::vector<int>{0, 1, 2, 2, 1}));
}

// Page 1's refresh: the battery by model and value, Hp and Vp in five
// characters, the solution picture and type 16 remembered.
TEST_F(PantallaReplanteoPuntos, TheBarShowsTheReceiversState) {
  struct Caso {
    const char* modelo;
    double bateria;
    const char* textoBateria;
    double hp, vp;
    int tipo;
    int bitmapBateria, bitmapSolucion;
    const char *textoHp, *textoVp;
  } casos[] = {
      {"TV340", 12.5, "E 12.5 V", 0.012345, 0.02, 8, 799, 853, "0.012", "0.020"},
      {"TV340", 11.25, "E 11.25 V", 123456.7, 0.5, 4, 797, 854, "12...", "0.500"},
      {"QZ7", 11.2, "E 11.2 V", 1.5, 2.25, 2, 800, 852, "1.500", "2.250"},
  };
  gRolReceptor = 1;
  driver_->estadoMovil = 4;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.textoBateria);
    // Set before the screen is made, since the battery picture depends on the model as well as on
    // the value.
    plat::CopyBounded(driver_->modelo, sizeof driver_->modelo, c.modelo);
    P dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(kSeleccionIndividual, Objetivos({1}), Objetivos({})), 1);
    a::Script s;
    // The data arrive while the screen is open, and the 600 ms that follow let the bar pick them
    // up.
    s.Do([&] {
      Madrid();
      Datos(c.tipo, c.bateria, c.textoBateria, c.hp, c.vp);
    });
    s.Advance(600).Do([&] {
      EXPECT_EQ(dlg.BitmapBotonBarra(kItemBateria), c.bitmapBateria);
      // The button carries the letter alone; the voltage shows through the picture.
      EXPECT_EQ(dlg.TextoBotonBarra(kItemBateria), std::string("E"));
      EXPECT_EQ(dlg.BitmapBotonBarra(kItemSolucion), c.bitmapSolucion);
      EXPECT_EQ(dlg.TextoBotonBarra(kItemHp), std::string(c.textoHp));
      EXPECT_EQ(dlg.TextoBotonBarra(kItemVp), std::string(c.textoVp));
      EXPECT_EQ(dlg.TextoBotonBarra(kItemSatelites), std::string("8"));
    });
    Atras(s);
    Correr(dlg, std::move(s));
  }
  // Type 16 is remembered for the solutions the table does not name.
  P dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(kSeleccionIndividual, Objetivos({1}), Objetivos({})), 1);
  // Type 1 has two pictures, depending on what came before. After 16 it gives 2683; once type 4
  // has been seen the memory is gone and the same type 1 gives 855.
  std::vector<int> soluciones;
  a::Script s;
  s.Do([&] {
    Madrid();
    Datos(16);
  });
  s.Advance(600).Do([&] {
    soluciones.push_back(dlg.BitmapBotonBarra(kItemSolucion));
    Datos(1);
  });
  s.Advance(600).Do([&] {
    soluciones.push_back(dlg.BitmapBotonBarra(kItemSolucion));
    Datos(4);
  });
  s.Advance(600).Do([&] {
    soluciones.push_back(dlg.BitmapBotonBarra(kItemSolucion));
    Datos(1);
  });
  s.Advance(600).Do([&] { soluciones.push_back(dlg.BitmapBotonBarra(kItemSolucion)); });
  Atras(s);
  Correr(dlg, std::move(s));
  EXPECT_EQ(soluciones, (std::vector<int>{2684, 2683, 854, 855}));
}

// With the close view the map commands of pages 2 and 3 do nothing; the
// view switch itself works, is saved, and the map then zooms.
TEST_F(PantallaReplanteoPuntos, TheCloseViewMakesTheMapCommandsInert) {
  gConfiguracion.RepPtModGrCer = kVistaCercana;
  P dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(kSeleccionIndividual, Objetivos({1}), Objetivos({})), 1);
  Caminar(100);
  double escala = 0.0;
  a::Script s;
  s.Advance(1200).ClickAt(kXPagina, kYPagina).Do([&] {
    EXPECT_EQ(Bitmaps(dlg), (std::vector<int>{2570, 2571, 2572, 2573, 2574, 2575, 2576, 2582}));
    // Kept in a variable that the later steps read when they run, as the scale is not known while
    // the script is being built.
    escala = dlg.m_vista.ObtenerEscala();
  });
  // On page 2, buttons 2 and 0 change the map when it is showing; here the scale and the automatic
  // fit must stay as they were.
  Boton(s, 2);
  Boton(s, 0);
  s.Do([&] {
    EXPECT_EQ(dlg.m_vista.ObtenerEscala(), escala);
    EXPECT_EQ(dlg.m_ajusteAutomatico, 1);
  });
  Boton(s, 5);
  s.Do([&] { EXPECT_EQ(dlg.m_ajusteAutomatico, 1) << "keep-in-view is a map command"; });
  s.ClickAt(kXPagina, kYPagina);
  for (int n : {0, 2, 4}) {
    Boton(s, n);
    // The number is captured by value because the loop has ended by the time the step runs. A
    // button that opened a dialog would make that dialog the active one.
    s.Do([&, n] { EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd) << "button " << n << " opened a dialog"; });
  }
  // Back to page 2: the switch works.
  s.ClickAt(kXPagina, kYPagina).ClickAt(kXPagina, kYPagina);
  // Button 4 of page 2 changes the view and writes the choice to the configuration as well as to
  // the screen.
  Boton(s, 4);
  s.Advance(600).Advance(1500).Do([&] {
    EXPECT_EQ(gConfiguracion.RepPtModGrCer, kVistaMapa);
    EXPECT_EQ(dlg.m_modoGrafico, kVistaMapa);
    escala = dlg.m_vista.ObtenerEscala();
  });
  // The same button that did nothing above now changes the scale, which shows that the view was
  // what held it back.
  Boton(s, 2);
  s.Do([&] { EXPECT_NE(dlg.m_vista.ObtenerEscala(), escala); });
  Atras(s);
  Correr(dlg, std::move(s));
}

TEST_F(PantallaReplanteoPuntos, TheHotKeyStores) {
  // Set before the screen opens; the fixture puts the whole configuration back afterwards.
  gConfiguracion.TeclaRapida = 0x70;
  P dlg(nullptr);
  ASSERT_EQ(dlg.Preparar(kSeleccionIntervalo, Objetivos({1, 2}), Objetivos({})), 1);
  Caminar(100);
  a::Script s;
  // The key does what the store button does in a list run: it stores T1 and moves on to position
  // 1.
  s.Advance(1200).PressKey(0x70).Advance(600).Do([&] { EXPECT_EQ(dlg.Actual(), 1); });
  Atras(s);
  Correr(dlg, std::move(s));
  const std::vector<std::string> r = Replanteados();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].find(Descripcion("T1")), std::string::npos) << r[0];
}

TEST_F(PantallaReplanteoPuntos, TheThreePagesFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    Pantalla(c.idioma, c.ancho, c.alto);
    gRolReceptor = 1;
    driver_->estadoMovil = 4;
    // The map view, not the close one the fixture sets, so that the map is drawn on the captured
    // pages.
    gConfiguracion.RepPtModGrCer = kVistaMapa;
    P dlg(nullptr);
    ASSERT_EQ(dlg.Preparar(kSeleccionIntervalo, Objetivos({1, 2}), Objetivos({})), 1);
    a::Script s;
    s.Do([&] {
      Caminar(100);
      Datos(8, 12.0, "E 12.0 V");
    });
    for (int pagina = 1; pagina <= 3; ++pagina) {
      s.Advance(1200).Advance(1500).Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png("screen-point-stakeout-page" + std::to_string(pagina) + "-" + nombre));
      // The bar sits 70 pixels above the bottom edge, so its buttons are placed from the screen's
      // height: y = 300 on the portrait screen and 220 on the landscape one. The third click wraps
      // round to page 1, where the next case has to begin.
      s.ClickAt(155 + 15, c.alto - 70 + 35 + 15);
    }
    s.ClickAt(20, c.alto - 70 + 34);
    Correr(dlg, std::move(s));
    Parar();
  }
}

}  // namespace
