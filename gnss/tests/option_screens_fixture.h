#pragma once
// The option screens of the receiver side: a session of the chosen size and
// language over a program root with the data folder the settings go to, and
// the shipped event sounds in the sounds folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gnss/tests/gnss_fixture.h"
#include "platform/automation/automation.h"
#include "platform/core/sound.h"
#include "platform/testing/screen_layout.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

class PantallasOpcionesTest : public GnssTest {
 protected:
  void SetUp() override {
    GnssTest::SetUp();
    root_.Write("\\Msl\\config.txt", "");
    sesion_.emplace(240, 320);
    plat::ClearRecordedSounds();
  }
  void TearDown() override {
    sesion_.reset();
    shell_testing::InstallShippedCatalogues(root_, "es");
    GnssTest::TearDown();
  }
  // A fresh session of that size and language.
  void Pantalla(const std::string& idioma, int ancho, int alto) {
    sesion_.reset();
    sesion_.emplace(ancho, alto);
    shell_testing::InstallShippedCatalogues(root_, idioma);
  }
  // The event sounds as the build made them, in the sounds folder.
  void SonidosEntregados() {
    const std::filesystem::path origen = std::string(FIELDORA_BIN_DIR) + "/resources/Snd/es";
    std::filesystem::create_directories(root_.Real(gCarpetaSonidos));
    for (const char* f : {"better.wav", "worse.wav", "error.wav", "warning.wav", "stakeout.wav"})
      std::filesystem::copy_file(origen / f, root_.Real(std::string(gCarpetaSonidos)) + "/" + f,
                                 std::filesystem::copy_options::overwrite_existing);
  }
  static std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }
  static std::string Png(const std::string& nombre) { return std::string(FIELDORA_BIN_DIR) + "/" + nombre + ".png"; }
  static std::vector<std::string> Entradas(int id) {
    std::vector<std::string> t;
    const HWND c = plat::automation::Control(id);
    const int n = static_cast<int>(SendMessage(c, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
      char texto[300] = "";
      SendMessage(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texto));
      t.push_back(texto);
    }
    return t;
  }
  static int Seleccion(int id) {
    return static_cast<int>(SendMessage(plat::automation::Control(id), CB_GETCURSEL, 0, 0));
  }
  static RegistroConfiguracion Guardada() {
    RegistroConfiguracion r;
    CargarConfiguracion(r);
    return r;
  }
  // The settings file's text.
  std::string Fichero() const { return root_.Read("\\Msl\\config.txt"); }
  // Each orientation and language: no layout fault, a capture for people.
  template <typename Abrir>
  void CadaPantalla(const std::string& nombre, Abrir abrir) {
    struct Caso {
      const char* idioma;
      int ancho, alto;
    } casos[] = {{"es", 240, 320}, {"en", 240, 320}, {"es", 320, 240}, {"en", 320, 240}};
    for (const Caso& c : casos) {
      const std::string forma = std::string(c.idioma) + "-" + (c.ancho > c.alto ? "landscape" : "portrait");
      SCOPED_TRACE(forma);
      Pantalla(c.idioma, c.ancho, c.alto);
      plat::automation::Script s;
      s.Do([&] {
        EXPECT_EQ(plat::testing::LayoutFaults(plat::automation::ActiveDialog(), c.ancho, c.alto),
                  std::vector<std::string>{});
      });
      s.Capture(Png("screen-" + nombre + "-" + forma));
      s.Do([] { EndDialog(plat::automation::ActiveDialog(), IDCANCEL); });
      plat::automation::Run(std::move(s));
      abrir();
      EXPECT_EQ(plat::automation::Failures(), std::vector<std::string>{});
    }
  }

  std::optional<plat::automation::Session> sesion_;
};
