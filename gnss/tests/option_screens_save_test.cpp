// An option screen whose settings cannot be saved: the writer tells, the
// screen adds its own word where it has one and stays open (the sounds
// close, their choice kept for the run).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gnss/data_collection_dialog.h"
#include "gnss/rangefinder_dialog.h"
#include "gnss/sounder_dialog.h"
#include "gnss/sounds_dialog.h"
#include "gnss/stakeout_options_dialog.h"
#include "gnss/tests/option_screens_fixture.h"
#include "gnss/work_mode_dialog.h"
#include "platform/testing/write_faults.h"

namespace a = plat::automation;

namespace {

using GuardarOpciones = PantallasOpcionesTest;

TEST_F(GuardarOpciones, AFullDiskKeepsTheScreenOpen) {
  Carpeta("ES_Sondeq");
  Carpeta("LD_DISTANCIOMETRO");
  gConfiguracion.GpsPuertoLibretaBT = gConfiguracion.GpsPuertoLibretaCable = 1;
  struct Caso {
    const char* nombre;
    std::function<std::unique_ptr<CDlgBase>()> crear;
    std::string error;  // the screen's own, after the writer's
  } casos[] = {
      {"sounds", [] { return std::make_unique<CDlgSonidos>(nullptr); }, ""},
      {"data collection", [] { return std::make_unique<CDlgTomaDatos>(nullptr); }, ""},
      {"stake-out options", [] { return std::make_unique<CDlgOpcionesReplanteo>(nullptr); }, M(1, 5, 93)},
      {"work mode",
       [] {
         auto d = std::make_unique<CDlgModoTrabajo>(nullptr);
         d->tipo = 3;
         return d;
       },
       M(1, 6, 8)},
      {"sounder", [] { return std::make_unique<CDlgSonda>(nullptr); }, M(1, 5, 90)},
      {"rangefinder", [] { return std::make_unique<CDlgDistanciometro>(nullptr); }, M(1, 5, 90)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::unique_ptr<CDlgBase> dlg = c.crear();
    const bool cierra = std::string(c.nombre) == "sounds";
    a::Script s;
    std::unique_ptr<plat::testing::FileSizeLimit> lleno;
    s.Do([&] {
      lleno = std::make_unique<plat::testing::FileSizeLimit>(16);
      dlg->OnOK();
    });
    s.AnswerBox(IDOK);
    if (!c.error.empty()) s.AnswerBox(IDOK, c.error);
    if (!cierra) s.Do([&] {
      lleno.reset();
      dlg->EndDialog(IDCANCEL);
    });
    a::Run(std::move(s));
    EXPECT_EQ(dlg->DoModal(), cierra ? IDOK : IDCANCEL);
    lleno.reset();
    const std::vector<std::string> cajas = Cajas();
    EXPECT_EQ(cajas.size(), c.error.empty() ? 1u : 2u);
    if (cajas.size() == 2) {
      EXPECT_EQ(cajas[1], c.error);
    }
    EXPECT_EQ(Fichero(), "");
    EXPECT_EQ(a::StepsLeft(), 0u);
    EXPECT_EQ(a::Failures(), std::vector<std::string>{});
  }
}

}  // namespace
