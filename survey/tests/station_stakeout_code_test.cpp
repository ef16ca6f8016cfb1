// The station-and-code stake-out end to end: the code's offset found or
// interpolated between sections and pushed out by the setback, what is
// missing said with the target kept, the station guidance, the store and
// moving on, the popup's station and the pick on a section.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gnss/antenna_height_dialog.h"
#include "platform/testing/popup_layout.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"
#include "platform/testing/screen_layout.h"
#include "survey/stakeout/station_code_mode.h"
#include "survey/stakeout/station_offset_mode.h"
#include "survey/tests/station_stakeout_fixture.h"

namespace {

using D = CDlgReplanteoModoPKCodigo;

class ReplanteoPKCodigo : public ReplanteoPKTest {
 protected:
  // The grade line and the sections are added after the base fixture has set up its job.
  void SetUp() override {
    ReplanteoPKTest::SetUp();
    ConRasante();
    ConSecciones();
  }
};

TEST_F(ReplanteoPKCodigo, TheCodesOffsetIsFoundOrInterpolatedAndPushedOut) {
  // BORDE lies at -7.5 at station 100 and at -8.5 at 120, so 110 gives the midpoint, -8.0. The
  // setback moves the result away from the axis on either side: -8.0 becomes -8.5 on the left, and
  // on the right 7.0 becomes 7.5. Codes match regardless of case. The box tells the failures
  // apart: PIE is found at 100 but cannot be interpolated at 110, NADA is not found, and 90 has no
  // section before it.
  struct Caso {
    double pk;
    const char* codigo;
    int lado;
    double extra;
    int hay;
    double desplazamiento;
    std::vector<std::string> cajas;
  } casos[] = {
      {100.0, "BORDE", 0, 0.0, 1, -7.5, {}},
      {110.0, "BORDE", 0, 0.0, 1, -8.0, {}},
      {110.0, "borde", 0, 0.5, 1, -8.5, {}},
      {110.0, "BORDE", 1, 0.5, 1, 7.5, {}},
      {120.0, "BORDE", 0, 0.5, 1, -9.0, {}},
      {100.0, "PIE", 0, 0.0, 1, -9.0, {}},
      {110.0, "PIE", 0, 0.0, 0, 0, {M(1, 3, 123)}},
      {110.0, "NADA", 2, 0.0, 0, 0, {M(1, 3, 122)}},
      {90.0, "BORDE", 0, 0.0, 0, 0, {M(1, 3, 120)}},
      // Past the last section the sections report none before it either.
      {130.0, "BORDE", 0, 0.0, 0, 0, {M(1, 3, 120)}},
  };
  D dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(100.0, 400.0, 10.0, "BORDE", 0, 0.0, 0, 0.0), 1);
  for (const Caso& c : casos) {
    // The setback is read from the dialog's member, whereas station, code and side are passed as
    // arguments.
    dlg.m_distanciaExtra = c.extra;
    for (std::size_t i = 0; i < c.cajas.size(); ++i) a::QueueMessageBoxAnswer(IDOK);
    // A starting value that no case expects, so a call that reports success without setting the
    // offset is caught.
    double o = 99.0;
    EXPECT_EQ(dlg.DesplazamientoDeCodigo(o, c.pk, c.codigo, c.lado), c.hay) << c.pk << " " << c.codigo;
    if (c.hay) {
      EXPECT_NEAR(o, c.desplazamiento, 1e-9) << c.pk << " " << c.codigo;
    }
    EXPECT_EQ(Cajas(), c.cajas) << c.pk << " " << c.codigo;
  }
}

