// The point stake-out set-up: the targets of each way of choosing, the
// exclusion of the points the results file shows staked, the job without a
// points file, the map-pick loop, another points file and the screen's
// layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapview/dlg_vista_grafica.h"
#include "project/file_browser_screen.h"
#include "platform/testing/screen_layout.h"
#include "survey/tests/point_stakeout_fixture.h"

namespace a = plat::automation;

namespace {

using S = CDlgReplanteoPuntos;

// Scripts are built in full first and played while the set-up's modal loop runs, so the steps hold
// references to locals of the test. Those locals, the dialog included, have to outlive Correr.
class PreparacionReplanteo : public PuntosReplanteoTest {
 protected:
  struct Ejecucion {
    // Stays -1 when no run is captured, which is the value the refused cases expect.
    int seleccion = -1;
    std::vector<std::string> nombres;
    // Eastings of the targets, kept beside the names because two loaded points share the name P1.
    std::vector<double> x;
  };
  // The run the set-up starts now: its targets, then the screen left by
  // its back button.
  static void Tomar(a::Script& s, S& dlg, Ejecucion& e) {
    // The wait gives the stake-out screen time to open before the step looks for it. OnCancel
    // comes last because the targets are read from that screen, and it hands control back to the
    // set-up for the steps that follow.
    s.Advance(100).Do([&dlg, &e] {
      CDlgReplanteoModoPuntos* p = dlg.PantallaActiva();
      if (!p) return ADD_FAILURE() << "no stake-out screen";
      e.seleccion = p->Seleccion();
      e.nombres = Nombres(p->Objetivos());
      for (int i = 0; i < p->Objetivos().Numero(); ++i) e.x.push_back(p->Objetivos().Elemento(i).X);
      p->OnCancel();
    });
  }
  // The active dialog is looked up when the step runs, not when the script is built. It has to be
  // the set-up by then, so a run must already have been left through Tomar, GrabarTodos or a
  // cancel of its own.
  static void Cerrar(a::Script& s) { s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); }); }
  // The script is handed over before DoModal, which returns only when the dialog is closed, so a
  // script needs a closing step at its end. A count of steps left above zero means the dialog
  // ended before the script did.
  static int Correr(S& dlg, a::Script s) {
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
    return r;
  }
  // Stores every target of the run the set-up starts now, once each.
  void GrabarTodos(a::Script& s, int n) {
    s.Do([this] { Caminar(100); }).Advance(1200);
    for (int i = 0; i < n; ++i) s.ClickAt(kXGrabar, kYGrabar).Advance(600);
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); }).Advance(100);
  }
};

// The expected names follow from the loaded order: P1, A30, P1 again, 1002, P5, P6, P7 and so on
// to P11 at position 10. From P1 to P11 by 3 gives positions 0, 3, 6 and 9, so P11 itself is not
// reached. From A30 to P6 by 2 gives 1, 3 and 5, where the upper end falls on a step and is
// included. Names match whatever their case, and a reversed pair still yields ascending order.
TEST_F(PreparacionReplanteo, EachWayChoosesItsTargets) {
  struct Caso {
    const char* nombre;
    int radio;
    // Control and text pairs, typed in this order after the way's button is clicked. A field left
    // out keeps what the set-up put there.
    std::vector<std::pair<int, std::string>> campos;
    int seleccion;
    std::vector<std::string> objetivos;
    std::string caja;  // instead of a run
  } casos[] = {
      {"interval 3 from 0 to 10", S::kIdIntervalo, {{S::kIdInicial, "P1"}, {S::kIdFinal, "P11"}, {S::kIdPaso, "3"}},
       kSeleccionIntervalo, {"P1", "1002", "P7", "P10"}, ""},
      {"interval with the names reversed", S::kIdIntervalo,
       {{S::kIdInicial, "p11"}, {S::kIdFinal, "P1"}, {S::kIdPaso, "3"}}, kSeleccionIntervalo,
       {"P1", "1002", "P7", "P10"}, ""},
      {"interval including its upper end", S::kIdIntervalo,
       {{S::kIdInicial, "A30"}, {S::kIdFinal, "P6"}, {S::kIdPaso, "2"}}, kSeleccionIntervalo, {"A30", "1002", "P6"},
       ""},
      {"interval without its first point", S::kIdIntervalo, {{S::kIdInicial, "X9"}, {S::kIdFinal, "P6"}}, -1, {},
       M(1, 7, 139)},
      {"interval without its last point", S::kIdIntervalo, {{S::kIdInicial, "P1"}, {S::kIdFinal, "X9"}}, -1, {},
       M(1, 7, 140)},
      {"code: the whole code text only", S::kIdCodigo, {{S::kIdCodigos, "BORDE"}}, kSeleccionCodigo,
       {"P1", "P1", "P5"}, ""},
      {"code: none chosen", S::kIdCodigo, {{S::kIdCodigos, ""}}, -1, {}, M(1, 7, 126)},
      {"single: the first of a name twice", S::kIdIndividual, {{S::kIdNombreIndividual, "p1"}},
       kSeleccionIndividual, {"P1"}, ""},
      {"single: no such name", S::kIdIndividual, {{S::kIdNombreIndividual, "X9"}}, -1, {}, M(1, 7, 141)},
      {"manual runs from its own button", S::kIdManual, {}, -1, {}, M(1, 7, 124)},
  };
  // A new dialog for each case keeps typed fields and the chosen way from carrying over to the
  // next one.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    S dlg(nullptr);
    Ejecucion e;
    a::Script s;
    s.Advance(100).Click(c.radio);
    for (const auto& [id, texto] : c.campos) s.SetText(id, texto);
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
    // An empty box text means that a run is expected. Otherwise the answered box leaves the set-up
    // open with no run, and e keeps its defaults.
    if (c.caja.empty()) Tomar(s, dlg, e);
    else s.AnswerBox(IDOK, c.caja);
    Cerrar(s);
    Correr(dlg, std::move(s));
    EXPECT_EQ(e.seleccion, c.seleccion);
    EXPECT_EQ(e.nombres, c.objetivos);
    // P1 stands at positions 0 and 2, so the name alone cannot tell which was taken. The easting
    // shows that it is the first.
    if (c.seleccion == kSeleccionIndividual) {
      EXPECT_EQ(e.x, std::vector<double>{dlg.Cargados().Elemento(0).X});
    }
  }
}

