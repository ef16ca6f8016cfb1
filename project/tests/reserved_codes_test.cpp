// The reserved line codes chosen through the code library table, played by
// the recording grid library.
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "platform/ui/dialog.h"
#include "project/reserved_codes_dialog.h"
#include "project/tests/grid_table_fixture.h"
#include "shell/settings_record.h"

namespace {

namespace ui = plat::automation;
using D = CDlgCodigosToma;

// Plays the dialog against a code library of three entries. SetUp blanks the three reserved codes
// so that each test starts from the dialog's defaults, and TearDown puts the earlier settings
// back, because gConfiguracion is global and outlives the test.
class CodeEntryReservedCodes : public GridTableTest {
 protected:
  void SetUp() override {
    // The shipped templates load from the program's library folder on the
    // first lookup: before the grid's folder stands for it.
    ASSERT_NE(FindDialogTemplate(nullptr, D::kPlantilla), nullptr);
    GridTableTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    ajustes_ = gConfiguracion;
    gConfiguracion.codReservEje[0] = gConfiguracion.codReservTra[0] = gConfiguracion.codReservLon[0] = '\0';
    ListaCodigos codigos;
    // The order fixes the grid rows that the tests pick: "fila 0" is a point code (type 0), "fila
    // 1" a line code (type 1) and "fila 2" a line code of 40 letters, longer than a setting holds.
    for (auto [nombre, tipo] : {std::pair<std::string, int>{"ARB", 0}, {"BOR", 1}, {std::string(40, 'L'), 1}}) {
      RegistroCodigo c;
      std::snprintf(c.Nombre, sizeof c.Nombre, "%s", nombre.c_str());
      std::snprintf(c.Capa, sizeof c.Capa, "%s", nombre.c_str());
      std::snprintf(c.Descripcion, sizeof c.Descripcion, "%s", nombre.c_str());
      c.Tipo = tipo;
      codigos.Anadir(c);
    }
    ASSERT_EQ(GrabarFicheroCodigos(codigos.Numero(), codigos, kCodigos), 1);
  }
  void TearDown() override {
    gConfiguracion = ajustes_;
    CDlgBase::FijarTecladoPantalla(true);
    GridTableTest::TearDown();
  }
  // OK as the title bar's button sends it (the grid's library folder holds
  // no bitmaps for the bar to draw).
  static void Aceptar(ui::Script& s) {
    s.Do([] { SendMessage(ui::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
  }
  RegistroConfiguracion ajustes_;
  // Optional so that the test of several screen sizes can end this session before it opens its
  // own.
  std::optional<ui::Session> session_{std::in_place};
};

TEST_F(CodeEntryReservedCodes, EmptySettingsShowThenStoreTheDefaults) {
  ui::Script s;
  s.Do([] {
    EXPECT_EQ(ui::Text(D::kIdEje), M(0, 10, 30));
    EXPECT_EQ(ui::Text(D::kIdLongitudinal), M(0, 10, 51));
    EXPECT_EQ(ui::Text(D::kIdTransversal), M(0, 10, 33));
    EXPECT_FALSE(ui::IsEnabled(D::kIdEje));
    EXPECT_EQ(ui::Text(D::kIdElegirEje), M(0, 10, 17));
  });
  Aceptar(s);
  // The script is handed over before DoModal, which blocks until the dialog closes; the queued
  // steps play while it is open.
  ui::Run(std::move(s));
  D d(nullptr);
  EXPECT_EQ(d.DoModal(), IDOK);
  EXPECT_EQ(std::string(gConfiguracion.codReservEje), M(0, 10, 30));
  EXPECT_EQ(std::string(gConfiguracion.codReservLon), M(0, 10, 51));
  EXPECT_EQ(std::string(gConfiguracion.codReservTra), M(0, 10, 33));
  // Saved: read back from the file.
  RegistroConfiguracion leida;
  ASSERT_EQ(LeerConfiguracion(leida), 1);
  EXPECT_EQ(std::string(leida.codReservLon), M(0, 10, 51));
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// Each case starts with an empty long-profile setting, so "TPL" in queda means that the choice was
// refused and the default stayed. A point code and an overlong name each bring their own message
// box; having no current row changes nothing and shows none.
TEST_F(CodeEntryReservedCodes, OnlyALineCodeOfTheLibraryThatASettingHoldsIsTaken) {
  const struct {
    const char* que;
    const char* guion;  // the grid's user
    std::string queda;  // the long-profile code after the choice
    std::vector<std::string> cajas;
  } casos[] = {
      {"a line code", "fila 1\n", "BOR", {}},
      {"a point code", "fila 0\n", "TPL", {M(0, 10, 57)}},
      {"no current row", "", "TPL", {}},
      {"longer than a setting holds", "fila 2\n", "TPL", {M(0, 10, 54)}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    plat::ClearRecordedMessageBoxes();
    Guion(c.guion);
    ui::Script s;
    s.Click(D::kIdElegirLongitudinal);
    for (const std::string& caja : c.cajas) s.AnswerBox(IDOK, caja);
    s.Do([&] { EXPECT_EQ(ui::Text(D::kIdLongitudinal), c.queda); });
    Aceptar(s);
    ui::Run(std::move(s));
    D d(nullptr);
    EXPECT_EQ(d.DoModal(), IDOK);
    EXPECT_EQ(std::string(gConfiguracion.codReservLon), c.queda);
    EXPECT_EQ(std::string(gConfiguracion.codReservEje), M(0, 10, 30));
    // Compared as a whole list, so a box too many fails as well as a missing one.
    EXPECT_EQ(Boxes(), c.cajas);
    // OK has just stored a code, BOR in the first case; left there, it would replace the default
    // that the next case expects.
    gConfiguracion.codReservLon[0] = '\0';
    Llamadas();
  }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(CodeEntryReservedCodes, TheScreenFitsBothOrientationsInBothLanguages) {
  struct Caso {
    const char* idioma;
    int ancho, alto;
  };
  session_.reset();
  for (const Caso& c : {Caso{"es", 240, 320}, Caso{"en", 240, 320}, Caso{"es", 320, 240}, Caso{"en", 320, 240}}) {
    SCOPED_TRACE(std::string(c.idioma) + " " + std::to_string(c.ancho));
    // The catalogue goes in before the session and the dialog, so that the texts measured are
    // those of the case's language.
    shell_testing::InstallShippedCatalogues(root_, c.idioma);
    ui::Session sesion(c.ancho, c.alto);
    ui::Script s;
    s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), c.ancho, c.alto), std::vector<std::string>{}); });
    s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-reserved-codes-" + c.idioma + "-" +
              (c.ancho > c.alto ? "landscape" : "portrait") + ".png");
    s.Close();
    ui::Run(std::move(s));
    D d(nullptr);
    // The script closes the dialog without OK, so the result is not checked; the layout faults and
    // script failures are what count.
    d.DoModal();
    EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
  }
  // The loop ends on English, so Spanish is put back here.
  shell_testing::InstallShippedCatalogues(root_, "es");
}

}  // namespace
