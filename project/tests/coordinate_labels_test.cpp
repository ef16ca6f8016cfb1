#include <gtest/gtest.h>

#include <string>

#include "platform/core/files.h"
#include "platform/testing/temp_root.h"
#include "project/coordinate_labels.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"
#include "shell/testing/shipped_catalogue.h"

using plat::testing::TempRoot;

namespace {

std::string M(int grupo, int indice) { return ObtenerMensaje(1, grupo, indice); }

TEST(CoordinateLabels, KindsFollowTheJobsSystemsAndAreSavedAtOnce) {
  TempRoot root;
  shell_testing::CatalogueGuard guard;
  shell_testing::InstallShippedCatalogues(root, "en");
  ASSERT_TRUE(CreateDirectory("\\Msl"));
  gConfiguracion = RegistroConfiguracion();

  struct Caso {
    const char* vertical;
    const char* local;
    int tipoCoordenadas, tipoAltitud;
    std::string x, y, z, lat, lon;
  } casos[] = {
      {"", "", 2, 1, M(9, 152), M(9, 153), M(9, 151), M(4, 75), M(4, 76)},
      {"5782", "", 2, 2, M(9, 152), M(9, 153), M(9, 150), M(4, 75), M(4, 76)},
      {"", "site.ntr", 3, 1, M(9, 147), M(9, 148), M(9, 149), M(9, 147), M(9, 148)},  // the local rule wins
      {"5782", "site.ntr", 3, 2, M(9, 147), M(9, 148), M(9, 149), M(9, 147), M(9, 148)},
  };
  for (const Caso& c : casos) {
    ASSERT_EQ(FijarTipoCoordenadas("25830", c.vertical, c.local), 1);
    EXPECT_EQ(gConfiguracion.TipoCoordenadas, c.tipoCoordenadas);
    EXPECT_EQ(gConfiguracion.TipoAltitud, c.tipoAltitud);
    RegistroConfiguracion guardado;
    guardado.TipoAltitud = -1;
    guardado.TipoCoordenadas = -1;
    LeerConfiguracion(guardado);
    EXPECT_EQ(guardado.TipoAltitud, c.tipoAltitud) << "stored in the settings file at once";
    EXPECT_EQ(guardado.TipoCoordenadas, c.tipoCoordenadas);

    char a[kLongitudNombreCoordenada], b[kLongitudNombreCoordenada], z[kLongitudNombreCoordenada];
    NombresCoordenadas(a, b, z);
    EXPECT_EQ(std::string(a), c.x);
    EXPECT_EQ(std::string(b), c.y);
    EXPECT_EQ(std::string(z), c.z);
    NombresCoordenadasGeograficas(a, b, z);
    EXPECT_EQ(std::string(a), c.lat);
    EXPECT_EQ(std::string(b), c.lon);
    EXPECT_EQ(std::string(z), c.z);
  }
  EXPECT_NE(M(9, 150), M(9, 151));
}

}  // namespace
