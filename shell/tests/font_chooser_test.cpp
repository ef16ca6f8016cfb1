// The program's own fonts and the symbol font chooser, with the free face
// delivered in "fonts\".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/gdi/gdi.h"
#include "platform/testing/screen_layout.h"
#include "platform/testing/temp_root.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/screens/application_fonts.h"
#include "shell/screens/font_chooser.h"
#include "shell/testing/shipped_catalogue.h"

namespace a = plat::automation;

namespace {

constexpr const char* kCara = "DejaVu Sans";

std::vector<std::string> Familias() {
  std::vector<std::string> f;
  EnumFontFamilies(
      nullptr, nullptr,
      [](const ENUMLOGFONT* elf, const TEXTMETRIC*, DWORD, LPARAM p) {
        reinterpret_cast<std::vector<std::string>*>(p)->push_back(elf->elfLogFont.lfFaceName);
        return 1;
      },
      reinterpret_cast<LPARAM>(&f));
  return f;
}

int Veces(const std::vector<std::string>& v, const std::string& t) {
  return static_cast<int>(std::count(v.begin(), v.end(), t));
}

class ShellPickersFonts : public ::testing::Test {
 protected:
  void SetUp() override {
    shell_testing::InstallShippedCatalogues(root_, "en");
    ASSERT_EQ(CargarCatalogoMensajes(0), 1);
    std::snprintf(gCarpetaAplicacion, sizeof gCarpetaAplicacion, "\\");
    std::ifstream in(std::string(FIELDORA_BIN_DIR) + "/resources/fonts/DejaVuSans.ttf", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    fuente_ = ss.str();
    ASSERT_FALSE(fuente_.empty()) << "the delivered font";
  }
  void TearDown() override {
    QuitarFuentesAplicacion();
    for (const std::string& r : sueltas_) RemoveFontResource(r.c_str());
  }
  void Fuente(const std::string& nombre) { root_.Write("\\fonts\\" + nombre, fuente_); }
  static std::string Muestra() { return a::Text(CDlgFuente::kIdMuestra); }
  static int Caracteres() {
    return static_cast<int>(SendMessage(a::Control(CDlgFuente::kIdCaracteres), LVM_GETITEMCOUNT, 0, 0));
  }
  static int Elegido() {
    return static_cast<int>(
        SendMessage(a::Control(CDlgFuente::kIdCaracteres), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
  }
  static HGDIOBJ FuenteDe(int id) { return reinterpret_cast<HGDIOBJ>(SendMessage(a::Control(id), WM_GETFONT, 0, 0)); }
  static bool Viva(HGDIOBJ f) {
    LOGFONT lf{};
    return f && GetObject(f, sizeof lf, &lf) != 0;
  }

  plat::testing::TempRoot root_;
  shell_testing::CatalogueGuard guard_;
  std::string fuente_;
  std::vector<std::string> sueltas_;
};

TEST_F(ShellPickersFonts, TheProgramsFontsRegisterOnceAndGoAtTheEnd) {
  // The whole name, however long: a cut one is never found.
  const std::string largo = std::string(36, 'n') + ".ttf";
  ASSERT_EQ(largo.size(), 40u);
  Fuente(largo);
  EXPECT_EQ(Veces(Familias(), kCara), 0);
  EXPECT_EQ(RegistrarFuentesAplicacion(), 1);
  EXPECT_EQ(RegistrarFuentesAplicacion(), 1);
  EXPECT_TRUE(FuentesAplicacionRegistradas());
  EXPECT_EQ(Veces(Familias(), kCara), 1);
  EXPECT_EQ(QuitarFuentesAplicacion(), 1);
  EXPECT_FALSE(FuentesAplicacionRegistradas());
  EXPECT_EQ(Veces(Familias(), kCara), 0);
}

// Every window hears of each font that went.
TEST_F(ShellPickersFonts, EachRemovalIsAnnouncedToTheWindows) {
  struct Oyente : CDlgBase {
    Oyente() : CDlgBase(CDlgFuente::kPlantilla, nullptr) {}
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
      if (m == WM_FONTCHANGE) ++avisos;
      return CDlgBase::WindowProc(m, w, l);
    }
    int avisos = 0;
  };
  Fuente("uno.ttf");
  Fuente("dos.ttf");
  RegistrarFuentesAplicacion();
  a::Session sesion;
  Oyente oyente;
  a::Script s;
  s.Do([] { QuitarFuentesAplicacion(); }).Do([] { QuitarFuentesAplicacion(); }).Close();
  a::Run(std::move(s));
  oyente.DoModal();
  EXPECT_EQ(oyente.avisos, 2) << "once per file, nothing the second time";
}

// Removing what this run never registered leaves another's fonts alone.
TEST_F(ShellPickersFonts, RemovalWithoutRegistrationDoesNothing) {
  Fuente("simbolos.ttf");
  sueltas_.push_back("\\fonts\\simbolos.ttf");
  ASSERT_EQ(AddFontResource("\\fonts\\simbolos.ttf"), 1);
  EXPECT_EQ(QuitarFuentesAplicacion(), 1);
  EXPECT_EQ(Veces(Familias(), kCara), 1);
}

TEST_F(ShellPickersFonts, TheChooserStartsAtTheCallersFaceOrTheFirstOne) {
  Fuente("simbolos.ttf");
  RegistrarFuentesAplicacion();
  const struct {
    const char* que;
    std::string cara, caracter;
    std::string elegida, muestra;
    int fila;
  } casos[] = {
      {"installed face", kCara, "C", kCara, "C", 2},
      {"absent face", "Nada Sans", "C", "", "A", 2},
      {"no character", kCara, "", kCara, "", 0},
  };
  const std::string primera = Familias().front();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    a::Session sesion;
    CDlgFuente dlg;
    dlg.fuente = c.cara;
    dlg.caracter = c.caracter;
    a::Script s;
    s.Do([&] {
      EXPECT_EQ(a::Text(CDlgFuente::kIdFuentes), c.elegida.empty() ? primera : c.elegida);
      EXPECT_EQ(Caracteres(), 54);
      EXPECT_EQ(Elegido(), c.fila);
      EXPECT_EQ(Muestra(), c.muestra);
      EXPECT_EQ(GetFocus(), a::Control(CDlgFuente::kIdCaracteres));
      // The entry for no font comes last, after every family once.
      HWND lista = a::Control(CDlgFuente::kIdFuentes);
      const int n = static_cast<int>(SendMessage(lista, CB_GETCOUNT, 0, 0));
      char ultima[64] = "";
      SendMessage(lista, CB_GETLBTEXT, static_cast<WPARAM>(n - 1), reinterpret_cast<LPARAM>(ultima));
      EXPECT_EQ(std::string(ultima), ObtenerMensaje(0, 6, 144));
      EXPECT_EQ(n, static_cast<int>(Familias().size()) + 1);
    });
    s.Close();
    a::Run(std::move(s));
    dlg.DoModal();
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ShellPickersFonts, AClickedCharacterIsChosenAndNoFontLeavesNone) {
  Fuente("simbolos.ttf");
  RegistrarFuentesAplicacion();
  const std::string ninguna = ObtenerMensaje(0, 6, 144);
  a::Session sesion;
  {
    std::string cara = kCara, caracter = "B";
    a::Script s;
    s.Do([] { EXPECT_TRUE(a::ClickListRow(CDlgFuente::kIdCaracteres, 5)); });
    s.Do([] { EXPECT_EQ(Muestra(), "F"); });
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
    a::Run(std::move(s));
    EXPECT_TRUE(ElegirFuenteSimbolo(cara, caracter));
    EXPECT_EQ(cara, kCara);
    EXPECT_EQ(caracter, "F");
  }
  {
    std::string cara = kCara, caracter = "B";
    a::Script s;
    s.SelectComboText(CDlgFuente::kIdFuentes, ninguna);
    s.Do([] {
      EXPECT_EQ(Caracteres(), 0);
      EXPECT_EQ(Muestra(), "");
      // A tap where the list was changes nothing.
      NMITEMACTIVATE toque{};
      toque.hdr.idFrom = CDlgFuente::kIdCaracteres;
      toque.hdr.code = NM_CLICK;
      toque.iItem = 3;
      SendMessage(a::ActiveDialog(), WM_NOTIFY, CDlgFuente::kIdCaracteres, reinterpret_cast<LPARAM>(&toque));
      EXPECT_EQ(Muestra(), "");
    });
    s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
    a::Run(std::move(s));
    EXPECT_TRUE(ElegirFuenteSimbolo(cara, caracter));
    EXPECT_EQ(cara, ninguna);
    EXPECT_EQ(caracter, "");
  }
  {
    std::string cara = kCara, caracter = "B";
    a::Script s;
    s.Do([] { a::ClickListRow(CDlgFuente::kIdCaracteres, 7); }).Close();
    a::Run(std::move(s));
    EXPECT_FALSE(ElegirFuenteSimbolo(cara, caracter)) << "Cancel";
    EXPECT_EQ(caracter, "B");
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// Each face change makes two fonts: the ones they replace are released, and
// the last ones when the screen ends.
TEST_F(ShellPickersFonts, ReplacedFontsAreReleased) {
  Fuente("simbolos.ttf");
  RegistrarFuentesAplicacion();
  a::Session sesion;
  CDlgFuente dlg;
  dlg.fuente = kCara;
  dlg.caracter = "C";
  HGDIOBJ lista = nullptr, muestra = nullptr;
  a::Script s;
  s.Do([&] {
    lista = FuenteDe(CDlgFuente::kIdCaracteres);
    muestra = FuenteDe(CDlgFuente::kIdMuestra);
    EXPECT_TRUE(Viva(lista));
    EXPECT_TRUE(Viva(muestra));
  });
  s.SelectComboText(CDlgFuente::kIdFuentes, "Arial");
  s.Do([&] {
    EXPECT_FALSE(Viva(lista));
    EXPECT_FALSE(Viva(muestra));
    lista = FuenteDe(CDlgFuente::kIdCaracteres);
    muestra = FuenteDe(CDlgFuente::kIdMuestra);
    EXPECT_TRUE(Viva(lista));
    EXPECT_EQ(Muestra(), "C");
  });
  s.Do([] { a::ClickListRow(CDlgFuente::kIdCaracteres, 1); });
  s.Do([&] {
    EXPECT_FALSE(Viva(muestra)) << "the preview's font at a new character";
    muestra = FuenteDe(CDlgFuente::kIdMuestra);
  });
  s.Close();
  a::Run(std::move(s));
  dlg.DoModal();
  EXPECT_FALSE(Viva(lista));
  EXPECT_FALSE(Viva(muestra));
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(ShellPickersFonts, TheChooserFitsBothOrientationsAndLanguages) {
  Fuente("simbolos.ttf");
  RegistrarFuentesAplicacion();
  for (const char* idioma : {"es", "en"})
    for (bool apaisada : {false, true}) {
      const int ancho = apaisada ? 320 : 240, alto = apaisada ? 240 : 320;
      const std::string nombre = std::string(idioma) + (apaisada ? "-landscape" : "-portrait");
      SCOPED_TRACE(nombre);
      shell_testing::InstallShippedCatalogues(root_, idioma);
      a::Session sesion(ancho, alto);
      CDlgFuente dlg;
      dlg.fuente = kCara;
      dlg.caracter = "G";
      a::Script s;
      s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(a::ActiveDialog(), ancho, alto), std::vector<std::string>{}); });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-font-chooser-" + nombre + ".png").Close();
      a::Run(std::move(s));
      dlg.DoModal();
    }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