// The staked names are what the store wrote: the code run stores its three
// points, then the exclusion leaves them out of every way.
TEST_F(PreparacionReplanteo, TheExclusionLeavesOutWhatTheStoreWrote) {
  S dlg(nullptr);
  Ejecucion intervalo, cercano;
  a::Script s;
  // This run is made with the exclusion still unticked, so that its three BORDE points reach the
  // results file for the later steps to exclude.
  s.Advance(100).Click(S::kIdCodigo).SetText(S::kIdCodigos, "BORDE");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  GrabarTodos(s, 3);
  // Checked inside the script, because the later steps rest on these three records. P1 is stored
  // twice, once for each point of that name.
  s.Do([&] { EXPECT_EQ(Replanteados().size(), 3u); });
  // All of the code staked.
  s.Do([] { a::Click(S::kIdExcluir); }).Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  s.AnswerBox(IDOK, M(1, 7, 138));
  // Positions 0 to 2: only A30 is left.
  s.Click(S::kIdIntervalo).SetText(S::kIdInicial, "P1").SetText(S::kIdFinal, "p1").SetText(S::kIdPaso, "1");
  // P1 to 1002 by 1 covers positions 0 to 3. Both points named P1, at 0 and 2, are staked and drop
  // out, which leaves A30 and 1002.
  s.SetText(S::kIdFinal, "1002").SetText(S::kIdPaso, "1");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  Tomar(s, dlg, intervalo);
  // A staked single point is asked about; No runs nothing.
  s.Click(S::kIdIndividual).SetText(S::kIdNombreIndividual, "P5");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).AnswerBox(IDNO, M(1, 7, 131));
  // The nearest way drops the staked points for the rest of the screen.
  s.Click(S::kIdCercano);
  Tomar(s, dlg, cercano);
  // The same name that was asked about before is now reported as not found, with the box of an
  // unknown name, because the nearest way has taken P5 out of the loaded points.
  s.Click(S::kIdIndividual).SetText(S::kIdNombreIndividual, "P5");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).AnswerBox(IDOK, M(1, 7, 141));
  Cerrar(s);
  Correr(dlg, std::move(s));
  EXPECT_EQ(gExcluirReplanteados, 1);
  EXPECT_EQ(intervalo.nombres, (std::vector<std::string>{"A30", "1002"}));
  EXPECT_EQ(cercano.seleccion, kSeleccionCercano);
  // Eleven points were loaded and three are staked, P1 twice and P5 once, so eight remain.
  EXPECT_EQ(cercano.nombres.size(), 8u);
  for (const std::string& n : cercano.nombres) EXPECT_TRUE(n != "P1" && n != "P5") << n;
  EXPECT_EQ(dlg.Cargados().Numero(), 8);
}

