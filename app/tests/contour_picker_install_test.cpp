// The points grid's "Contour" reaches the program's contour screen once the
// program has installed its screens, and takes the points chosen there.
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/tests/screen_fixture.h"
#include "gnss/precision_warning.h"
#include "platform/automation/automation.h"
#include "platform/ui/dialog.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "survey/contour_dialog.h"
#include "survey/contour_picker.h"
#include "survey/point_grid_dialog.h"

namespace {

namespace a = plat::automation;
using G = CDlgMallaPuntos;
using C = CDlgContornoPuntos;

class ContornoDeMalla : public PantallaTest {
 protected:
  void TearDown() override {
    FijarElegirContorno(nullptr);
    FijarAvisoPrecision(nullptr);
    PantallaTest::TearDown();
  }
};

TEST_F(ContornoDeMalla, TheGridsContourOpensTheContourScreen) {
  Trabajo("Obra");
  const char* puntos = "\\Msl\\Obra\\Obra.pun";
  root_.Write(puntos, "1 0.000 0.000 0.000\r\n2 20.000 0.000 0.000\r\n3 0.000 20.000 0.000\r\nB 5.000 5.000 0.000\r\n");
  ASSERT_EQ(FijarFicheroProyecto(puntos, kComponentePuntos), 1);
  InstalarPantallasPrograma();
  int plantilla = 0;
  a::Script s;
  s.Click(G::kIdLimitar).Click(G::kIdContorno);
  s.Do([&] { plantilla = plat::ui::DialogTemplateId(a::ActiveDialog()); });
  s.SetText(C::kIdLista, "3-1,1-3").Click(C::kIdCalcular);
  s.Do([] { EXPECT_EQ(a::Text(C::kIdArea), "200.000"); });
  s.Close();  // the contour screen
  s.Do([] { EXPECT_EQ(a::Text(G::kIdCuenta), "3 points"); });
  s.Close();
  a::Run(std::move(s));
  G dlg(nullptr);
  dlg.FijarFichero("\\Msl\\Obra\\malla.pun");
  dlg.DoModal();
  EXPECT_EQ(plantilla, C::kPlantilla);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
