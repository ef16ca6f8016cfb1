// The echo-sounder settings screen.
#include <algorithm>
#include <string>
#include <vector>

#include "gnss/serial_line_lists.h"
#include "gnss/sounder_dialog.h"
#include "gnss/tests/option_screens_fixture.h"
#include "project/file_browser_screen.h"

namespace a = plat::automation;

namespace {

// The driver list is built from folders whose names start with ES_, and the rest of the name is
// what the screen offers, so ES_Bueno appears as "Bueno". Each case starts with two usable drivers
// and one that must be left out.
class Sonda : public PantallasOpcionesTest {
 protected:
  void SetUp() override {
    PantallasOpcionesTest::SetUp();
    Carpeta("ES_Sondeq");
    Carpeta("ES_Bueno");
    Carpeta("ES_con espacio");  // no plain name: never offered
    // The setting is in capitals while the folder is ES_Sondeq. The screen is expected to show
    // "Sondeq", so the match ignores case and the folder's spelling wins.
    plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, "SONDEQ");
    // Ports 1 and 5 belong to the receiver in these tests. A case that must succeed picks another
    // port, and the refusal cases pick these on purpose.
    gConfiguracion.GpsPuertoLibretaCable = 1;
    gConfiguracion.GpsPuertoLibretaBT = 5;
  }
  // The point clicked to open the popup that holds the height tool.
  static constexpr POINT kMenu{36, 10};
};