TEST_F(PreparacionReplanteo, TheExclusionNeedsTheResultsFile) {
  ASSERT_EQ(QuitarFicheroProyecto(kResultados, kComponenteResultados), 1);
  // Set before the dialog is built, so that the set-up opens with the box already ticked.
  gExcluirReplanteados = 1;
  S dlg(nullptr);
  a::Script s;
  s.Advance(100).Do([] { EXPECT_TRUE(a::IsChecked(S::kIdExcluir)); });
  s.Click(S::kIdCodigo).SetText(S::kIdCodigos, "EJE");
  // With no results file the exclusion cannot be worked out, so the way by code is refused rather
  // than run unfiltered. The single point below is refused as well, with a different message.
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).AnswerBox(IDOK, M(1, 7, 137));
  s.Click(S::kIdIndividual).SetText(S::kIdNombreIndividual, "P6");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).AnswerBox(IDOK, M(1, 7, 135));
  Cerrar(s);
  Correr(dlg, std::move(s));
}

TEST_F(PreparacionReplanteo, AJobWithoutPointsOffersManualMapAndCode) {
  ASSERT_EQ(QuitarFicheroProyecto(kPuntos, kComponentePuntos), 1);
  S dlg(nullptr);
  a::Script s;
  // This box appears while the set-up is opening, so it is answered before any control is looked
  // at.
  s.AnswerBox(IDOK, M(0, 5, 47));
  s.Do([] {
    // The code button can be chosen although its list, checked below, is disabled. Manual is the
    // way preselected, which is why OK then gives the message that manual runs from its own
    // button.
    for (int id : {S::kIdManual, S::kIdGrafico, S::kIdCodigo}) EXPECT_TRUE(a::IsEnabled(id)) << id;
    for (int id : {S::kIdIndividual, S::kIdIntervalo, S::kIdCercano, S::kIdListaIndividual, S::kIdInicial,
                   S::kIdMapa, S::kIdCodigos})
      EXPECT_FALSE(a::IsEnabled(id)) << id;
    EXPECT_TRUE(a::IsChecked(S::kIdManual));
    EXPECT_TRUE(a::IsEnabled(S::kIdListaManual));
  });
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); }).AnswerBox(IDOK, M(1, 7, 124));
  Cerrar(s);
  Correr(dlg, std::move(s));
  EXPECT_EQ(dlg.Cargados().Numero(), 0);
}

// Storing the picked point opens the map again; the back button of the
// stake-out screen ends the loop.
TEST_F(PreparacionReplanteo, TheMapPickLoopReopensAfterAStoreAndEndsOnBack) {
  // Counts the maps really opened, which tells a reopened map from a loop that stopped after the
  // first store.
  int mapas = 0;
  S dlg(nullptr);
  a::Script s;
  // Taps the job point at position i on the map in the information mode.
  auto elegir = [&](int i) {
    // The position i is copied into the step because the step runs long after elegir has returned,
    // while mapas is shared by reference so that both picks add to one count.
    s.Advance(600).Advance(1500).Do([this, &mapas, i] {
      ++mapas;
      HWND h = a::FindDialog(CDlgVistaGrafica::kPlantilla);
      // FromHandlePermanent returns just an existing C++ object for the window, or null, and not a
      // temporary wrapper, so the cast can reach the real map dialog.
      auto* d = h ? dynamic_cast<CDlgVistaGrafica*>(CWnd::FromHandlePermanent(h)) : nullptr;
      if (!d) return ADD_FAILURE() << "no map";
      CVistaMapa& v = d->m_vista;
      // Only that point in view: its neighbours are a metre away.
      v.VerVentana(CPunto3D(fin_.x + i - 0.4, fin_.y - 0.4, 0.0), CPunto3D(fin_.x + i + 0.4, fin_.y + 0.4, 0.0));
      v.Redibujar();
      RECT r{}, q{};
      GetWindowRect(v.m_hWnd, &r);
      const CBarraBotonesMapa& b = v.BarraPrincipal();
      for (int k = 0; k < b.Numero(); ++k)
        if (b.Elemento(k).idArriba == 518) q = b.Elemento(k).rect;
      // The button's rectangle is relative to the map view, so the view's screen corner is added
      // to its centre.
      a::ClickAt(r.left + (q.left + q.right) / 2, r.top + (q.top + q.bottom) / 2);
      CPunto3D p;
      // The converted point is measured from the top of the drawing area, below the button bar,
      // hence the bar's height added to y. The view must already show its new window, or the tap
      // would land elsewhere.
      v.TerrenoAPantalla(p, CPunto3D(fin_.x + i, fin_.y, 0.0));
      a::ClickAt(r.left + static_cast<int>(p.x), r.top + v.AltoBarra() + static_cast<int>(p.y));
      SendMessage(h, WM_COMMAND, IDOK, 0);
    });
  };
  s.Advance(100).Click(S::kIdGrafico);
  elegir(1);
  s.Do([this] { Caminar(100); }).Advance(1200).ClickAt(kXGrabar, kYGrabar).Advance(300);
  // This step finds a map only if the store before it has opened one again. Its pick starts a
  // second run, which is cancelled without storing.
  elegir(3);
  s.Advance(300).Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); }).Advance(100);
  Cerrar(s);
  Correr(dlg, std::move(s));
  EXPECT_EQ(mapas, 2);
  const std::vector<std::string> r = Replanteados();
  // One record from two picks: A30, at position 1, was stored, and the run for position 3 was left
  // with the back button.
  ASSERT_EQ(r.size(), 1u);
  EXPECT_NE(r[0].find("\t" + M(0, 3, 107) + " A30 _011_\t"), std::string::npos) << r[0];
}

