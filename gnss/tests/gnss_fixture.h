#pragma once
// A program root with the shipped catalogues, the device folder and the
// driver libraries of the build; unbinds every driver at the end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "gnss/driver_binding.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/sounder_binding.h"
#include "gnss/tests/fakes/objeto_gps_prueba.h"
#include "platform/core/clock.h"
#include "platform/core/library.h"
#include "platform/core/msgbox.h"
#include "platform/core/paths.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "shell/settings_record.h"
#include "shell/testing/shipped_catalogue.h"

class GnssTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::EnableVirtualClock(true);
    plat::SetLibraryFolder(FIELDORA_BIN_DIR);
    shell_testing::InstallShippedCatalogues(root_, "es");
    gConfiguracion = RegistroConfiguracion();
    plat::ClearRecordedMessageBoxes();
  }
  void TearDown() override {
    DesconectarDistanciometro();
    gDriverSonda.Liberar();
    gEnlaceDriverGPS.Descargar();
    gEstadoEnlaceGPS = 3;
    gRolReceptor = 0;
    gReceptorInterno = 0;
    gPuertoLibretaReceptor = gReceptorPorBluetooth = -1;
    if (modulo_) FreeLibrary(modulo_);
    plat::EnableVirtualClock(false);
  }
  void Carpeta(const std::string& nombre) { std::filesystem::create_directories(root_.Real("\\Dvc\\" + nombre)); }
  // Binds the test driver and returns its controls, reset.
  ControlGPSPrueba* Prueba() {
    Carpeta("GPS_PRUEBA");
    char ruta[kLongitudRutaDriver];
    EXPECT_EQ(RutaDriverGPS(ruta, "PRUEBA"), 1);
    if (!modulo_) modulo_ = LoadLibrary("GPS_PRUEBA.dll");  // keeps its controls alive between binds
    auto control = reinterpret_cast<FnControlGPSPrueba>(GetProcAddress(modulo_, kControlGPSPrueba));
    if (!control) return nullptr;
    *control() = ControlGPSPrueba{0, 0, 0, 0, 0, 1, "", "", 0, 0, 0};
    EXPECT_EQ(GPSCargarDriver(ruta), 1);
    return gEnlaceDriverGPS.Objeto() ? control() : nullptr;
  }
  CObjetoGPS* Objeto() { return gEnlaceDriverGPS.Objeto(); }
  std::vector<std::string> Cajas() {
    std::vector<std::string> t;
    for (auto& r : plat::RecordedMessageBoxes()) t.push_back(r.text);
    plat::ClearRecordedMessageBoxes();
    return t;
  }

  plat::testing::TempRoot root_;
  HMODULE modulo_ = nullptr;
  shell_testing::CatalogueGuard catalogues_;
};