// The script is handed over before DoModal because DoModal returns only once a step has closed the
// screen. The first step checks the values shown, and the later ones change each setting to a
// different value, so a field that was not stored would still hold its old number.
TEST_F(Sonda, ShowsTheSettingsAndStoresTheScreen) {
  gConfiguracion.EcosondaPuerto = 7;
  gConfiguracion.EcosondaBaudios = 4800;
  gConfiguracion.EcosondaBitsDatos = 7;
  gConfiguracion.EcosondaParidad = 2;
  gConfiguracion.EcosondaBitsParo = 2;
  gConfiguracion.EcosondaHandShake = 1;
  gConfiguracion.EcosondaAltura = 0.35;
  CDlgSonda dlg(nullptr);
  a::Script s;
  s.Do([&] {
    std::vector<std::string> d = Entradas(CDlgSonda::kIdDriver);
    // Sorted first so that the check does not depend on the order in which the folders are found.
    std::sort(d.begin(), d.end());
    EXPECT_EQ(d, (std::vector<std::string>{"Bueno", "Sondeq"}));
    EXPECT_EQ(a::Text(CDlgSonda::kIdDriver), "Sondeq");
    EXPECT_EQ(a::Text(kIdListaPuerto), "COM7");
    EXPECT_EQ(Entradas(kIdListaPuerto).size(), 51u);
    EXPECT_EQ(a::Text(kIdListaBaudios), "4800");
    EXPECT_EQ(a::Text(kIdListaBitsDatos), "7");
    EXPECT_EQ(a::Text(kIdListaParidad), M(1, 5, 7));
    EXPECT_EQ(a::Text(kIdListaBitsParo), "2");
    EXPECT_EQ(a::Text(kIdListaHandshake), "Hardware");
    EXPECT_EQ(a::Text(CDlgSonda::kIdAltura), "0.350");
    EXPECT_FALSE(a::IsChecked(CDlgSonda::kIdActiva));
    EXPECT_FALSE(a::IsVisible(CDlgSonda::kIdFrecuencia)) << "not a prepared handheld";
  });
  s.SelectComboText(kIdListaPuerto, "COM12").SelectComboText(kIdListaBaudios, "115200");
  // Data bits are stored as the number shown, entry 2 giving 8. Parity, stop bits and handshake
  // are expected back as the index of the entry: 1, 0 and 2.
  s.SelectCombo(kIdListaBitsDatos, 2).SelectCombo(kIdListaParidad, 1).SelectCombo(kIdListaBitsParo, 0);
  s.SelectCombo(kIdListaHandshake, 2).SelectComboText(CDlgSonda::kIdDriver, "Bueno");
  s.Click(CDlgSonda::kIdActiva).SetText(CDlgSonda::kIdAltura, "1.25");
  // An accepted OK also raises a box here, and it has to be answered before the screen can end
  // with IDOK.
  s.Do([&] { dlg.OnOK(); }).AnswerBox(IDOK, M(1, 6, 35));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  const RegistroConfiguracion g = Guardada();
  EXPECT_STREQ(g.EcosondaMarca, "Bueno");
  EXPECT_STREQ(g.EcosondaPrefijoComm, "COM");
  EXPECT_EQ(g.EcosondaPuerto, 12);
  EXPECT_EQ(g.EcosondaBaudios, 115200);
  EXPECT_EQ(g.EcosondaBitsDatos, 8);
  EXPECT_EQ(g.EcosondaParidad, 1);
  EXPECT_EQ(g.EcosondaBitsParo, 0);
  EXPECT_EQ(g.EcosondaHandShake, 2);
  EXPECT_EQ(g.EcosondaEstaActiva, 1);
  EXPECT_EQ(g.EcosondaAltura, 1.25);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The receiver's ports and a height that is no number are refused with
// the screen open and nothing saved.
TEST_F(Sonda, RefusalsKeepTheScreenAndSaveNothing) {
  // The height also tells the two kinds of refusal apart: "0.000" marks a row refused for its
  // port, anything else a row refused for the height itself.
  struct Caso {
    const char* nombre;
    int bluetooth;
    const char* puerto;
    const char* altura;
    std::string aviso;
  } casos[] = {
      {"the receiver's Bluetooth port", 5, "COM5", "0.000", "Los puertos COM1 y COM5 son los del receptor"},
      {"the receiver's cable port", 5, "COM1", "0.000", "Los puertos COM1 y COM5 son los del receptor"},
      {"one port for both", 1, "COM1", "0.000", "El puerto COM1 es el del receptor"},
      {"a height that is no number", 5, "COM2", "abc", M(1, 5, 140)},
      {"an empty height", 5, "COM2", "", M(1, 7, 5)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cable port stays at 1 from SetUp, so a Bluetooth port of 1 makes both the same and the
    // message names a single port.
    gConfiguracion.GpsPuertoLibretaBT = c.bluetooth;
    CDlgSonda dlg(nullptr);
    a::Script s;
    // The sounder is ticked as active so that the check for 0 after the refusal can tell whether
    // the screen's values leaked into the settings.
    s.SelectComboText(kIdListaPuerto, c.puerto).SetText(CDlgSonda::kIdAltura, c.altura).Click(CDlgSonda::kIdActiva);
    s.Do([&] { dlg.OnOK(); }).AnswerBox(IDOK, c.aviso);
    s.Do([&] {
      ASSERT_NE(a::FindDialog(CDlgSonda::kPlantilla), nullptr);
      // Only a refused height has to bring the focus back to its edit; the port rows start with
      // '0' and skip this check.
      if (c.altura[0] != '0') {
        EXPECT_EQ(::GetFocus(), a::Control(CDlgSonda::kIdAltura));
      }
      dlg.EndDialog(IDCANCEL);
    });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(Fichero(), "");
    EXPECT_EQ(gConfiguracion.EcosondaEstaActiva, 0);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

// Removing the driver root takes away the ES_ folders made by SetUp. GPS_Generic is then added to
// show that a driver folder with another prefix does not count as a sounder. No step closes the
// screen: it ends by itself after the box, and no steps left proves that the box did come up.
TEST_F(Sonda, WithoutADriverTheScreenCloses) {
  std::filesystem::remove_all(root_.Real("\\Dvc"));
  Carpeta("GPS_Generic");
  CDlgSonda dlg(nullptr);
  a::Script s;
  s.AnswerBox(IDOK, M(1, 8, 39));
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// A prepared handheld chooses the frequency and offers the height tool,
// which ends when a file choice is cancelled.
TEST_F(Sonda, APreparedHandheldOffersFrequencyAndTheTool) {
  // An empty file of this name in the application folder is enough to mark the handheld as
  // prepared. Without it the frequency list stays hidden, as the first case checks.
  root_.Write(std::string(gCarpetaAplicacion) + "OstrelvaES", "");
  // The type is the index in the frequency list: 1 shows "Bifrecuencia", and choosing entry 0
  // below stores 0.
  gConfiguracion.EcosondaTipo = 1;
  CDlgSonda dlg(nullptr);
  a::Script s;
  s.Do([&] {
    EXPECT_TRUE(a::IsVisible(CDlgSonda::kIdFrecuencia));
    EXPECT_EQ(Entradas(CDlgSonda::kIdFrecuencia), (std::vector<std::string>{"Monofrecuencia", "Bifrecuencia"}));
    EXPECT_EQ(a::Text(CDlgSonda::kIdFrecuencia), "Bifrecuencia");
  });
  s.ClickAt(kMenu.x, kMenu.y).ChoosePopup("Procesar Datos Ecosonda");
  // Cancelling the file choice must end only the tool. The steps after this one go on using the
  // sounder screen beneath it.
  s.Do([&] {
    EXPECT_NE(a::FindDialog(CDlgSeleccionFichero::kPlantilla), nullptr);
    EndDialog(a::ActiveDialog(), IDCANCEL);
  });
  s.SelectCombo(CDlgSonda::kIdFrecuencia, 0).Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Guardada().EcosondaTipo, 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The marker file is written so that the frequency list is visible and takes part in the layout
// check.
TEST_F(Sonda, FitsBothOrientationsAndLanguages) {
  root_.Write(std::string(gCarpetaAplicacion) + "OstrelvaES", "");
  CadaPantalla("sounder", [] {
    CDlgSonda dlg(nullptr);
    dlg.DoModal();
  });
}

}  // namespace
