// The stake-out views: the near view's marker, arrow and cross, the map's
// automatic framing and sun turns, the screen's layout and its pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mapview/entidad_dibujo.h"
#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/geometry/angulos.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/stakeout/graphic_screen_layout.h"
#include "survey/stakeout/line_intersection_mode.h"
#include "survey/tests/stakeout_fixture.h"

namespace a = plat::automation;

namespace {

class VistasReplanteo : public StakeoutTest {
 protected:
  // Builds two 20 m lines, one along x and one along y, that cross at their midpoints in t. The
  // intersection is therefore t exactly, and tests can compare against it without computing it.
  int Iniciar(CDlgReplanteoModoInterseccion& dlg, const CPunto3D& t) {
    return dlg.Iniciar({t.x - 10, t.y, 650}, {t.x + 10, t.y, 650}, {t.x, t.y - 10, 650}, {t.x, t.y + 10, 650});
  }
  // Lines of the near view's overlay, and whether the rover marker shows.
  static int LineasSuperpuestas(CDlgReplanteo& d) {
    CCapaDibujo* c = d.m_vista.Dibujo().Capa("_Tmp2_");
    int n = 0;
    // The test of c in the loop condition makes a layer that has not been created count as zero
    // lines.
    for (int i = 0; c && i < c->NumeroEntidades(); ++i)
      if (c->Entidad(i)->Tipo() == kEntidadLinea) ++n;
    return n;
  }
};

TEST(DisposicionGrafica, MapAndStatusLinesOnThePortraitScreen) {
  // The view starts one pixel below the 22 at the top and is 208 high, so it ends at 231. One more
  // pixel gives the status area's top, 232; its 54 pixels end at 286, which is 320 - 34.
  const DisposicionGrafica d = CalcularDisposicion(240, 320, 22, 34, 3);
  EXPECT_EQ(d.yVista, 23);
  EXPECT_EQ(d.anchoVista, 240);
  EXPECT_EQ(d.altoVista, 320 - 2 - 54 - 22 - 34);
  EXPECT_EQ(d.estado.top, 232);
  EXPECT_EQ(d.estado.bottom, 286);
  EXPECT_EQ(d.estado.right, 240);
}

TEST_F(VistasReplanteo, NearViewShowsMarkerInsideArrowFromTheCircleOnAndTheCrossOnTarget) {
  gConfiguracion.RepInterLModGrCer = 4;
  gConfiguracion.RepDistMin = 2.0;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  const CPunto3D t(440000.0, 4474000.0, 650.0);
  ASSERT_EQ(Iniciar(dlg, t), 1);
  // Both flags set gives the cross of two lines at either distance tried, 5.0 or 0.5. Otherwise
  // distance decides: below RepDistMin (1.0, 1.999) the marker shows without lines, and from
  // exactly 2.0 on the four-line arrow replaces it. One flag alone changes nothing, as the rows
  // with 1.999 and 5.0 show.
  struct Caso {
    double d;
    int okL, okA;
    int lineas;
    int marcador;
  } casos[] = {
      {1.0, 0, 0, 0, 1}, {1.999, 0, 1, 0, 1}, {2.0, 0, 0, 4, 0}, {5.0, 1, 0, 4, 0}, {5.0, 1, 1, 2, 0}, {0.5, 1, 1, 2, 0},
  };
  a::Script s;
  s.Advance(1200).Do([&] {
    // An ASSERT leaves just this lambda, so the mode is checked before the refresh is suspended.
    ASSERT_EQ(dlg.m_modoGrafico, 4);
    dlg.SuspenderRefresco();  // the rover is set by hand below
    for (const Caso& c : casos) {
      dlg.m_posicion = CPunto3D(t.x + c.d, t.y, 650);
      dlg.m_direccion = 100.0;  // the target lies east of the rover
      dlg.m_okLongitudinal = c.okL, dlg.m_okTransversal = c.okA;
      // Called directly because the refresh is suspended. Several cases expect the same number of
      // lines in succession, so a redraw has to replace the earlier overlay and not add to it.
      dlg.ActualizarVistaCercana();
      EXPECT_EQ(LineasSuperpuestas(dlg), c.lineas) << c.d;
      EXPECT_EQ(dlg.m_vista.Posicion().Mostrada(), c.marcador) << c.d;
    }
    dlg.ReanudarRefresco();
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The radius starts at RepDistMin, which is also the zoom-out limit. Each zoom-in halves it: 2.0,
// 1.0, 0.5, 0.25, 0.125, and there it stays, since 0.125 is 2.0 / 16. Zooming out doubles it
// again. These values are exact in binary, so plain equality is enough.
TEST_F(VistasReplanteo, NearViewZoomStaysBetweenASixteenthAndTheWholeDistance) {
  gConfiguracion.RepInterLModGrCer = 4;
  gConfiguracion.RepDistMin = 2.0;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg, fin_), 1);
  a::Script s;
  s.Advance(1200).Do([&] {
    EXPECT_EQ(dlg.m_radioCercano, 2.0);
    dlg.AlejarVistaCercana();
    EXPECT_EQ(dlg.m_radioCercano, 2.0);
    for (double r : {1.0, 0.5, 0.25, 0.125, 0.125}) {
      dlg.AcercarVistaCercana();
      EXPECT_EQ(dlg.m_radioCercano, r);
    }
    dlg.AlejarVistaCercana();
    EXPECT_EQ(dlg.m_radioCercano, 0.25);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
}

TEST_F(VistasReplanteo, MapFramesRoverAndTargetOnlyWithin10Km) {
  gConfiguracion.RepInterLModGrCer = 4096;
  // Targets lie 50 m, 9 km and 12 km along x from the start of the walk, with the last one beyond
  // the limit and so expected to stay out of the window.
  struct Caso {
    double lejos;
    bool encuadra;
  } casos[] = {{50.0, true}, {9000.0, true}, {12000.0, false}};
  for (const Caso& c : casos) {
    CDlgReplanteoModoInterseccion dlg(nullptr);
    const CPunto3D t(inicio_.x + c.lejos, inicio_.y, 650);
    ASSERT_EQ(Iniciar(dlg, t), 1);
    a::Script s;
    // The loader's box takes the second step.
    s.Advance(1200).Advance(600).Do([&] {
      dlg.SuspenderRefresco();
      EXPECT_EQ(dlg.m_ajusteAutomatico, 1);
      // The suspended refresh no longer fills in the position, so the step reads the receiver and
      // copies the result itself.
      ObtenerPosicionGPS(dlg.m_posicionGPS);
      dlg.m_posicion = CPunto3D(dlg.m_posicionGPS.x, dlg.m_posicionGPS.y, 650);
      // Start from a window round the rover alone.
      dlg.m_vista.VerVentana(CPunto3D(dlg.m_posicion.x - 5, dlg.m_posicion.y - 5, 0),
                             CPunto3D(dlg.m_posicion.x + 5, dlg.m_posicion.y + 5, 0));
      // The window reaches 5 m from the rover and the nearest target is 50 m away. Checking that
      // it starts outside proves that a later hit comes from ActualizarVistaMapa.
      ASSERT_FALSE(dlg.m_vista.PuntoEnVentana(t));
      dlg.ActualizarVistaMapa();
      EXPECT_EQ(dlg.m_vista.PuntoEnVentana(t) != 0, c.encuadra) << c.lejos;
      // The rover has to remain visible even when the target is too far to be framed with it.
      EXPECT_TRUE(dlg.m_vista.PuntoEnVentana(dlg.m_posicion)) << c.lejos;
      dlg.ReanudarRefresco();
    });
    s.Close();
    a::Run(std::move(s));
    // The script does not play until DoModal runs, so the walk can still be started after it has
    // been handed over.
    Caminar(1000000);
    dlg.DoModal();
    Parar();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(VistasReplanteo, TheSunTurnsTheMapAtMostEveryFiveMinutes) {
  gConfiguracion.RepInterLModNum = 32;
  gConfiguracion.RepInterLModGrCer = 4096;
  CDlgReplanteoModoInterseccion dlg(nullptr);
  ASSERT_EQ(Iniciar(dlg, fin_), 1);
  Caminar(5000);
  // Declared outside the steps because the later ones compare against the value the first one
  // saves.
  DWORD primera = 0;
  a::Script s;
  s.Advance(1200).Advance(600).Do([&] {
    primera = dlg.m_ultimoSol;
    // Turned to the sun at the rover's place and moment, and guided by it.
    const double sol = dlg.AcimutSol();
    EXPECT_NE(sol, 0.0);
    EXPECT_NEAR(dlg.m_vista.ObtenerRumboVista(), sol, 0.01);  // turned a moment before
    // With the map turned to the sun, guidance is relative to it: the azimuth from rover to target
    // less the sun's, brought back into range by NormalizarAngulo.
    EXPECT_NEAR(dlg.m_direccion, NormalizarAngulo(AcimutEntrePuntos(dlg.m_posicion, dlg.m_objetivo) - sol), 1e-6);
  });
  // About 200 s after the first reading the five minutes have not passed, so the time of the last
  // turn must be unchanged.
  s.Advance(200000).Do([&] { EXPECT_EQ(dlg.m_ultimoSol, primera); });
  // Now 310 s have gone by since the first reading, enough for one further turn and too few for a
  // second. The turn must come more than 300000 ms after the first, and at most one second late.
  s.Advance(110000).Do([&] {
    EXPECT_GT(dlg.m_ultimoSol - primera, 300000u);
    EXPECT_LE(dlg.m_ultimoSol - primera, 301000u);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(VistasReplanteo, HeadingTurnsTheMapUnlessTheJobHasImages) {
  gConfiguracion.RepInterLModNum = 128;
  gConfiguracion.RepInterLModGrCer = 4096;
  // The run without images has to come first, because the image file is registered in the job and
  // would still be there for a later pass.
  for (bool imagenes : {false, true}) {
    SCOPED_TRACE(imagenes);
    if (imagenes) {
      root_.Write("\\Msl\\obra\\orto.jpg", "");
      ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\orto.jpg", kComponenteImagenes), 1);
    }
    CDlgReplanteoModoInterseccion dlg(nullptr);
    ASSERT_EQ(Iniciar(dlg, fin_), 1);
    // The flag is already set once Iniciar returns, before the screen is shown.
    EXPECT_EQ(dlg.m_conImagenes, imagenes ? 1 : 0);
    Caminar(5000);
    a::Script s;
    s.Advance(1200).Advance(600).Do([&] {
      EXPECT_EQ(dlg.m_vista.ObtenerRotacionAutomatica(), imagenes ? 0 : 1);
      // The view's own bearing stays at 0 in both runs, unlike with the sun. What differs is the
      // automatic rotation flag, which is off when the job has images.
      EXPECT_EQ(dlg.m_vista.ObtenerRumboVista(), 0.0);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    Parar();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(VistasReplanteo, MapAndNearViewFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (int vista : {4096, 4}) {
    for (const Caso& c : casos) {
      // The name joins view, language and orientation, for example "stakeout-near-es-portrait", so
      // the eight pictures do not overwrite each other.
      const std::string nombre = std::string("stakeout-") + (vista == 4 ? "near" : "map") + "-" + c.idioma + "-" +
                                 (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(nombre);
      // Language and size are switched before the dialog is constructed, so it is built for them.
      Pantalla(c.idioma, c.ancho, c.alto);
      gConfiguracion.RepInterLModGrCer = vista;
      CDlgReplanteoModoInterseccion dlg(nullptr);
      ASSERT_EQ(Iniciar(dlg, fin_), 1);
      Caminar(6000);
      a::Script s;
      s.Advance(1200).Advance(3000).Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(dlg.m_hWnd, c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png(nombre));
      s.Close();
      a::Run(std::move(s));
      dlg.DoModal();
      Parar();
      // No steps left means the capture and the close were really played, and the screen did not
      // end early.
      EXPECT_EQ(a::StepsLeft(), 0u);
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace

namespace {

// A screen in the cross-section view over the job's two section files.
class PantallaSeccion : public CDlgReplanteo {
 public:
  // The view mode is set before the layout is computed, and the cancel button is added after it.
  PantallaSeccion() : CDlgReplanteo(nullptr) {
    m_modoGrafico = kVistaTransversal;
    Disponer(22, 34, 3);
    AnadirBotonCancelar();
  }
  // The base class sets the screen up first; the deferred preparation then runs after the dialog
  // is up, which is why the tests advance 1200 ms before they look at the drawing. Returning TRUE
  // leaves the initial focus to the system.
  BOOL OnInitDialog() override {
    CDlgReplanteo::OnInitDialog();
    IniciarPreparacionDiferida();
    return TRUE;
  }
  void AnadirBotonesTira() override { AnadirBotonesComunes(0, 0); }
};

TEST_F(VistasReplanteo, TheSectionViewDrawsTheCurrentFileAndTheOthersInTheirColours) {
  root_.Write("\\Msl\\obra\\a.tra", "100.000 -5.000 99.000 B\r\n100.000 0.000 99.100 EJE\r\n100.000 5.000 99.000 B\r\n");
  root_.Write("\\Msl\\obra\\b.tra", "100.000 -5.000 98.000 B\r\n100.000 5.000 98.000 B\r\n");
  // The order of registration matters: a.tra becomes element 0 and the current file, b.tra element
  // 1.
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\a.tra", kComponenteModificados), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\b.tra", kComponenteModificados), 1);
  PantallaSeccion dlg;
  ASSERT_EQ(dlg.LeerTransversalesProyecto(), 1);
  dlg.m_pkMovil = 100.0;
  dlg.m_desplazamientoMovil = 2.0;
  dlg.m_posicion = CPunto3D(0, 0, 99.05);
  a::Script s;
  s.Advance(1200).Do([&] {
    CDibujo& d = dlg.m_vista.Dibujo();
    ASSERT_NE(d.Capa(M(0, 9, 118).c_str()), nullptr);
    // Three points are joined by two lines, while the next layer holds as many entities as there
    // are points and the last one a single axis mark.
    EXPECT_EQ(d.Capa(M(0, 9, 118).c_str())->NumeroEntidades(), 2);
    EXPECT_EQ(d.Capa(M(0, 9, 117).c_str())->NumeroEntidades(), 3);
    EXPECT_EQ(d.Capa(M(0, 9, 119).c_str())->NumeroEntidades(), 1);
    CCapaDibujo* otra = d.Capa(dlg.m_ficherosTransversales.Elemento(1).t);
    ASSERT_NE(otra, nullptr);
    // The other file has two points at station 100 and so gives one line, on a layer named after
    // its entry in the list.
    ASSERT_EQ(otra->NumeroEntidades(), 1);
    EXPECT_EQ(otra->Entidad(0)->Color(), static_cast<COLORREF>(0x6081));  // second file, second colour
    EXPECT_EQ(d.Capa(dlg.m_ficherosTransversales.Elemento(0).t), nullptr);  // the current one is drawn in black
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  // The current section file is a global; it is cleared so that the next test does not start with
  // this one.
  gFicheroTransversalesActual[0] = '\0';
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The axis mark is as long as the last offset, or the first one when the
// section ends at the axis, centred on the section's mean elevation.
TEST_F(VistasReplanteo, TheSectionViewsAxisMarkHasALengthAlsoWhenTheSectionEndsAtTheAxis) {
  // The second section's last offset is 0, which would make a mark without length, so the 6.0 of
  // its first offset is used. Its mean is (98.0 + 98.5 + 99.0) / 3 = 98.5, and the mark runs from
  // 95.5 to 101.5.
  struct Caso {
    const char* lineas;
    double largo, media;
  } casos[] = {
      {"100.000 -5.000 99.000 B\r\n100.000 0.000 99.100 EJE\r\n100.000 5.000 99.000 B\r\n", 5.0, (99.0 + 99.1 + 99.0) / 3},
      {"100.000 -6.000 98.000 B\r\n100.000 -3.000 98.500 B\r\n100.000 0.000 99.000 EJE\r\n", 6.0, 98.5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.largo);
    root_.Write("\\Msl\\obra\\a.tra", c.lineas);
    ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\a.tra", kComponenteModificados), 1);
    PantallaSeccion dlg;
    ASSERT_EQ(dlg.LeerTransversalesProyecto(), 1);
    dlg.m_pkMovil = 100.0;
    dlg.m_posicion = CPunto3D(0, 0, 99.0);
    a::Script s;
    s.Advance(1200).Do([&] {
      CCapaDibujo* ejes = dlg.m_vista.Dibujo().Capa(M(0, 9, 119).c_str());
      ASSERT_NE(ejes, nullptr);
      ASSERT_EQ(ejes->NumeroEntidades(), 1);
      // Length and centre are read from the entity's bounding box, whose height equals the length
      // because the mark is vertical.
      const CCaja caja = ejes->Entidad(0)->ObtenerCaja();
      EXPECT_NEAR(caja.YMax() - caja.YMin(), c.largo, 1e-9);
      EXPECT_NEAR((caja.YMax() + caja.YMin()) / 2, c.media, 1e-9);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
    // Cleared inside the loop, since the next pass rewrites the same file and has to read it
    // afresh.
    gFicheroTransversalesActual[0] = '\0';
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
