// The sounds of the events and the data-collection options.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gnss/data_collection_dialog.h"
#include "gnss/sounds_dialog.h"
#include "gnss/tests/option_screens_fixture.h"

namespace a = plat::automation;

namespace {

using Sonidos = PantallasOpcionesTest;

// Gives the five settings in the order of the screen's lists, so entry i belongs to kIdListas[i].
// The expected vectors below rely on that order.
std::vector<std::string> Ajustes(const RegistroConfiguracion& c) {
  return {c.SonidoMejorCalidad, c.SonidoPeorCalidad, c.SonidoErrorFatal, c.SonidoGrabacion, c.SonidoPtReplanteado};
}

// "-" stands for no sound and is the first entry of each list. With no file to match, OK must
// write it to all five settings, both in the stored file and in memory.
TEST_F(Sonidos, AnEmptyFolderOffersNoSoundAndOkStoresNoneEverywhere) {
  std::filesystem::create_directories(root_.Real(gCarpetaSonidos));
  CDlgSonidos dlg(nullptr);
  a::Script s;
  s.Do([&] {
    for (int id : CDlgSonidos::kIdListas) {
      EXPECT_EQ(Entradas(id), std::vector<std::string>{"-"}) << id;
      EXPECT_EQ(Seleccion(id), 0) << id;
    }
  });
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Ajustes(Guardada()), std::vector<std::string>(5, "-"));
  EXPECT_EQ(Ajustes(gConfiguracion), std::vector<std::string>(5, "-"));
}

