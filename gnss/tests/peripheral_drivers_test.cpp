// The delivered echo-sounder and rangefinder drivers, loaded through the
// program's bindings, talking to simulated devices on serial ports.
#include <atomic>

#include "platform/testing/receiver_sim/peripheral_sims.h"
#include "gnss/tests/gnss_fixture.h"
#include "platform/core/sync.h"

namespace {

using DeliveredDrivers = GnssTest;

template <typename F>
int ConReloj(F llamada) {
  std::atomic<bool> fin{false};
  int resultado = -1;
  HANDLE h = plat::StartThread([&]() -> DWORD {
    resultado = llamada();
    fin = true;
    return 0;
  });
  for (int i = 0; i < 1000 && !fin.load(); ++i) plat::AdvanceClock(50);
  WaitForSingleObject(h, INFINITE);
  CloseHandle(h);
  return resultado;
}

TEST_F(DeliveredDrivers, SondeqThroughTheSounderBinding) {
  plat::testing::SimulatedSounder sonda("COM2");
  Carpeta("ES_Sondeq");
  gConfiguracion.EcosondaEstaActiva = 1;
  plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, "Sondeq");
  gConfiguracion.EcosondaPuerto = 2;
  ASSERT_EQ(CargarDriverSonda(), 1);
  EXPECT_TRUE(Cajas().empty()) << "every entry the binding needs is there";
  EXPECT_EQ(SondaActiva(), 1);
  ASSERT_EQ(ConectarSonda(), 1);
  double p = -1;
  EXPECT_EQ(gDriverSonda.ObtenerProfundidadA(&p), 0) << "no depth yet";
  sonda.Send(plat::testing::SimulatedSounder::DBT("", "3.81", "2.08"));
  plat::AdvanceClock(100);
  ASSERT_EQ(gDriverSonda.ObtenerProfundidadA(&p), 1);
  EXPECT_DOUBLE_EQ(p, 3.81);
  int s = -1;
  plat::AdvanceClock(2000);
  ASSERT_EQ(gDriverSonda.SegundosSinComunicacion(&s), 1);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(gDriverSonda.ObtenerProfundidadB(&p), 0) << "one frequency only";
  EXPECT_EQ(DesconectarSonda(), 1);
}

TEST_F(DeliveredDrivers, DistanciometroThroughTheRangefinderBinding) {
  plat::testing::SimulatedRangefinder ld("COM3");
  ld.Replies({"0g+00012345\r\n", "0g+E255\r\n"});
  Carpeta("LD_DISTANCIOMETRO");
  plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca, "DISTANCIOMETRO");
  gConfiguracion.DistanciometroPuerto = 3;
  ASSERT_EQ(ConReloj([] { return ConectarDistanciometro(); }), 1);
  double d = -1;
  EXPECT_EQ(ConReloj([&] { return MedirDistancia(&d); }), 1);
  EXPECT_DOUBLE_EQ(d, 12.345);
  EXPECT_EQ(ConReloj([&] { return MedirDistancia(&d); }), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No se pudo medir la distancia"});
  EXPECT_EQ(ConReloj([] { return DesconectarDistanciometro(); }), 1);
  EXPECT_EQ(gDistanciometro, nullptr);
}

}  // namespace
