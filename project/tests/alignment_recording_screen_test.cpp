// The options before recording along an alignment: the job's alignment as
// the default, what the recording is handed, and the question before it
// replaces files that hold data.
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/testing/screen_layout.h"
#include "project/alignment_recording_screen.h"
#include "project/file_browser_screen.h"
#include "project/job_file.h"
#include "project/tests/project_fixture.h"

namespace ui = plat::automation;

namespace {

using D = CDlgGrabarEje;

class ShellPickersAlignmentRecording : public ProyectoTest {
 protected:
  void SetUp() override {
    ProyectoTest::SetUp();
    CDlgBase::FijarTecladoPantalla(false);
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
    FijarPantallaGrabacionEje([this](const OpcionesGrabarEje& o, CWnd*) { recibido_ = o; });
  }
  void TearDown() override {
    FijarPantallaGrabacionEje({});
    CDlgBase::FijarTecladoPantalla(true);
    ProyectoTest::TearDown();
  }
  static std::string Pregunta(const std::string& ruta) { return M(0, 7, 82) + "\n" + ruta; }
  static void Aceptar(ui::Script& s) { s.ClickAt(228, 10); }
  INT_PTR Ejecutar(ui::Script s) {
    ui::Run(std::move(s));
    D dlg;
    return dlg.DoModal();
  }

  std::optional<OpcionesGrabarEje> recibido_;
  std::optional<ui::Session> session_{std::in_place};
};

TEST_F(ShellPickersAlignmentRecording, AJobWithoutAlignmentSaysSoAndCloses) {
  ui::Script s;
  s.Do([] { EXPECT_EQ(ui::Text(D::kIdNombre), ""); });
  Aceptar(s);
  s.AnswerBox(IDOK, M(0, 5, 40));
  EXPECT_EQ(Ejecutar(std::move(s)), IDOK);
  EXPECT_FALSE(recibido_.has_value());
  EXPECT_EQ(Boxes(), std::vector<std::string>{M(0, 5, 40)});
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(ShellPickersAlignmentRecording, TheRecordingGetsTheJobsAlignmentAndTheChoices) {
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R1.eje", 1), 1);
  const struct {
    const char* que;
    std::vector<int> quitar;  // boxes unticked
    bool usarActual, rasante, longitudinal;
  } casos[] = {
      {"all three", {}, true, true, true},
      {"no grade line, not current", {D::kIdRasante, D::kIdUsarActual}, false, false, true},
      {"no profile", {D::kIdLongitudinal}, true, true, false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    recibido_.reset();
    ui::Script s;
    s.Do([] {
      EXPECT_EQ(ui::Text(D::kIdNombre), "R1.eje");
      for (int id : {D::kIdUsarActual, D::kIdRasante, D::kIdLongitudinal}) EXPECT_TRUE(ui::IsChecked(id)) << id;
    });
    for (int id : c.quitar) s.Click(id);
    Aceptar(s);
    EXPECT_EQ(Ejecutar(std::move(s)), IDOK);
    ASSERT_TRUE(recibido_.has_value());
    EXPECT_EQ(recibido_->eje, "\\Msl\\Obra\\R1.eje");
    EXPECT_EQ(recibido_->usarActual, c.usarActual);
    EXPECT_EQ(recibido_->grabarRasante, c.rasante);
    EXPECT_EQ(recibido_->grabarLongitudinal, c.longitudinal);
  }
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// The recording empties the alignment and rewrites its grade line and
// profile: files holding data are replaced only when the surveyor says so.
TEST_F(ShellPickersAlignmentRecording, FilesHoldingDataAreAskedForAndNoStaysOpen) {
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R1.eje", 1), 1);
  root_.Write("\\Msl\\Obra\\R1.eje", "design\n");
  root_.Write("\\Msl\\Obra\\R1.ras", "grade\n");
  root_.Write("\\Msl\\Obra\\R1.lon", "");  // empty: nothing to lose
  ui::Script s;
  Aceptar(s);
  s.AnswerBox(IDNO, Pregunta("\\Msl\\Obra\\R1.eje"));
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), D::kPlantilla) << "still open"; });
  Aceptar(s);
  s.AnswerBox(IDYES, Pregunta("\\Msl\\Obra\\R1.eje")).AnswerBox(IDNO, Pregunta("\\Msl\\Obra\\R1.ras"));
  s.Do([&] { EXPECT_FALSE(recibido_.has_value()); });
  // Without the grade line only the alignment is asked for.
  s.Click(D::kIdRasante);
  Aceptar(s);
  s.AnswerBox(IDYES, Pregunta("\\Msl\\Obra\\R1.eje"));
  EXPECT_EQ(Ejecutar(std::move(s)), IDOK);
  ASSERT_TRUE(recibido_.has_value());
  EXPECT_FALSE(recibido_->grabarRasante);
  EXPECT_EQ(root_.Read("\\Msl\\Obra\\R1.eje"), "design\n") << "the options screen writes nothing";
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

// "..." names another alignment; the browser's own question about it is
// not asked twice.
TEST_F(ShellPickersAlignmentRecording, TheBrowserNamesAnotherAlignment) {
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R1.eje", 1), 1);
  root_.Write("\\Msl\\Obra\\R2.eje", "other\n");
  root_.Write("\\Msl\\Obra\\R2.ras", "grade\n");
  ui::Script s;
  s.Click(D::kIdElegir);
  s.Advance(CDlgSeleccionFichero::kEsperaLlenado).SetText(CDlgSeleccionFichero::kIdNombre, "R2");
  Aceptar(s);
  s.AnswerBox(IDYES, Pregunta("\\Msl\\Obra\\R2.eje"));
  s.Do([] { EXPECT_EQ(ui::Text(D::kIdNombre), "R2.eje"); });
  Aceptar(s);
  s.AnswerBox(IDYES, Pregunta("\\Msl\\Obra\\R2.ras"));
  EXPECT_EQ(Ejecutar(std::move(s)), IDOK);
  ASSERT_TRUE(recibido_.has_value());
  EXPECT_EQ(recibido_->eje, "\\Msl\\Obra\\R2.eje");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(ShellPickersAlignmentRecording, WithoutTheRecordingScreenOkRecordsNothing) {
  FijarPantallaGrabacionEje({});
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R1.eje", 1), 1);
  ui::Script s;
  Aceptar(s);
  EXPECT_EQ(Ejecutar(std::move(s)), IDOK);
  EXPECT_FALSE(recibido_.has_value());
  EXPECT_EQ(Boxes(), std::vector<std::string>{});
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

TEST_F(ShellPickersAlignmentRecording, TheScreenFitsBothOrientationsAndLanguages) {
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\Obra\\R1.eje", 1), 1);
  for (const char* idioma : {"es", "en"})
    for (bool apaisada : {false, true}) {
      const int ancho = apaisada ? 320 : 240, alto = apaisada ? 240 : 320;
      const std::string nombre = std::string(idioma) + (apaisada ? "-landscape" : "-portrait");
      SCOPED_TRACE(nombre);
      shell_testing::InstallShippedCatalogues(root_, idioma);
      session_.reset();
      session_.emplace(ancho, alto);
      ui::Script s;
      s.Do([&] { EXPECT_EQ(plat::testing::LayoutFaults(ui::ActiveDialog(), ancho, alto), std::vector<std::string>{}); });
      s.Capture(std::string(FIELDORA_BIN_DIR) + "/screen-alignment-recording-" + nombre + ".png").Close();
      Ejecutar(std::move(s));
    }
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

}  // namespace
