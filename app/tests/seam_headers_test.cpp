// The seams between the subsystems: each header builds on its own and the
// calls the program binds have the shapes the entries have.
#include <gtest/gtest.h>

#include <type_traits>

#include "geodesy/job_crs_services.h"
#include "shell/library_module.h"
#include "gnss/observation_file.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_systems.h"
#include "mapview/servicios_mapa.h"
#include "plugins/plugin_entries.h"
#include "survey/survey_services.h"
#include "tablix/grid_exports.h"

namespace {

int EntradaDePrueba(const char* origen, const char* destino) { return origen && destino ? 1 : 0; }

TEST(SeamHeaders, EntriesHaveTheShapesTheBindingCalls) {
  EntradaPlugin e = &EntradaDePrueba;
  EXPECT_EQ(e("a", "b"), 1);
  static_assert(std::is_same_v<decltype(&SistemaLegadoAEPSG),
                               int (*)(char*, char*, char*, char*, const char*, const char*)>);
  static_assert(std::is_same_v<FnNumDeFilas, int (*)(int)>);
  static_assert(std::is_same_v<decltype(&ProyectarPosicionGPS),
                               int (*)(double*, double*, double*, double, double, double)>);
  EXPECT_STREQ(kExportEliminarFila, "EliminarFila");
  RegistroGPS r;
  EXPECT_EQ(r.tipo, 0);
  EXPECT_EQ(kCargaWms, 18);
}

}  // namespace
