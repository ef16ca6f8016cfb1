// The precision warning: its answers, its values and the checks that run it.
#include <string>
#include <vector>

#include "gnss/current_position.h"
#include "gnss/precision_dialog.h"
#include "gnss/precision_warning.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_style.h"
#include "gnss/style_names.h"
#include "survey/precision_warning_dialog.h"
#include "survey/tests/survey_fixture.h"

namespace a = plat::automation;

namespace {

using D = CDlgAvisoPrecision;

// Runs the dialog modally under an input script. Each test queues its steps first, opens the
// dialog and then checks the end code and the fields the dialog left behind.
class AvisoPrecisionTest : public SurveyTest {
 protected:
  void TearDown() override {
    // The last test installs a process-wide warning; taking it out here keeps it from staying in
    // place for whatever test runs next.
    FijarAvisoPrecision(nullptr);
    SurveyTest::TearDown();
  }
  // DoModal does not return until the dialog ends, so the script has to be handed over before it.
  // No steps left means the dialog did not end ahead of the script.
  int Abrir(a::Script s, D& dlg) {
    a::Run(std::move(s));
    int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  // Gives the font handle, not a description of the font: equal handles mean the controls share
  // one font object.
  static HFONT Fuente(int id) { return reinterpret_cast<HFONT>(SendMessage(a::Control(id), WM_GETFONT, 0, 0)); }
};

// Only the three answers close it, each with its end code; the ask-again
// flag follows the check box only where it was offered.
TEST_F(AvisoPrecisionTest, OnlyTheThreeAnswersCloseIt) {
  // With the box hidden but checked the dialog still reports 1, ask again; with it offered and
  // checked it reports 0.
  struct Caso {
    const char* nombre;
    int boton, ofrecer, marcar, codigo, preguntar;
  } casos[] = {
      {"record", D::kIdGrabar, 1, 0, IDOK, 1},
      {"skip, do not ask again", D::kIdIgnorar, 1, 1, IDCANCEL, 0},
      {"stop, do not ask again", D::kIdDetener, 1, 1, D::kDetenerGrabacion, 0},
      {"record, box hidden but checked", D::kIdGrabar, 0, 1, IDOK, 1},
      {"stop, box hidden", D::kIdDetener, 0, 0, D::kDetenerGrabacion, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    D dlg(nullptr);
    dlg.fallo = 2;
    dlg.mostrarDetener = 1;
    dlg.ofrecerNoPreguntar = c.ofrecer;
    a::Script s;
    // Four attempts to leave without an answer: the two keys, then the commands a dialog manager
    // would send for them. The dialog has to outlive all four for the click below to reach it.
    s.PressKey(VK_RETURN).PressKey(VK_ESCAPE);
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); });
    s.Do([&] {
      ASSERT_NE(a::FindDialog(D::kPlantilla), nullptr) << "Enter and Escape are inert";
      EXPECT_EQ(::GetFocus(), a::Control(D::kIdIgnorar));
      EXPECT_EQ(a::IsVisible(D::kIdNoPreguntar), c.ofrecer != 0);
      // This sets the check state without a click and works on a hidden box too, which is how the
      // fourth case gets its mark.
      if (c.marcar) CheckDlgButton(a::FindDialog(D::kPlantilla), D::kIdNoPreguntar, BST_CHECKED);
    });
    s.Click(c.boton);
    EXPECT_EQ(Abrir(std::move(s), dlg), c.codigo);
    EXPECT_EQ(dlg.preguntarOtraVez, c.preguntar);
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The values as given, an unset one empty, and the failing one in bold.
TEST_F(AvisoPrecisionTest, ShowsTheValuesWithTheFailingOneInBold) {
  // In the order of the failure numbers, which start at 1: fallo 2 is kIdHp, at index 1.
  const int valores[] = {D::kIdSolucion, D::kIdHp, D::kIdVp, D::kIdPdop, D::kIdSatelites};
  for (int fallo = 1; fallo <= 5; ++fallo) {
    SCOPED_TRACE(fallo);
    D dlg(nullptr);
    dlg.fallo = fallo;
    dlg.informacion = "P17";
    dlg.solucion = "Flotante";
    dlg.hp = 0.0125;
    // At fallo 3 this is the failing value, so an empty control must still take the other font.
    dlg.vp = D::kSinValor;
    dlg.pdop = 3.5;
    dlg.satelites = 4;
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdInformacion), "P17");
      EXPECT_EQ(a::Text(D::kIdSolucion), "Flotante");
      EXPECT_EQ(a::Text(D::kIdHp), "0.013");
      EXPECT_EQ(a::Text(D::kIdVp), "") << "unset";
      EXPECT_EQ(a::Text(D::kIdPdop), "3.500");
      EXPECT_EQ(a::Text(D::kIdSatelites), "4");
      EXPECT_TRUE(a::IsVisible(D::kIdCalidad));
      EXPECT_FALSE(a::IsVisible(D::kIdDetener)) << "not offered";
      // The failing value alone leaves the labels' font.
      const HFONT normal = Fuente(D::kIdEtiquetaHp);
      for (int id : valores) {
        if (id == valores[fallo - 1]) {
          EXPECT_NE(Fuente(id), normal) << id;
        } else {
          EXPECT_EQ(Fuente(id), normal) << id;
        }
      }
    });
    s.Click(D::kIdIgnorar);
    EXPECT_EQ(Abrir(std::move(s), dlg), IDCANCEL);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// "Calidad" opens the recording tolerances and the question is there again
