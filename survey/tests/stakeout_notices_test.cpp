// The on-target sound and the spoken guidance: what is heard and how often.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/core/clock.h"
#include "platform/core/sound.h"
#include "platform/testing/temp_root.h"
#include "platform/testing/test_data.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"
#include "shell/testing/shipped_catalogue.h"
#include "gnss/working_values.h"
#include "survey/stakeout/guidance_notices.h"
#include "survey/stakeout/stakeout_screen.h"

namespace a = plat::automation;

namespace {

// Checks when the on-target sound and the spoken guidance are heard, by reading the record of
// played sounds. Both notices remember when they last went off in state that outlives a test, so
// the fixture resets them before and after. A test moves the clock, triggers a notice, for the
// voice waits until it has finished, and then takes what was played with Oido. The last test plays
// nothing and compares the words with the shipped lists.
class AvisosGuiado : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(root_, "en");
    // With default settings the voice is off, so a test that wants it sets VozReplanteo itself.
    gConfiguracion = RegistroConfiguracion();
    // The shipped word and number lists, with a recording for each entry.
    for (const char* lista : {"words.txt", "numbers.txt"}) {
      std::ifstream in(plat::testing::SourcePath(std::string("resources/Snd/en/") + lista), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      root_.Write(std::string(gCarpetaSonidos) + lista, ss.str());
      std::string linea;
      // str() copied the text without moving the read position, so the same stream can still be
      // read from its start.
      while (std::getline(ss, linea)) {
        std::istringstream campos(linea);
        std::string a, b;
        // The second field names the recording, and a stub file under that name is enough here.
        // Lines with fewer than two fields are passed over.
        if (campos >> a >> b) root_.Write(std::string(gCarpetaSonidos) + b + ".wav", "RIFF");
      }
    }
    root_.Write(std::string(gCarpetaSonidos) + "stakeout.wav", "RIFF");
    ReiniciarAvisosGuiado();
    plat::ClearRecordedSounds();
  }
  void TearDown() override {
    ReiniciarAvisosGuiado();
    gConfiguracion = RegistroConfiguracion();
  }
  static std::vector<std::string> Oido() {
    std::vector<std::string> r;
    for (const auto& e : plat::RecordedSounds()) {
      // Drops the folder and the four characters of the extension. The record is emptied before
      // returning, so a later call reports just what was played since this one.
      std::string n = e.path.substr(e.path.rfind('\\') + 1);
      r.push_back(n.substr(0, n.size() - 4));
    }
    plat::ClearRecordedSounds();
    return r;
  }
  a::Session sesion_;
  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard catalogos_;
};

TEST_F(AvisosGuiado, TheOnTargetSoundRepeatsAtMostEveryTwoSeconds) {
  struct Paso {
    std::uint64_t avance;
    int okL, okA;
    bool suena;
  } pasos[] = {{0, 1, 1, true},   {1000, 1, 1, false}, {1000, 1, 1, false}, {1, 1, 1, true},
               {2500, 1, 0, false}, {0, 0, 1, false},  {0, 1, 1, true}};
  // The gap has to be more than 2000 ms: at exactly 2000 it is still silent, and one millisecond
  // later it sounds. A call with one flag at 0 does not restart the gap, so the last step sounds
  // at once, 2500 ms after the previous sound.
  for (const Paso& p : pasos) {
    a::Advance(p.avance);
    AvisoSonoro(p.okL, p.okA);
    EXPECT_EQ(Oido(), p.suena ? std::vector<std::string>{"stakeout"} : std::vector<std::string>{});
  }
}

TEST_F(AvisosGuiado, TheVoiceSaysBothPartsAtMostEveryTenSeconds) {
  SentidosGuiado lejos{2, 0, 3.5, 1.25};   // forward 3.5, left 1.25
  SentidosGuiado cerca{3, 1, 0.01, 0.01};  // within both tolerances
  IniciarVozGuiado(lejos, 0.02, 0.02);
  EXPECT_EQ(Oido(), std::vector<std::string>{}) << "off unless set";
  gConfiguracion.VozReplanteo = 1;
  IniciarVozGuiado(lejos, 0.02, 0.02);
  // The words are played as the clock runs, so time has to pass and the voice has to finish before
  // the record is read.
  a::Advance(1500);
  EsperarVozGuiado();
  const std::vector<std::string> dicho = Oido();
  ASSERT_FALSE(dicho.empty());
  // The across part is spoken before the along part, in the same order as in the text.
  EXPECT_EQ(dicho.front(), "left");
  EXPECT_NE(std::find(dicho.begin(), dicho.end(), "forward"), dicho.end());
  a::Advance(5000);
  // This call comes 6.5 s after the first announcement. Different senses do not shorten the wait.
  IniciarVozGuiado(cerca, 0.02, 0.02);
  a::Advance(1500);
  EsperarVozGuiado();
  EXPECT_EQ(Oido(), std::vector<std::string>{});
  a::Advance(3100);  // 11.1 s after the first
  IniciarVozGuiado(cerca, 0.02, 0.02);
  a::Advance(1500);
  EsperarVozGuiado();
  // One word for each part, as both are within tolerance.
  EXPECT_EQ(Oido(), (std::vector<std::string>{"staked", "staked"}));
}

TEST_F(AvisosGuiado, TheVoiceSaysTheSidesTheTextShowsWhenTheLastStakedPointTurnsThem) {
  gConfiguracion.VozReplanteo = 1;
  gModoTrabajoReplanteo.numerico = 64;
  gUltimoPuntoReplanteado = {100.0, 200.0, 0.0};  // due north of the rover
  CDlgReplanteo dlg(nullptr);
  dlg.m_posicion = CPunto3D(100, 100, 50);
  dlg.m_objetivo = CPunto3D(103, 100, 50);
  std::string texto;
  // Guidance works from the two positions set above, so the dialog need not be opened. The target
  // is due east and would be on the right without the turn.
  dlg.GuiarPunto(texto);
  a::Advance(1500);
  EsperarVozGuiado();
  EXPECT_EQ(texto.rfind(ObtenerMensaje(1, 4, 46), 0), 0u) << texto;  // left
  const std::vector<std::string> dicho = Oido();
  ASSERT_FALSE(dicho.empty());
  EXPECT_EQ(dicho.front(), "left");
  // TearDown does not touch these two globals, so mode 8 and the unset point are put back here.
  gModoTrabajoReplanteo = {8, 4096, 4096};
  gUltimoPuntoReplanteado = {-99999999.0, -99999999.0, -99999999.0};
}

TEST(PalabrasGuiado, EachSpokenWordIsInTheLanguagesWordList) {
  plat::testing::TempRoot root;
  shell_testing::CatalogueGuard guarda;
  for (const char* idioma : {"es", "en"}) {
    // The catalogue has to be in place before ObtenerMensaje is called, so that the words come in
    // the language of the list being checked.
    shell_testing::InstallShippedCatalogues(root, idioma);
    std::ifstream in(plat::testing::SourcePath(std::string("resources/Snd/") + idioma + "/words.txt"));
    std::vector<std::string> palabras;
    std::string linea;
    while (std::getline(in, linea)) palabras.push_back(linea.substr(0, linea.find('\t')));
    for (int i = 70; i <= 74; ++i) {
      const std::string w = ObtenerMensaje(0, 8, i);
      // The message must equal the first column of the list exactly, up to the tab.
      EXPECT_NE(std::find(palabras.begin(), palabras.end(), w), palabras.end()) << idioma << " (0,8," << i << ") " << w;
    }
  }
}

}  // namespace
