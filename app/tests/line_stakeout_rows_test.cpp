// The line stake-out rows: the results file and the rover come first and
// the main screen's refresh stays off while the set-up runs; the tools row
// computes a crossing without either.
#include <string>
#include <vector>

#include "app/startup/menu_handlers.h"
#include "app/tests/receiver_commands_fixture.h"
#include "platform/core/text.h"
#include "survey/stakeout/intersection_setup_dialog.h"
#include "survey/stakeout/line_setup_dialog.h"
#include "survey/stakeout/parallel_lines_setup.h"

namespace {

namespace a = plat::automation;

class FilasReplanteoLineas : public OrdenesReceptorTest {};

TEST_F(FilasReplanteoLineas, StakeOutRowsPrepareTheStakeOutFirst) {
  struct Fila {
    const char* nombre;
    void (*orden)(void*, int);
    int plantilla;
  } filas[] = {{"line", MenuReplanteoLinea, CDlgLinea::kPlantilla},
               {"lines and parallels", MenuReplanteoLineasParalelas, CDlgLineasParalelas::kPlantilla},
               {"line intersection", MenuReplanteoInterseccion, CDlgInterseccionLineas::kPlantilla}};
  for (const Fila& f : filas) {
    SCOPED_TRACE(f.nombre);
    PrincipalEspia principal;
    gFicheroResultados[0] = '\0';
    // Declining the results file opens nothing.
    a::Script s;
    s.AnswerBox(IDNO, M(1, 5, 193));
    a::Run(std::move(s));
    f.orden(&principal, 0);
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(principal.suspensiones, 0);
    // With one chosen the set-up runs with the main screen's refresh off.
    plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, "\\Msl\\Presa\\Replanteo.res");
    bool visto = false, suspendido = false;
    a::Script t;
    t.Do([&] {
       visto = a::FindDialog(f.plantilla) != nullptr;
       suspendido = principal.Suspendido();
     }).Close();
    a::Run(std::move(t));
    f.orden(&principal, 0);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(suspendido);
    EXPECT_FALSE(principal.Suspendido());
  }
  gFicheroResultados[0] = '\0';
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

TEST_F(FilasReplanteoLineas, TheToolsRowComputesWithoutAStakeOut) {
  PrincipalEspia principal;
  gFicheroResultados[0] = '\0';
  bool visto = false;
  a::Script s;
  // Calculation: OK with no points says so rather than staking out.
  s.Do([&] { visto = a::FindDialog(CDlgInterseccionLineas::kPlantilla) != nullptr; });
  Aceptar(s);
  s.AnswerBox(IDOK, M(1, 7, 158)).Close();
  a::Run(std::move(s));
  MenuInterseccionLineas(&principal, 0);
  EXPECT_TRUE(visto);
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(principal.suspensiones, 0);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
