#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/exports/observation_viewer.h"
#include "app/screens/program_screens.h"
#include "app/tests/app_fixture.h"
#include "app/tests/screen_fixture.h"
#include "gnss/coordinate_entry.h"
#include "gnss/observation_file.h"
#include "platform/automation/automation.h"
#include "platform/core/files.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "project/point_selection_dialog.h"
#include "project/table_screen_hooks.h"
#include "shell/screens/font_chooser.h"
#include "survey/coordinate_entry_dialog.h"
#include "survey/road_editors/alignment_editor.h"
#include "survey/road_editors/grade_line_editor.h"

namespace {

using EjecucionPrograma = AplicacionTest;
namespace fs = std::filesystem;

// The documented picture run goes through the whole program: start-up
// picture, then the job start screen or the main screen with its job menu,
// left through the exit question.
TEST_F(EjecucionPrograma, ThePictureRunShowsEveryScreenOfTheStart) {
  Catalogos();
  ASSERT_TRUE(CreateDirectory("\\Msl\\Obra"));
  ASSERT_EQ(CrearFicheroProyecto("\\Msl\\Obra\\Obra.prj", kProyectoGPS), 1);
  std::snprintf(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\Obra\\Obra.prj");
  SistemaCoordenadasProyecto s;
  IniciarSistemaCoordenadasProyecto(s);
  std::snprintf(s.CodigoSRC, sizeof s.CodigoSRC, "32631");
  std::snprintf(s.CodigoTransformacion, sizeof s.CodigoTransformacion, "GDS_WGE");
  ASSERT_EQ(GrabarSistemaCoordenadasProyecto(s), 1);
  gFicheroProyecto[0] = '\0';
  for (int n = 0; n < kFicherosMensajes; ++n) LiberarCatalogoMensajes(n);

  struct Caso {
    const char* nombre;
    const char* idioma;
    const char* ultimo;
    int resultado;
    std::vector<const char*> pantallas;
  };
  const Caso casos[] = {
      {"no last job", "es", "", 0, {"splash.png", "job_start.png"}},
      {"last job", "es", "\\Msl\\Obra\\Obra.prj", 1, {"splash.png", "main.png", "menu.png"}},
      {"last job in English", "en", "\\Msl\\Obra\\Obra.prj", 1, {"splash.png", "main.png", "menu.png"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    root_.Write("\\Msl\\config.txt", std::string("Idioma=") + c.idioma + "\r\nUltimoProyecto=" + c.ultimo + "\r\n");
    const fs::path carpeta = fs::path(root_.path()) / (std::string("pictures-") + c.idioma + (c.resultado ? "-job" : ""));
    fs::create_directories(carpeta);
    EXPECT_EQ(CapturarPantallasPrograma(carpeta.string()), c.resultado);
    std::vector<std::string> escritas;
    for (const auto& e : fs::directory_iterator(carpeta)) escritas.push_back(e.path().filename().string());
    std::sort(escritas.begin(), escritas.end());
    std::vector<std::string> esperadas(c.pantallas.begin(), c.pantallas.end());
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(escritas, esperadas);
    EXPECT_STREQ(gConfiguracion.Idioma, c.idioma);
    for (const auto& n : esperadas) EXPECT_GT(fs::file_size(carpeta / n), 1000u) << n;
    gEnlaceDriverGPS.Descargar();
  }
}

// The point table's selection is the program's point selection screen: it
// marks the table's points, not the job's file.
TEST_F(EjecucionPrograma, ThePointTableSelectsWithTheProgramsScreen) {
  namespace ui = plat::automation;
  using S = CDlgSeleccionarPuntos;
  Catalogos();
  ui::Session sesion;
  InstalarPantallasPrograma();
  CVectorBloques<RegistroPunto> puntos;
  RegistroPunto p;
  for (const char* n : {"1", "2", "BASE"}) {
    std::snprintf(p.Nombre, sizeof p.Nombre, "%s", n);
    puntos.Anadir(p);
  }
  ui::Script s;
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(ui::ActiveDialog()), S::kPlantilla); });
  s.SetText(S::kIdDesde, "2").SetText(S::kIdHasta, "2").Click(S::kIdRango);
  s.Do([] { SendMessage(ui::ActiveDialog(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
  ui::Run(std::move(s));
  bool aceptado = false;
  // Without a job there is no code library to offer: its box is answered.
  plat::SetMessageBoxHandler([](HWND, const std::string&, const std::string&, UINT) { return IDOK; });
  EXPECT_TRUE(SeleccionarPuntosTabla(puntos, aceptado));
  plat::SetMessageBoxHandler(nullptr);
  FijarSeleccionPuntosTabla({});
  EXPECT_TRUE(aceptado);
  EXPECT_STREQ(puntos[0].Atributo, "0");
  EXPECT_STREQ(puntos[1].Atributo, "1");
  EXPECT_STREQ(puntos[2].Atributo, "0");
  EXPECT_TRUE(ui::Failures().empty()) << ui::Failures().front();
}

}  // namespace

namespace {

namespace a = plat::automation;

// The tables reach the screens of other parts of the program once the
// program has installed them: the symbol picker and the observation viewer
// open, not the "not in this build" box.
class PantallasDeTablas : public PantallaTest {
 protected:
  void TearDown() override {
    FijarSelectorSimboloTabla(nullptr);
    FijarObservacionesPuntoTabla(nullptr);
    FijarEditorEjesTabla(nullptr);
    FijarEditorRasanteTabla(nullptr);
    gFicheroGPS[0] = '\0';
    PantallaTest::TearDown();
  }
};

TEST_F(PantallasDeTablas, TheProgramInstallsTheScreensTheTablesOpen) {
  Trabajo("Obra");
  // An empty observation file: the viewer opens on it; empty alignment and
  // grade-line files: their editors open on a new element.
  std::snprintf(gFicheroGPS, sizeof gFicheroGPS, "\\Msl\\Obra\\Obra.gps");
  root_.Write(gFicheroGPS, "");
  root_.Write("\\Msl\\Obra\\Obra.eje", "");
  root_.Write("\\Msl\\Obra\\Obra.ras", "");
  InstalarPantallasPrograma();
  struct Caso {
    const char* nombre;
    int plantilla;
    std::function<bool()> abrir;
    std::string pregunta = "";  // asked when the screen is closed
  };
  std::string simbolo = "A", fuente = "DejaVu Sans";
  const Caso casos[] = {
      {"symbol picker", CDlgFuente::kPlantilla, [&] { return ElegirSimboloTabla(simbolo, fuente); }},
      {"observation viewer", CDlgExportar::kPlantilla, [] { return VerObservacionesPunto("7"); }},
      {"alignment editor", CDlgEdicionEjes::kPlantilla,
       [] { return EditarEjesTabla("\\Msl\\Obra\\Obra.eje", -1, 1); }, M(0, 9, 100)},
      {"grade-line editor", CDlgEdicionRasante::kPlantilla,
       [] { return EditarRasanteTabla("\\Msl\\Obra\\Obra.ras", -1, 1); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    plat::ClearRecordedMessageBoxes();
    bool abierta = false;
    a::Script s;
    s.Do([&] { abierta = a::FindDialog(c.plantilla) != nullptr; }).Close();
    if (!c.pregunta.empty()) s.AnswerBox(IDYES, c.pregunta);
    a::Run(std::move(s));
    EXPECT_TRUE(c.abrir());
    EXPECT_TRUE(abierta);
    EXPECT_EQ(a::StepsLeft(), 0u);
  }
  EXPECT_EQ(simbolo, "A");
  EXPECT_EQ(fuente, "DejaVu Sans");
}

// Every screen that asks for one point reaches the coordinate entry once
// the program has installed it.
class EntradaDelPrograma : public PantallaTest {
 protected:
  void TearDown() override {
    FijarEntradaCoordenadas(nullptr);
    PantallaTest::TearDown();
  }
};

TEST_F(EntradaDelPrograma, TheProgramInstallsTheCoordinateEntry) {
  Trabajo("Obra");
  InstalarPantallasPrograma();
  bool abierta = false;
  a::Script s;
  s.Do([&] { abierta = a::FindDialog(CDlgCoordenadas::kPlantilla) != nullptr; });
  s.SetText(CDlgCoordenadas::kIdX, "1").SetText(CDlgCoordenadas::kIdY, "2").SetText(CDlgCoordenadas::kIdZ, "3");
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  a::Run(std::move(s));
  EntradaCoordenadas e;
  EXPECT_EQ(PedirCoordenadas(e), IDOK);
  EXPECT_TRUE(abierta);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_DOUBLE_EQ(e.z, 3.0);
  EXPECT_EQ(std::string(e.fuente), M(1, 1, 75));
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