// after them.
TEST_F(AvisoPrecisionTest, QualityOpensTheTolerancesAndComesBack) {
  // The name goes first because the path below is asked for without one, from the current style.
  plat::CopyBounded(gEstiloActual, sizeof gEstiloActual, "Rover");
  EstiloGPS e;
  IniciarEstiloGPS(e);
  char ruta[kLongitudRutaEstilo];
  RutaFicheroEstiloActual(ruta);
  FijarRutaEstiloGPS(e, ruta);
  ASSERT_EQ(GrabarEstiloGPS(e), 1);
  D dlg(nullptr);
  dlg.fallo = 2;
  a::Script s;
  s.Click(D::kIdCalidad);
  s.Do([] {
    EXPECT_NE(a::FindDialog(CDlgPrecisionGrabacion::kPlantilla), nullptr);
    EXPECT_EQ(a::ActiveDialog(), a::FindDialog(CDlgPrecisionGrabacion::kPlantilla));
  });
  s.Close();
  // The tolerances ran on top of the warning's own modal loop, so closing them must not end it;
  // the end code comes from the later click.
  s.Do([] { EXPECT_EQ(a::ActiveDialog(), a::FindDialog(D::kPlantilla)); });
  s.Click(D::kIdGrabar);
  EXPECT_EQ(Abrir(std::move(s), dlg), IDOK);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Through the checks: a store's question names the point and offers the
// check box only when asked; the recording question offers stopping and the
// check box, and hands both answers back.
TEST_F(AvisoPrecisionTest, TheChecksRunItWithTheirOffers) {
  FijarAvisoPrecision(MostrarAvisoPrecision);
  root_.Write(std::string(gCarpetaSonidos) + gConfiguracion.SonidoPeorCalidad, "RIFF");
  const std::string fija = TextoTipoSolucion(8);
  ASSERT_TRUE(GPSPermiteTolerancias());
  struct Caso {
    const char* nombre;
    bool confirmar;
    int tipoDialogo;
    bool detener, casilla;
  } casos[] = {
      {"store, no check box", false, 0, false, false},
      {"store, check box offered", false, 1, false, true},
      {"continuous recording", true, 0, true, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(D::kIdInformacion), "P9");
      EXPECT_EQ(a::Text(D::kIdHp), "0.500");
      EXPECT_EQ(a::IsVisible(D::kIdDetener), c.detener);
      EXPECT_EQ(a::IsVisible(D::kIdNoPreguntar), c.casilla);
      if (c.casilla) CheckDlgButton(a::FindDialog(D::kPlantilla), D::kIdNoPreguntar, BST_CHECKED);
    });
    s.Click(c.detener ? D::kIdDetener : D::kIdGrabar);
    a::Run(std::move(s));
    // Cleared per case, so the count of one below belongs to this call alone.
    plat::ClearRecordedSounds();
    char m[kLongitudMensajePrecision];
    // -1 is neither answer, so a 1 afterwards proves that the call wrote it.
    int respuesta = 0, noPreguntar = -1;
    if (c.confirmar) {
      // Both checks return 0 here, whether the button was stop or record; the choice itself comes
      // back through respuesta. noPreguntar is the reverse of the dialog's flag: a checked box
      // gives preguntarOtraVez 0 and noPreguntar 1.
      EXPECT_EQ(ConfirmarPrecisionPosicion(m, "P9", 1.0, 0.5, 0.01, 9, fija.c_str(), &respuesta, &noPreguntar), 0);
      EXPECT_EQ(respuesta, D::kDetenerGrabacion);
      EXPECT_EQ(noPreguntar, 1);
    } else {
      EXPECT_EQ(ComprobarPrecisionPosicion(m, "P9", 1.0, 0.5, 0.01, 9, fija.c_str(), &respuesta, 1, c.tipoDialogo),
                0);
      EXPECT_EQ(respuesta, IDOK);
    }
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(Sonidos(), 1);
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
