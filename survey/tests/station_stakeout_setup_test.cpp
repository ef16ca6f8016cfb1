// The station-and-offset and station-and-code set-ups: what they accept,
// what they take from a cross section, the section file they choose, what
// they remember, and how they look.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/graphic_screen_base.h"
#include "survey/stakeout/station_code_setup.h"
#include "survey/stakeout/station_offset_setup.h"
#include "survey/tests/combo_entries.h"
#include "survey/tests/station_stakeout_fixture.h"

namespace {

using DD = CDlgPKDesplazamiento;
using DC = CDlgPKCodigo;

// Each test queues its dialog steps in an a::Script and passes it to Abrir, which runs them while
// the set-up's DoModal is open. State assigned while the script is being built is already final
// when the first step runs, so anything that must change between clicks is set inside a Do step.
class PreparacionReplanteoPK : public ReplanteoPKTest {
 protected:
  // Dlg is DD or DC; only DD takes the drawn-line flag, so if constexpr keeps that call out of the
  // DC instance. The script is handed over before DoModal because DoModal blocks, and the
  // StepsLeft check catches a dialog that closed before every step was used.
  template <class Dlg>
  static int Abrir(a::Script s, bool dibujada = false) {
    Dlg dlg(nullptr);
    if constexpr (std::is_same_v<Dlg, DD>) dlg.FijarLineaDibujada(dibujada);
    a::Run(std::move(s));
    const int r = static_cast<int>(dlg.DoModal());
    EXPECT_EQ(a::StepsLeft(), 0u);
    return r;
  }
  // The station-and-code test calls this too, so both dialogs have to share the id of the section
  // combo.
  static std::vector<std::string> Entradas() { return EntradasCombo(DD::kIdSecciones); }
  static int Foco() { return GetDlgCtrlID(GetFocus()); }
  // The stake-out screen opened by OK, closed again.
  static void CerrarPantalla(a::Script& s) {
    s.Advance(1200).Advance(600).Do([] {
      HWND h = a::FindDialog(CDlgGraficoBase::kPlantilla);
      EXPECT_NE(h, nullptr);
      if (h) SendMessage(h, WM_COMMAND, IDCANCEL, 0);
    });
  }
};

TEST_F(PreparacionReplanteoPK, StationOffsetRefusesWhatIsNoStationNorInterval) {
  // foco is 0 when the stake-out screen should open, -1 when the station passes but a box follows,
  // and otherwise the control that must hold the focus after the refusal. The fixture's axis runs
  // from 100 m before fin_ to 300 m past it, so the last station is 400 and 400.0021 lies 2.1 mm
  // beyond.
  struct Caso {
    const char* pk;
    const char* intervalo;
    bool acepta;
    int foco;
  } casos[] = {
      {"100", "10", true, 0},
      // The last station and a millimetre passes the check; the alignment
      // then has no point there.
      {"400.001", "10", true, -1},
      {"400.0021", "10", false, DD::kIdPKInicial},
      {"-0.5", "10", false, DD::kIdPKInicial},
      {"12,5", "10", false, DD::kIdPKInicial},
      {"100", "-1", false, DD::kIdIntervalo},
      {"100", "0", true, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pk) + " " + c.intervalo);
    a::Script s;
    s.SetText(DD::kIdPKInicial, c.pk).SetText(DD::kIdIntervalo, c.intervalo);
    Aceptar(s);
    // The negative foco has to be tested first, since the next branch takes every other accepted
    // case.
    if (c.acepta && c.foco < 0) {
      s.AnswerBox(IDOK, M(1, 3, 117));
    } else if (c.acepta) {
      CerrarPantalla(s);
    } else {
      s.AnswerBox(IDOK);
      s.Do([&] { EXPECT_EQ(Foco(), c.foco); });
    }
    s.Close();
    Abrir<DD>(std::move(s));
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionReplanteoPK, StationOffsetTakesThePanelsPointAndSetsTheCurrentSectionFile) {
  ConSecciones();
  a::Script s;
  s.Do([] {
    EXPECT_EQ(Entradas(), (std::vector<std::string>{M(1, 6, 13), "calzada", "otra"}));
    // SetUp emptied the current section file, yet entry 1 is selected: entry 0 is the choice
    // without sections and the files follow it.
    EXPECT_EQ(SendMessage(a::Control(DD::kIdSecciones), CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(a::Text(DD::kIdPKInicial), "0.00000000");
    EXPECT_EQ(a::Text(DD::kIdEspesor), "0.000");
    EXPECT_TRUE(a::IsEnabled(DD::kIdElegir));
  });
  s.SelectCombo(DD::kIdSecciones, 2).Do([] { EXPECT_STREQ(gFicheroTransversalesActual, kSecciones2); });
  // Entry 0 disables the picker but leaves the global path on the last file chosen, so the path
  // alone doesn't tell that sections are off.
  s.SelectCombo(DD::kIdSecciones, 0).Do([] {
    EXPECT_FALSE(a::IsEnabled(DD::kIdElegir));
    EXPECT_STREQ(gFicheroTransversalesActual, kSecciones2);
  });
  s.SelectCombo(DD::kIdSecciones, 1).Do([] {
    EXPECT_STREQ(gFicheroTransversalesActual, kSecciones1);
    // ElegirPrueba reports no choice while the code is empty and the station is 0, so the non-zero
    // station is what makes it hand over this point.
    gElegido = {};
    gElegido.pk = 123.4;
    gElegido.desplazamiento = -3.5;
  });
  // The typed 120 reaches the picker as its starting station, then the picked 123.4 replaces it in
  // the field.
  s.SetText(DD::kIdPKInicial, "120").Click(DD::kIdElegir).Do([] {
    EXPECT_EQ(gPKPedido, 120.0);
    EXPECT_EQ(a::Text(DD::kIdPKInicial), "123.40000000");
    EXPECT_EQ(a::Text(DD::kIdDesplazamiento), "-3.500");
  });
  // Offset and interval are remembered by OK.
  s.SetText(DD::kIdIntervalo, "5").Click(DD::kIdSingulares);
  Aceptar(s);
  CerrarPantalla(s);
  s.Close();
  Abrir<DD>(std::move(s));
  EXPECT_EQ(gValoresPKDesplazamiento.desplazamiento, -3.5);
  EXPECT_EQ(gValoresPKDesplazamiento.intervalo, 5.0);
  // A single click cleared the box, so it starts checked with the default values restored by
  // SetUp.
  EXPECT_EQ(gValoresPKDesplazamiento.singulares, 0);
  a::Script t;
  t.Do([] {
    EXPECT_EQ(a::Text(DD::kIdDesplazamiento), "-3.500");
    EXPECT_EQ(a::Text(DD::kIdIntervalo), "5.000");
    EXPECT_FALSE(a::IsChecked(DD::kIdSingulares));
    EXPECT_TRUE(a::IsChecked(DD::kIdConIntervalo));
  });
  t.Close();
  Abrir<DD>(std::move(t));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionReplanteoPK, StationOffsetWithoutSectionsOrAsADrawnLine) {
  a::Script s;
  s.Do([] {
    EXPECT_FALSE(a::IsEnabled(DD::kIdSecciones));
    EXPECT_FALSE(a::IsEnabled(DD::kIdElegir));
  });
  s.Close();
  Abrir<DD>(std::move(s));
  // The files are added before the second dialog so that its controls are hidden because of the
  // drawn line, not for want of sections.
  ConSecciones();
  a::Script t;
  t.Do([] {
    EXPECT_FALSE(a::IsVisible(DD::kIdSecciones));
    EXPECT_FALSE(a::IsVisible(DD::kIdElegir));
    EXPECT_FALSE(a::IsVisible(1788));
  });
  t.Close();
  Abrir<DD>(std::move(t), true);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionReplanteoPK, StationOffsetStakesTheAlignmentFileItIsGiven) {
  // A drawn line's own file, 50 m further north; the job's stays the job's.
  const VerticeXYZ v[] = {{fin_.x, fin_.y - 50.0, 0.0}, {fin_.x, fin_.y + 50.0, 0.0}};
  // The file is written but not registered in the job, which is why ObtenerFicheroEje must still
  // give kEje at the end. Its two vertices are 100 m apart, so PKUltimo is 100 here against 400
  // for the job's axis.
  ASSERT_EQ(EscribirEjeDePolilinea("\\Msl\\obra\\linea.eje", v, 2), 1);
  // Abrir builds its own dialog, so this test drives one directly to set the files before DoModal.
  DD dlg(nullptr);
  dlg.FijarLineaDibujada(true);
  dlg.FijarFicheros("\\Msl\\obra\\linea.eje", "");
  a::Script s;
  s.Do([&] { EXPECT_EQ(dlg.PKUltimo(), 100.0); });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  char ruta[kLongitudRutaProyecto];
  ASSERT_EQ(ObtenerFicheroEje(ruta, 0), 1);
  EXPECT_STREQ(ruta, kEje);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionReplanteoPK, StationCodeNeedsSections) {
  a::Script s;
  // No Close is queued: after the box the dialog ends by itself with IDCANCEL.
  s.AnswerBox(IDOK, M(1, 7, 164));
  EXPECT_EQ(Abrir<DC>(std::move(s)), IDCANCEL);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionReplanteoPK, StationCodeTakesStationCodeAndSideFromTheSectionAndRemembersThem) {
  ConSecciones();
  a::Script s;
  s.Do([] {
    EXPECT_EQ(Entradas(), (std::vector<std::string>{"calzada", "otra"}));
    EXPECT_FALSE(a::IsEnabled(DC::kIdCodigo));
    EXPECT_FALSE(a::IsChecked(DC::kIdIzquierda));
    EXPECT_FALSE(a::IsChecked(DC::kIdDerecha));
  });
  // OK before pointing at a section: the code is missing.
  Aceptar(s);
  s.AnswerBox(IDOK).Do([] { EXPECT_EQ(Foco(), DC::kIdCodigo); });
  // The sign of the offset decides the side: -7.5 checks left, 7.0 right, and 0.0 on the axis
  // neither.
  struct Caso {
    double desplazamiento;
    bool izquierda, derecha;
  } casos[] = {{-7.5, true, false}, {7.0, false, true}, {0.0, false, false}};
  for (const Caso& c : casos) {
    // The point is set in a step of its own; assigned in the loop body, all three clicks would see
    // the last case.
    s.Do([c] {
      gElegido = {};
      gElegido.pk = 100.0;
      gElegido.desplazamiento = c.desplazamiento;
      std::snprintf(gElegido.codigo, sizeof gElegido.codigo, "BORDE");
    });
    s.Click(DC::kIdElegir).Do([c] {
      EXPECT_EQ(a::Text(DC::kIdPKInicial), "100.00000000");
      EXPECT_EQ(a::Text(DC::kIdCodigo), "BORDE");
      EXPECT_EQ(a::IsChecked(DC::kIdIzquierda), c.izquierda) << c.desplazamiento;
      EXPECT_EQ(a::IsChecked(DC::kIdDerecha), c.derecha) << c.desplazamiento;
    });
  }
  // Station 100 and code BORDE remain from the last case, whose zero offset left both sides clear;
  // picking again at -7.5 gives OK a left side to remember, stored as lado 0.
  s.Do([] {
    gElegido.desplazamiento = -7.5;
  });
  s.Click(DC::kIdElegir).SetText(DC::kIdRetranqueo, "0.5");
  Aceptar(s);
  CerrarPantalla(s);
  s.Close();
  Abrir<DC>(std::move(s));
  EXPECT_STREQ(gValoresPKCodigo.codigo, "BORDE");
  EXPECT_EQ(gValoresPKCodigo.lado, 0);
  EXPECT_EQ(gValoresPKCodigo.retranqueo, 0.5);
  a::Script t;
  t.Do([] {
    EXPECT_EQ(a::Text(DC::kIdCodigo), "BORDE");
    EXPECT_TRUE(a::IsChecked(DC::kIdIzquierda));
    EXPECT_EQ(a::Text(DC::kIdRetranqueo), "0.500");
  });
  // This combo has no entry for going without sections, so index 1 is the second file, which is
  // index 2 in the offset set-up.
  t.SelectCombo(DC::kIdSecciones, 1).Do([] { EXPECT_STREQ(gFicheroTransversalesActual, kSecciones2); });
  t.Close();
  Abrir<DC>(std::move(t));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(PreparacionReplanteoPK, TheSetUpsFitBothOrientationsAndLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
  for (const Caso& c : casos) {
    Pantalla(c.idioma, c.ancho, c.alto);
    ConSecciones();
    // Language and orientation keep the captures apart: en at 320 by 240 gives "en-landscape".
    const std::string sufijo = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
    for (int cual : {0, 1}) {
      const std::string nombre = std::string(cual ? "station-code-setup-" : "station-offset-setup-") + sufijo;
      SCOPED_TRACE(nombre);
      a::Script s;
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{});
      });
      s.Capture(Png("screen-" + nombre)).Close();
      if (cual) Abrir<DC>(std::move(s));
      else Abrir<DD>(std::move(s));
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
