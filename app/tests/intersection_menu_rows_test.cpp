// The tools menu's circle rows open their input screens.
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/app_fixture.h"
#include "platform/automation/automation.h"
#include "platform/ui/dialog.h"
#include "survey/intersection_circles_dialog.h"
#include "survey/intersection_line_circle_dialog.h"

namespace {

namespace ui = plat::automation;

class FilasInterseccion : public AplicacionTest {
 protected:
  void SetUp() override {
    AplicacionTest::SetUp();
    Catalogos("es");
  }
};

TEST_F(FilasInterseccion, EachRowOpensItsScreen) {
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;
  } filas[] = {
      {"line - circle", MenuInterseccionRectaCirculo, CDlgInterseccionRectaCirculo::kPlantilla},
      {"circle - circle", MenuInterseccionCirculos, CDlgInterseccionCirculos::kPlantilla},
  };
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    ui::Session sesion;
    int visto = 0;
    // The command returns only when its modal screen has closed, so the steps are queued before it
    // is called: the first notes the template of the active dialog, the second closes it.
    ui::Script s;
    s.Do([&] { visto = plat::ui::DialogTemplateId(ui::ActiveDialog()); }).Close();
    ui::Run(std::move(s));
    f.orden(nullptr, 0);
    EXPECT_EQ(visto, f.plantilla);
    // A row that opened no screen would leave its steps in the queue, which tells that failure
    // apart from a screen opened with another template.
    EXPECT_EQ(ui::StepsLeft(), 0u);
    EXPECT_EQ(ui::Failures(), std::vector<std::string>{});
  }
  EXPECT_EQ(Cajas(), std::vector<std::string>{});
}

}  // namespace