// The shipped sounds are offered; a setting is found case aside, one whose
// file was deleted shows "-" and is replaced by it; a name too long for the
// setting is not offered; each button plays what its list shows.
TEST_F(Sonidos, ListsShowTheSettingsAndButtonsPlayTheirChoice) {
  SonidosEntregados();
  // With this file gone the stake-out setting names a sound that no longer exists, so its list
  // falls back to "-".
  std::filesystem::remove(root_.Real(std::string(gCarpetaSonidos) + "stakeout.wav"));
  // 28 + 4 = 32 characters, which need 33 bytes with the closing zero.
  const std::string largo = std::string(28, 'x') + ".wav";  // 32 characters
  root_.Write(std::string(gCarpetaSonidos) + largo, "RIFF");
  root_.Write(std::string(gCarpetaSonidos) + "notes.txt", "");
  // Stored in capitals to test the match; after OK the setting holds the file's own spelling,
  // "better.wav".
  plat::CopyBounded(gConfiguracion.SonidoMejorCalidad, sizeof gConfiguracion.SonidoMejorCalidad, "BETTER.WAV");
  CDlgSonidos dlg(nullptr);
  a::Script s;
  s.Do([&] {
    std::vector<std::string> e = Entradas(CDlgSonidos::kIdListas[0]);
    // "-" and the four sounds that remain. This is asserted because the next lines index and sort
    // the entries.
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0], "-");
    // The sort leaves out the first entry, since "-" must already be in front, while the files may
    // come in any order.
    std::sort(e.begin() + 1, e.end());
    EXPECT_EQ(e, (std::vector<std::string>{"-", "better.wav", "error.wav", "warning.wav", "worse.wav"}));
    const char* mostrados[] = {"better.wav", "worse.wav", "error.wav", "warning.wav", "-"};
    for (int i = 0; i < CDlgSonidos::kEventos; ++i)
      EXPECT_EQ(a::Text(CDlgSonidos::kIdListas[i]), mostrados[i]) << i;
  });
  s.Click(CDlgSonidos::kIdBotones[2]);
  // The button is pressed before OK, so it must play the choice now in the list and not the stored
  // setting.
  s.SelectComboText(CDlgSonidos::kIdListas[3], "better.wav").Click(CDlgSonidos::kIdBotones[3]);
  s.Click(CDlgSonidos::kIdBotones[4]);  // "-" plays nothing
  s.Do([&] {
    std::vector<std::string> oidos;
    // Three buttons were pressed and only two sounds are expected, in the order of the clicks,
    // which shows that "-" stayed silent.
    for (const plat::SoundEvent& e : plat::RecordedSounds()) oidos.push_back(e.path);
    const std::string carpeta = gCarpetaSonidos;
    EXPECT_EQ(oidos, (std::vector<std::string>{carpeta + "error.wav", carpeta + "better.wav"}));
  });
  s.Do([&] { dlg.OnOK(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(Ajustes(Guardada()),
            (std::vector<std::string>{"better.wav", "worse.wav", "error.wav", "better.wav", "-"}));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

// Entry 0 is "-", which differs from the stored "better.wav", so a cancelled choice that leaked
// into the settings would be noticed. The empty file text shows that nothing was saved.
TEST_F(Sonidos, CancelChangesNothing) {
  SonidosEntregados();
  CDlgSonidos dlg(nullptr);
  a::Script s;
  s.SelectCombo(CDlgSonidos::kIdListas[0], 0).Do([&] { dlg.OnCancel(); });
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_STREQ(gConfiguracion.SonidoMejorCalidad, "better.wav");
  EXPECT_EQ(Fichero(), "");
}

using TomaDatos = PantallasOpcionesTest;

// The settings are shown and stored; the hidden repetition check keeps its
// value; a long suffix is cut to what the setting holds.
TEST_F(TomaDatos, OptionsAreStoredAndTheHiddenCheckStaysAsItWas) {
  // Both values are tried because a screen that always stored 0, or always 1, would pass with one
  // of them.
  for (int repeticiones : {0, 1}) {
    SCOPED_TRACE(repeticiones);
    gConfiguracion.PuntosRep = repeticiones;
    gConfiguracion.ChekCodigo = 0;
    // 1 is the order by most recent and 0 the alphabetical one; the click on the alphabetical
    // button below turns 1 into 0.
    gConfiguracion.OrdenCodigos = 1;
    plat::CopyBounded(gConfiguracion.SufCodigo, sizeof gConfiguracion.SufCodigo, "_a");
    CDlgTomaDatos dlg(nullptr);
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(CDlgTomaDatos::kIdSufijo), "_a");
      EXPECT_FALSE(a::IsChecked(CDlgTomaDatos::kIdAdicionar));
      EXPECT_FALSE(a::IsChecked(CDlgTomaDatos::kIdAlfabetico));
      EXPECT_TRUE(a::IsChecked(CDlgTomaDatos::kIdRecientes));
      EXPECT_FALSE(a::IsVisible(CDlgTomaDatos::kIdRepeticiones));
    });
    // Of the 40 characters typed 31 are kept, which leaves room for the closing zero.
    s.SetText(CDlgTomaDatos::kIdSufijo, std::string(40, 's'));
    s.Click(CDlgTomaDatos::kIdAdicionar).Click(CDlgTomaDatos::kIdAlfabetico);
    s.Do([&] { dlg.OnOK(); });
    a::Run(std::move(s));
    EXPECT_EQ(dlg.DoModal(), IDOK);
    const RegistroConfiguracion g = Guardada();
    EXPECT_EQ(std::string(g.SufCodigo), std::string(31, 's'));
    EXPECT_EQ(g.ChekCodigo, 1);
    EXPECT_EQ(g.OrdenCodigos, 0);
    EXPECT_EQ(g.PuntosRep, repeticiones);
    EXPECT_EQ(gConfiguracion.PuntosRep, repeticiones);
  }
}

TEST_F(Sonidos, BothScreensFitBothOrientationsAndLanguages) {
  // The sound files are put in place so that the lists show real names while the layout is
  // checked.
  SonidosEntregados();
  CadaPantalla("sounds", [] {
    CDlgSonidos dlg(nullptr);
    dlg.DoModal();
  });
  CadaPantalla("data-collection", [] {
    CDlgTomaDatos dlg(nullptr);
    dlg.DoModal();
  });
}

}  // namespace
