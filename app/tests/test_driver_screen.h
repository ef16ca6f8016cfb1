#pragma once
// A program screen with the test receiver driver bound and linked, its
// controls reset for each test.
#include <filesystem>

#include "app/tests/screen_fixture.h"
#include "gnss/tests/fakes/objeto_gps_prueba.h"
#include "platform/core/library.h"

class PantallaConReceptorPrueba : public PantallaTest {
 protected:
  void SetUp() override {
    PantallaTest::SetUp();
    std::filesystem::create_directories(root_.Real("\\Dvc\\GPS_PRUEBA"));
    modulo_ = LoadLibrary("GPS_PRUEBA.dll");
    auto fn = reinterpret_cast<FnControlGPSPrueba>(GetProcAddress(modulo_, kControlGPSPrueba));
    ASSERT_NE(fn, nullptr);
    control_ = fn();
    *control_ = ControlGPSPrueba{};
    control_->abrirResultado = 1;
    char ruta[kLongitudRutaDriver];
    ASSERT_EQ(RutaDriverGPS(ruta, "PRUEBA"), 1);
    ASSERT_EQ(GPSCargarDriver(ruta), 1);
  }
  void TearDown() override {
    gEnlaceDriverGPS.Descargar();
    if (modulo_) FreeLibrary(modulo_);
    PantallaTest::TearDown();
  }
  HMODULE modulo_ = nullptr;
  ControlGPSPrueba* control_ = nullptr;
};