// An entity described without a picked line, as a host's own pick leaves
// it, makes no target: the set-up is back with nothing run.
TEST_F(PreparacionReplanteo, AnEntityWithoutAPickedLineMakesNoTarget) {
  S dlg(nullptr);
  a::Script s;
  s.Advance(100).Click(S::kIdGrafico).Advance(600).Advance(1500).Do([] {
    HWND h = a::FindDialog(CDlgVistaGrafica::kPlantilla);
    auto* d = h ? dynamic_cast<CDlgVistaGrafica*>(CWnd::FromHandlePermanent(h)) : nullptr;
    if (!d) return ADD_FAILURE() << "no map";
    InfoEntidad info;
    info.FijarTitulo("Parcela");
    VerticePolilinea p;
    p.FijarEtiqueta("Esquina");
    info.vertices.Anadir(p);
    // Puts the description straight into the view, with a title and a labelled vertex but no line,
    // and OK then accepts it as the pick.
    d->m_vista.MostrarInfoEntidad(info);
    SendMessage(h, WM_COMMAND, IDOK, 0);
  });
  s.Advance(100).Do([&] {
    EXPECT_EQ(a::ActiveDialog(), dlg.m_hWnd);
    EXPECT_EQ(dlg.PantallaActiva(), nullptr);
  });
  Cerrar(s);
  Correr(dlg, std::move(s));
  // Returning to the set-up is silent: no message box was shown.
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// Another points file is recorded in place of the job's one and loaded.
TEST_F(PreparacionReplanteo, AnotherPointsFileReplacesTheJobsOne) {
  root_.Write("\\Msl\\obra\\otro.pun", "Q1 1.000 2.000 3.000 EJE\r\nQ2 4.000 5.000 6.000 EJE\r\n");
  S dlg(nullptr);
  a::Script s;
  // The file tree fills after the browser opens, so the script waits out that delay before
  // clicking an item.
  s.Advance(100).Click(S::kIdOtroFichero).Advance(CDlgSeleccionFichero::kEsperaLlenado);
  s.Do([] { a::ClickTreeItem(CDlgSeleccionFichero::kIdArbol, "otro.pun"); });
  s.ClickAt(228, 10).Advance(100);
  s.Do([] {
    // The interval fields are refilled with the first and last names of the newly loaded file.
    EXPECT_EQ(a::Text(S::kIdInicial), "Q1");
    EXPECT_EQ(a::Text(S::kIdFinal), "Q2");
    EXPECT_EQ(a::Text(S::kIdFichero), M(3, 9, 147) + " otro.pun");
  });
  Cerrar(s);
  Correr(dlg, std::move(s));
  EXPECT_EQ(Nombres(dlg.Cargados()), (std::vector<std::string>{"Q1", "Q2"}));
  char ruta[kLongitudRutaProyecto];
  ASSERT_EQ(ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto), 1);
  EXPECT_NE(std::string(ruta).find("otro.pun"), std::string::npos) << ruta;
  EXPECT_EQ(Leer(gFicheroProyecto).find("obra.pun"), std::string::npos) << "one entry, the new one";
}

TEST_F(PreparacionReplanteo, TheScreenFitsBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    const std::string nombre = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    SCOPED_TRACE(nombre);
    // Language and screen size are set before the dialog is built, since it takes its texts and
    // layout from them.
    Pantalla(c.idioma, c.ancho, c.alto);
    S dlg(nullptr);
    a::Script s;
    s.Advance(100).Click(S::kIdIntervalo).Do([&] {
      EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
    });
    s.Capture(Png("screen-point-stakeout-setup-" + nombre));
    Cerrar(s);
    Correr(dlg, std::move(s));
  }
}

}  // namespace
