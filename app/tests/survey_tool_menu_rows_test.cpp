// The main menu's calculation rows open their screens; the grade line's
// row needs the job's grade line, the alignment's rows its alignment.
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
#include "road/fichero_eje.h"
#include "survey/alignment_point_dialog.h"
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
  const VerticeXYZ v[] = {{440000.0, 4474000.0, 0.0}, {440300.0, 4474400.0, 0.0}};
  ASSERT_EQ(EscribirEjeDePolilinea("\\Msl\\obra\\obra.eje", v, 2), 1);
  ASSERT_EQ(FijarFicheroProyecto("\\Msl\\obra\\obra.eje", kComponenteEje), 1);
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;
  } filas[] = {
      {"distance", MenuDistanciaPuntos, CDlgDistanciaPuntos::kPlantilla},
      {"grade elevation", MenuCotaRasante, CDlgCotaRasante::kPlantilla},
      {"polar point", MenuPolaresRectangulares, CDlgPolaresRectangulares::kPlantilla},
      {"point on the alignment", MenuPuntosSobreEje, CDlgPuntosSobreEje::kPlantilla},
      {"alignment points", MenuCalculoPuntosEje, CDlgPuntosSobreEje::kPlantilla},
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

TEST_F(FilasCalculo, RowsWithoutTheirDesignDataSaySo) {
  struct Fila {
    void (*orden)(void*, int);
    int fichero, grupo, indice;
  } filas[] = {{MenuCotaRasante, 0, 5, 42}, {MenuPuntosSobreEje, 0, 5, 40}, {MenuCalculoPuntosEje, 0, 5, 40}};
  for (const Fila& f : filas) {
    ui::Session sesion;
    ui::Script s;
    s.AnswerBox(IDOK, M(f.fichero, f.grupo, f.indice));
    ui::Run(std::move(s));
    f.orden(nullptr, 0);
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_TRUE(ui::Failures().empty());
  }
}

}  // namespace
