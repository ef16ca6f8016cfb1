#include <cstring>
#include <string>
#include <vector>

#include "app/screens/job_start_screen.h"
#include "app/tests/screen_fixture.h"

namespace {

namespace a = plat::automation;
using InicioProyecto = PantallaTest;
constexpr int kFin = CDlgProyectoInicio::kFinProyectoElegido;

TEST_F(InicioProyecto, WithoutALastJobOnlyChoosingAndCreatingAreOffered) {
  gConfiguracion.UltimoProyecto[0] = '\0';
  CDlgProyectoInicio dlg;
  a::Script s;
  s.Capture(Png("job_start_screen"));
  s.Do([] {
    for (int id : {1558, 1798, 1338, 1799, 1339}) EXPECT_FALSE(a::IsEnabled(id)) << id;
    for (int id : {1557, 1559}) EXPECT_TRUE(a::IsEnabled(id)) << id;
    EXPECT_EQ(a::Text(1559), M(1, 3, 2));
  });
  // Without a file chooser installed neither does anything and the screen
  // stays.
  s.Click(1557).Click(1559).Do([] { EXPECT_NE(a::FindDialog(CDlgProyectoInicio::kPlantilla), nullptr); });
  // The title bar's Cancel (its left end) leaves without a job.
  s.ClickAt(10, 10);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
  EXPECT_STREQ(gFicheroProyecto, "");
}

TEST_F(InicioProyecto, TheLastJobOpensAndEndsTheScreen) {
  const std::string ruta = Trabajo("Presa");
  gFicheroProyecto[0] = gCarpetaProyecto[0] = '\0';
  std::snprintf(gConfiguracion.UltimoProyecto, sizeof gConfiguracion.UltimoProyecto, "%s", ruta.c_str());
  CDlgProyectoInicio dlg;
  a::Script s;
  s.Do([] {
    EXPECT_EQ(a::Text(1338), "Presa.prj");
    EXPECT_EQ(a::Text(1339), "\\Msl\\Presa\\");
  });
  s.Click(1558);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), kFin);
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(std::string(gFicheroProyecto), ruta);
}

TEST_F(InicioProyecto, AJobThatCannotOpenKeepsTheScreenAndAChosenOneEndsIt) {
  ASSERT_TRUE(CreateDirectory("\\Msl\\Tunel"));
  ASSERT_EQ(CrearFicheroProyecto("\\Msl\\Tunel\\Tunel.prj", kProyectoTunel), 1);
  std::snprintf(gConfiguracion.UltimoProyecto, sizeof gConfiguracion.UltimoProyecto, "\\Msl\\Tunel\\Tunel.prj");
  const std::string otro = Trabajo("Presa");
  gFicheroProyecto[0] = gCarpetaProyecto[0] = '\0';
  DialogosProyecto d;
  d.seleccionarFichero = [&otro](char* ruta, const char*, const char* extension, bool guardar, const char*) {
    EXPECT_STREQ(extension, "prj");
    EXPECT_FALSE(guardar);
    std::snprintf(ruta, 256, "%s", otro.c_str());
    return 1;
  };
  FijarDialogosProyecto(d);
  CDlgProyectoInicio dlg;
  a::Script s;
  s.Click(1558).AnswerBox(IDOK, M(0, 7, 6));
  s.Do([] { EXPECT_EQ(plat::ui::DialogTemplateId(a::ActiveDialog()), CDlgProyectoInicio::kPlantilla); });
  s.Click(1559);
  a::Run(std::move(s));
  EXPECT_EQ(dlg.DoModal(), kFin);
  EXPECT_TRUE(a::Failures().empty()) << a::Failures().front();
  EXPECT_EQ(std::string(gFicheroProyecto), otro);
}

}  // namespace
