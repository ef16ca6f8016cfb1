// The survey menu's measuring rows: the rover set-up runs first when it is
// pending, a cancelled one opens nothing, and the main screen's refresh is
// off exactly while the measuring screen shows.
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/receiver_commands_fixture.h"
#include "gnss/continuous_recording_dialog.h"
#include "gnss/rover_setup.h"
#include "platform/ui/dialog.h"
#include "project/alignment_recording_screen.h"
#include "survey/measure/point_survey_screen.h"

namespace {

namespace a = plat::automation;

class FilasLevantamiento : public OrdenesReceptorTest {};

TEST_F(FilasLevantamiento, EachRowSetsTheRoverUpFirstAndHoldsTheRefreshWhileItsScreenShows) {
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;
  } filas[] = {{"point survey", MenuLevantamientoPuntos, CDlgLevantamiento::kPlantilla},
               {"continuous survey", MenuLevantamientoContinuo, CDlgGrabacionContinua::kPlantilla},
               {"alignment recording", MenuGrabarEje, CDlgGrabarEje::kPlantilla}};
  struct Caso {
    const char* nombre;
    int pendiente;
    int respuesta;  // to the set-up dialog; 0: it must not show
  } casos[] = {{"set-up done", 0, 0}, {"pending, accepted", 1, IDOK}, {"pending, cancelled", 1, IDCANCEL}};
  for (const Fila& f : filas) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(f.nombre) + ", " + c.nombre);
      gConfigurarMovilPendiente = c.pendiente;
      gEstiloActual[0] = '\0';
      PrincipalEspia principal;
      int configuracion = 0, visto = 0;
      bool suspendido = false;
      a::Script s;
      if (c.respuesta) {
        s.Do([&, c] {
          configuracion = plat::ui::DialogTemplateId(a::ActiveDialog());
          EXPECT_FALSE(principal.Suspendido()) << "the set-up runs before the screen";
          SendMessage(a::ActiveDialog(), WM_COMMAND, c.respuesta, 0);
        });
      }
      if (c.respuesta != IDCANCEL) {
        s.Advance(600).Do([&] {
          visto = plat::ui::DialogTemplateId(a::ActiveDialog());
          suspendido = principal.Suspendido();
        });
        s.Close().Advance(300);
      }
      a::Run(std::move(s));
      f.orden(&principal, 0);
      EXPECT_EQ(configuracion, c.respuesta ? CDlgConfigurarMovil::kPlantilla : 0);
      EXPECT_EQ(visto, c.respuesta == IDCANCEL ? 0 : f.plantilla);
      EXPECT_EQ(suspendido, c.respuesta != IDCANCEL);
      EXPECT_EQ(principal.suspensiones, c.respuesta == IDCANCEL ? 0 : 1);
      EXPECT_EQ(principal.reanudaciones, principal.suspensiones);
      EXPECT_EQ(gConfigurarMovilPendiente, c.respuesta == IDCANCEL ? 1 : 0);
      if (c.respuesta != IDCANCEL) {
        EXPECT_STREQ(gEstiloActual, gConfiguracion.EstiloLevantamiento);
      }
      Cajas();
    }
  }
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