TEST_F(ReplanteoPKCodigo, StoresMovesOnAndKeepsTheTargetWhereTheCodeIsMissing) {
  gConfiguracion.RepPkCodModNum = 8;
  D dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(100.0, 400.0, 10.0, "BORDE", 0, 0.0, 0, 0.5), 1);
  // The section's -7.5 at station 100 with the 0.5 setback.
  EXPECT_NEAR(dlg.m_desplazamientoObjetivo, -8.0, 1e-9);
  Caminar(1);
  a::Script s;
  s.Advance(1200).Advance(600).Do([&] {
    // This button stores the point and then moves the target one step of 10 on, to 110. The offset
    // is looked up again there: -8.0 interpolated, -8.5 with the setback.
    dlg.m_vista.PulsarBoton(473);
    EXPECT_EQ(dlg.m_pkObjetivo, 110.0);
    EXPECT_NEAR(dlg.m_desplazamientoObjetivo, -8.5, 1e-9);
    // Moves on in the same way; the results check at the end does not depend on it.
    dlg.m_vista.PulsarBoton(667);
    EXPECT_EQ(dlg.m_pkObjetivo, 120.0);
    EXPECT_NEAR(dlg.m_desplazamientoObjetivo, -9.0, 1e-9);
  });
  // Beyond the last section nothing says where the code lies.
  s.Do([&] { dlg.m_vista.PulsarBoton(667); });
  // The press does not return until its message box is closed, so the answer has to be a step of
  // its own.
  s.AnswerBox(IDOK, M(1, 3, 120));
  // The failed lookup at 130 must leave the station at 120 and not half changed.
  s.Do([&] { EXPECT_EQ(dlg.m_pkObjetivo, 120.0); });
  s.PressKey(VK_LEFT).Do([&] { EXPECT_EQ(dlg.m_pkObjetivo, 110.0); });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  const std::string r = Leer(kResultados);
  char descripcion[128];
  // The expected description is built from the message catalogue, so it follows the language in
  // use. It names station 100, which shows that the point was recorded under the old target before
  // the screen moved on.
  FormatearMensaje(descripcion, sizeof descripcion, M(1, 3, 118).c_str(), {100.0, "BORDE"});
  EXPECT_NE(r.find(std::string(descripcion) + " _017_\t"), std::string::npos) << r;
}

