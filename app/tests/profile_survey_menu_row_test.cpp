// The longitudinal-profile row opens its screen after the rover set-up,
// with the main screen's refresh held; the screen's graph button reaches
// the job's profile view once the program has installed it.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/screens/program_screens.h"
#include "app/startup/map_view_callbacks.h"
#include "app/startup/menu_handlers.h"
#include "app/tests/receiver_commands_fixture.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/servicios_mapa.h"
#include "platform/ui/dialog.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/settings_record.h"
#include "survey/continuous/profile_graph_hook.h"
#include "survey/continuous/profile_survey_screen.h"

namespace {

namespace a = plat::automation;

class FilaPerfilLongitudinal : public OrdenesReceptorTest {
 protected:
  void SetUp() override {
    OrdenesReceptorTest::SetUp();
    // The shipped code library, which holds the profile code.
    std::ifstream in(std::string(FIELDORA_BIN_DIR) + "/resources/Msl/es/qov.bdc", std::ios::binary);
    root_.Write(std::string(gCarpetaDatosIdioma) + "qov.bdc", std::string(std::istreambuf_iterator<char>(in), {}));
    root_.Write(kPerfil, "100.000 650.000 \n110.000 651.000 POZO\n");
    ASSERT_EQ(FijarFicheroProyecto(kPerfil, kComponenteLongitudinal), 1);
  }
  void TearDown() override {
    FijarVistaPerfilLongitudinal(nullptr);
    FijarCargadorVistas(nullptr);
    OrdenesReceptorTest::TearDown();
  }
  static constexpr const char* kPerfil = "\\Msl\\Presa\\Presa.lon";
};

TEST_F(FilaPerfilLongitudinal, TheRowOpensTheScreenAfterTheRoverSetUp) {
  PrincipalEspia principal;
  gConfigurarMovilPendiente = 1;
  int plantilla = 0;
  bool suspendido = false;
  a::Script s;
  Aceptar(s);  // the rover set-up
  s.Advance(600).Do([&] {
    plantilla = plat::ui::DialogTemplateId(a::ActiveDialog());
    suspendido = principal.Suspendido();
  });
  // Nothing stored: leaving offers no closing.
  s.Do([] { SendMessage(a::ActiveDialog(), WM_COMMAND, IDCANCEL, 0); });
  a::Run(std::move(s));
  MenuPerfilLongitudinal(&principal, 0);
  EXPECT_EQ(plantilla, CDlgPerfilLongitudinal::kPlantilla);
  EXPECT_TRUE(suspendido);
  EXPECT_FALSE(principal.Suspendido());
  EXPECT_EQ(gConfigurarMovilPendiente, 0) << "the rover was set up";
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

// The job data menu's profile view: the profile file's kind loaded.
TEST_F(FilaPerfilLongitudinal, TheGraphButtonOpensTheInstalledProfileView) {
  std::vector<int> tipos;
  FijarCargadorVistas([&](CVistaMapa*, const CVectorBloques<int>& t) {
    for (int i = 0; i < t.Numero(); ++i) tipos.push_back(t[i]);
  });
  InstalarPantallasPrograma();
  int plantilla = 0;
  a::Script s;
  s.Advance(600).Do([&] { plantilla = plat::ui::DialogTemplateId(a::ActiveDialog()); }).Close();
  a::Run(std::move(s));
  AbrirVistaPerfilLongitudinal(nullptr, ObtenerMensaje(2, 1, 51));
  FijarCargadorVistas(nullptr);
  EXPECT_EQ(plantilla, CDlgVistaGrafica::kPlantilla);
  EXPECT_EQ(tipos, std::vector<int>{kCargaPerfilLongitudinal});
  EXPECT_EQ(a::StepsLeft(), 0u);
  EXPECT_EQ(a::Failures(), std::vector<std::string>{});
}

}  // namespace
