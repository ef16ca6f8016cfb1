// The main menu's calculation rows open their screens; the grade line's
// row needs the job's grade line.
#include <functional>
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/app_fixture.h"
#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/ui/dialog.h"
#include "project/current_job.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/grade_elevation_dialog.h"
#include "survey/point_distance_dialog.h"
#include "survey/polar_point_dialog.h"

namespace {

namespace ui = plat::automation;

class FilasCalculo : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
    root_.Write("\\Msl\\obra\\.keep", "");
    plat::CopyBounded(gCarpetaProyecto, sizeof gCarpetaProyecto, "\\Msl\\obra\\");
    plat::CopyBounded(gFicheroProyecto, sizeof gFicheroProyecto, "\\Msl\\obra\\obra.prj");
    ASSERT_EQ(CrearFicheroProyecto(gFicheroProyecto, kProyectoGPS), 1);
  }
};

TEST_F(FilasCalculo, EachRowOpensItsScreen) {
  root_.Write("\\Msl\\obra\\obra.ras", "0.000 100.000 0 0 0\r\n800.000 108.000 0 0 0\r\n");
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.ras", kComponenteRasante), 1);
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;
  } filas[] = {
      {"distance", MenuDistanciaPuntos, CDlgDistanciaPuntos::kPlantilla},
      {"grade elevation", MenuCotaRasante, CDlgCotaRasante::kPlantilla},
      {"polar point", MenuPolaresRectangulares, CDlgPolaresRectangulares::kPlantilla},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    ui::Session sesion;
    int visto = 0;
    ui::Script s;
    s.Do([&] { visto = plat::ui::DialogTemplateId(ui::ActiveDialog()); }).Close();
    ui::Run(std::move(s));
    f.orden(nullptr, 0);
    EXPECT_EQ(visto, f.plantilla);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_TRUE(ui::Failures().empty());
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

TEST_F(FilasCalculo, TheGradeLineRowWithoutAGradeLineSaysSo) {
  ui::Session sesion;
  ui::Script s;
  s.AnswerBox(IDOK, M(0, 5, 42));
  ui::Run(std::move(s));
  MenuCotaRasante(nullptr, 0);
  EXPECT_EQ(ui::StepsLeft(), 0u);
  EXPECT_TRUE(ui::Failures().empty());
}

}  // namespace