TEST_F(ReplanteoPKCodigo, StationModeReadsAheadAndOutsideAndTheSectionViewFollows) {
  gConfiguracion.RepPkCodModNum = 256;
  gConfiguracion.RepPkCodModGrCer = 4096;
  D dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(100.0, 400.0, 10.0, "BORDE", 1, 0.0, 0, 0.0), 1);
  // The rover stands at 100, 2.30 m right: the target 1 m back, 0.3 m in.
  ASSERT_EQ(dlg.FijarObjetivoPK(99.0, 2.0), 1);
  Caminar(1);
  a::Script s;
  s.Advance(1200).Advance(600).Do([&] {
    const std::string e = Estado(dlg);
    // The rover's station and offset come from projecting a simulated fix onto the axis, hence the
    // 2 mm tolerance.
    EXPECT_NEAR(dlg.m_pkMovil, 100.0, 0.002) << e;
    EXPECT_NEAR(dlg.m_desplazamientoMovil, 2.3, 0.002) << e;
    char t[128];
    // The two figures are 100 - 99 = 1.00 along the axis and 2.30 - 2.00 = 0.30 across it, each
    // after its direction word from the catalogue.
    std::snprintf(t, sizeof t, "%s 1.00  %s 0.30", M(1, 4, 49).c_str(), M(1, 4, 53).c_str());
    EXPECT_NE(e.find(t), std::string::npos) << e;
    EXPECT_NE(e.find(" (BORDE)\n"), std::string::npos) << e;
    EXPECT_EQ(dlg.m_pkMovilValido, 1);
  });
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ReplanteoPKCodigo, ThePopupChangesTheStationAndPicksOnTheSection) {
  D dlg(nullptr);
  ASSERT_EQ(dlg.Iniciar(100.0, 400.0, 10.0, "BORDE", 0, 0.0, 0, 0.0), 1);
  Caminar(1);
  a::Script s;
  s.Advance(1200).Advance(600).ClickAt(38, 10);
  // A step of kind Popup is played while the menu is open, the one moment when its entries can be
  // read.
  s.Do(
      [] {
        EXPECT_EQ(a::PopupEntries(), (std::vector<std::string>{M(1, 9, 10), M(1, 9, 14), M(0, 9, 5),
                                                               " " + M(1, 2, 34), M(0, 9, 8), M(0, 9, 9), M(0, 9, 7)}));
        EXPECT_EQ(plat::testing::PopupMenuFaults(240, 320), std::vector<std::string>{});
      },
      a::Script::Kind::Popup);
  s.ChoosePopup(M(1, 9, 10));
  // The letter O in "11O" makes the entry invalid: a box appears, the prompt comes back, and "115"
  // is then accepted.
  s.SetText(CDlgAlturaAntena::kIdValor, "11O");
  Aceptar(s);
  s.AnswerBox(IDOK);
  s.SetText(CDlgAlturaAntena::kIdValor, "115");
  Aceptar(s);
  s.Do([&] {
    EXPECT_EQ(dlg.m_pkObjetivo, 115.0);
    // Station 115 is three quarters of the way from 100 to 120, so the offset is -7.5 - 0.75 * 1.0
    // = -8.25.
    EXPECT_NEAR(dlg.m_desplazamientoObjetivo, -8.25, 1e-9);
  });
  // The side follows the sign of the picked offset: 0 for negative, 1 for positive. A pick half a
  // millimetre from the axis counts as on it, with side 2 and the offset set to exactly 0. The
  // first pick opens at 115, typed just before; it moves the target to 120, where the later ones
  // open.
  struct Caso {
    double desplazamiento;
    int lado;
    double objetivo;
    double pedido;  // where the panel opens: the target's station
  } casos[] = {{0.0005, 2, 0.0, 115.0}, {-4.0, 0, -4.0, 120.0}, {3.0, 1, 3.0, 120.0}};
  for (const Caso& c : casos) {
    // The steps are played after this loop has ended, so each lambda keeps its own copy of the
    // case.
    s.Do([c] {
      gElegido = {};
      gElegido.pk = 120.0;
      gElegido.desplazamiento = c.desplazamiento;
      std::snprintf(gElegido.codigo, sizeof gElegido.codigo, "EJE");
    });
    s.ClickAt(38, 10).ChoosePopup(M(1, 9, 14));
    s.Do([&dlg, c] {
      EXPECT_EQ(gPKPedido, c.pedido);
      EXPECT_EQ(dlg.m_pkObjetivo, 120.0);
      EXPECT_EQ(dlg.m_lado, c.lado);
      // A picked offset is taken over as it is, without interpolation, so exact equality holds.
      EXPECT_EQ(dlg.m_desplazamientoObjetivo, c.objetivo);
      EXPECT_STREQ(dlg.m_codigo, "EJE");
    });
  }
  s.Close();
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Both screens in the map and in the cross-section view, which follows
// the rover's station.
TEST_F(ReplanteoPKCodigo, TheScreensFitBothOrientationsAndLanguagesInMapAndSectionView) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (int vista : {4096, 2}) {
    for (const Caso& c : casos) {
      for (int modo : {3, 4}) {
        const std::string nombre = std::string(modo == 3 ? "station-offset-" : "station-code-") +
                                   (vista == 2 ? "section-" : "map-") + c.idioma + "-" +
                                   (c.ancho > c.alto ? "landscape" : "portrait");
        SCOPED_TRACE(nombre);
        Pantalla(c.idioma, c.ancho, c.alto);
        // Each screen reads its own pair of settings, so both pairs are set and either mode starts
        // in the same view.
        gConfiguracion.RepPkCodModGrCer = gConfiguracion.RepPkDespModGrCer = vista;
        gConfiguracion.RepPkCodModNum = gConfiguracion.RepPkDespModNum = 256;
        D codigo(nullptr);
        CDlgReplanteoModoPKDesplazamiento desplazamiento(nullptr);
        // Both dialogs are constructed but one is shown. Binding it through the base class lets
        // the checks below serve both; the cast gives the two branches a common type. The offset
        // screen is started at -7.5, which is where BORDE lies at station 100, so both aim at the
        // same place.
        CDlgReplanteo& dlg = modo == 3 ? static_cast<CDlgReplanteo&>(desplazamiento) : codigo;
        if (modo == 3)
          ASSERT_EQ(desplazamiento.Preparar(100.0, 400.0, 10.0, -7.5, 0.0, 0, 1, ObtenerMensaje(1, 3, 54)), 1);
        else
          ASSERT_EQ(codigo.Iniciar(100.0, 400.0, 10.0, "BORDE", 0, 0.0, 0, 0.0), 1);
        Caminar(1);
        a::Script s;
        s.Advance(1200).Advance(1200).Do([&] {
          EXPECT_EQ(plat::testing::LayoutFaults(dlg.m_hWnd, c.ancho, c.alto), std::vector<std::string>{});
          EXPECT_EQ(dlg.m_pkMovilValido, 1);
          EXPECT_NEAR(dlg.m_pkMovil, 100.0, 0.002);
          // The section view draws the section the rover stands at.
          if (vista == 2) {
            CCapaDibujo* lineas = dlg.m_vista.Dibujo().Capa(ObtenerMensaje(0, 9, 118));
            ASSERT_NE(lineas, nullptr);
            // Four points are joined by three lines, so a count of 3 shows that the section at the
            // rover's station was drawn.
            EXPECT_EQ(lineas->NumeroEntidades(), 3);  // four points at 100
          }
        });
        s.Capture(Png(nombre));
        s.Close();
        a::Run(std::move(s));
        dlg.DoModal();
        // Stops the receiver before the next of the sixteen combinations starts its own walk.
        Parar();
        EXPECT_EQ(a::StepsLeft(), 0u);
      }
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
