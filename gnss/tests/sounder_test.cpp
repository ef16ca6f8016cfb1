/*
 * Checks how the echo sounder and the rangefinder are loaded and how they share serial ports with
 * the receiver, using fake devices. The make in gConfiguracion selects a driver folder such as
 * ES_Bueno or LD_Prueba, and connecting opens that driver's port. When the rangefinder needs a
 * port that is in use, connecting closes the present holder, and disconnecting or a failed
 * connection gives the port back. The fakes count their opens and closes, and the fake receiver
 * logs its own in registro, so the tests can compare the exact sequence. Settings and drivers are
 * global, so each test sets the ones it relies on first.
 */
#include <string>
#include <vector>

#include "gnss/tests/fakes/dispositivos_prueba.h"
#include "gnss/tests/gnss_fixture.h"
#include "platform/core/library.h"

namespace {

using Peripherals = GnssTest;

// A result of 1 means that nothing went wrong, not that a driver is loaded: a disabled sounder and
// an empty make both give 1 with no driver and no box. "..\\Bueno" must fail even though ES_Bueno
// exists, because the make has to be a plain name.
TEST_F(Peripherals, SounderDriverLoadsOnlyWhenEnabledAndNamed) {
  struct Case {
    const char* name;
    int activa;
    const char* marca;
    int resultado;
    bool cargado;
    std::vector<std::string> cajas;
  } cases[] = {
      {"disabled", 0, "Bueno", 1, false, {}},
      {"no make", 1, "", 1, false, {}},
      {"good", 1, "Bueno", 1, true, {}},
      {"bad name", 1, "..\\Bueno", 0, false, {"No se carga el driver de la ecosonda"}},
      {"no folder", 1, "Ninguno", 0, false, {"No se carga el driver de la ecosonda"}},
  };
  Carpeta("ES_Bueno");
  for (const auto& c : cases) {
    // Releases the driver of the previous row. Otherwise the row after "good" could still report
    // it as loaded.
    gDriverSonda.Liberar();
    gConfiguracion.EcosondaEstaActiva = c.activa;
    plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, c.marca);
    EXPECT_EQ(CargarDriverSonda(), c.resultado) << c.name;
    EXPECT_EQ(gDriverSonda.Cargado(), c.cargado) << c.name;
    EXPECT_EQ(Cajas(), c.cajas) << c.name;
  }
}

// A library that loads but lacks the expected functions still gives 1, with a box that lists what
// is missing. The failure shows later, when the port cannot be opened.
TEST_F(Peripherals, SounderWithOtherEntryNamesIsReportedAndNeverOpens) {
  Carpeta("ES_Otro");
  gConfiguracion.EcosondaEstaActiva = 1;
  plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, "Otro");
  EXPECT_EQ(CargarDriverSonda(), 1);
  EXPECT_EQ(Cajas(), std::vector<std::string>{
                         "Al driver de la ecosonda le faltan las funciones: AbrirPuerto, CerrarPuerto, "
                         "ObtenerProfundidadA"});
  EXPECT_EQ(ConectarSonda(), 0);
  // Only the new box is expected, as Cajas() hands over the boxes seen since its last call.
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No se puede abrir el puerto de la ecosonda"});
  // The marker -1 shows that a failed reading leaves the caller's value alone.
  double p = -1;
  EXPECT_EQ(gDriverSonda.ObtenerProfundidadA(&p), 0);
  EXPECT_EQ(p, -1);
}

TEST_F(Peripherals, RangefinderTakesAndGivesBackTheReceiverPort) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  Carpeta("LD_Prueba");
  EstadoDispositivoPrueba* ld = EstadoDispositivo("LD_Prueba.dll");
  ASSERT_NE(ld, nullptr);
  plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca, "Prueba");
  // The rangefinder and the receiver's Bluetooth link are both on port 8, which forces the
  // handover under test.
  gConfiguracion.DistanciometroPuerto = 8;
  gConfiguracion.GpsPuertoLibretaBT = 8;
  ASSERT_EQ(GPSAbrirPuerto(1), 1);
  // Two failures are the most that a connection survives, as the later test with five failures
  // stops after three tries.
  ld->fallosAntesDeAbrir = 2;  // opens on the third try
  ASSERT_EQ(ConectarDistanciometro(), 1);
  EXPECT_EQ(ld->aperturas, 3);
  EXPECT_EQ(ld->puerto, 8);
  double distancia = 0;
  EXPECT_EQ(MedirDistancia(&distancia), 1);
  EXPECT_DOUBLE_EQ(distancia, 12.345);
  // Makes the fake refuse to measure. The caller gets 0 and the user one box, while the connection
  // stays open for the disconnect below.
  ld->medir = 0;
  EXPECT_EQ(MedirDistancia(&distancia), 0);
  EXPECT_EQ(Cajas(), std::vector<std::string>{"No se pudo medir la distancia"});
  EXPECT_EQ(DesconectarDistanciometro(), 1);
  EXPECT_EQ(ld->cierres, 1);
  // The receiver port was closed for the rangefinder and reopened the same way.
  EXPECT_STREQ(d->registro, "open COM8 -1 bt1;close 1;open COM8 -1 bt1;");
  // The record of the port held by the receiver must be restored along with the port itself.
  EXPECT_EQ(gPuertoLibretaReceptor, 8);
  EXPECT_EQ(DesconectarDistanciometro(), 1) << "a second call does nothing";
  EXPECT_EQ(gDistanciometro, nullptr);
}

// All three devices are given port 4. The sounder, connected on it, is the one closed and
// reopened, and the receiver must see no close although its port number matches.
TEST_F(Peripherals, RangefinderOnTheSounderPortHandsTheSounderOver) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  Carpeta("LD_Prueba");
  Carpeta("ES_Bueno");
  EstadoDispositivoPrueba* es = EstadoDispositivo("ES_Bueno.dll");
  EstadoDispositivoPrueba* ld = EstadoDispositivo("LD_Prueba.dll");
  ASSERT_TRUE(es && ld);
  gConfiguracion.EcosondaEstaActiva = 1;
  plat::CopyBounded(gConfiguracion.EcosondaMarca, sizeof gConfiguracion.EcosondaMarca, "Bueno");
  plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca, "Prueba");
  gConfiguracion.EcosondaPuerto = gConfiguracion.DistanciometroPuerto = 4;
  gPuertoLibretaReceptor = 4;
  ASSERT_EQ(CargarDriverSonda(), 1);
  ASSERT_EQ(ConectarSonda(), 1);
  // Taken after the sounder has connected, so that only the close and the open caused by the
  // handover are counted.
  int cierresSonda = es->cierres, aperturasSonda = es->aperturas;
  ld->fallosAntesDeAbrir = 0;
  ASSERT_EQ(ConectarDistanciometro(), 1);
  EXPECT_EQ(es->cierres, cierresSonda + 1);
  EXPECT_EQ(DesconectarDistanciometro(), 1);
  EXPECT_EQ(es->aperturas, aperturasSonda + 1) << "the sounder reopens";
  EXPECT_EQ(std::string(d->registro).find("close"), std::string::npos) << "the receiver is not touched";
}

// After a failed connection the receiver has its port back without any call to disconnect. The
// disconnect that follows still gives 1 but must not open the port a second time.
TEST_F(Peripherals, RangefinderThatNeverOpensGivesThePortBackAtOnce) {
  ControlGPSPrueba* d = Prueba();
  ASSERT_NE(d, nullptr);
  Carpeta("LD_Prueba");
  EstadoDispositivoPrueba* ld = EstadoDispositivo("LD_Prueba.dll");
  ASSERT_NE(ld, nullptr);
  plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca, "Prueba");
  gConfiguracion.DistanciometroPuerto = 1;
  gConfiguracion.GpsPuertoLibretaCable = 1;
  // Argument 0 opens the cable port, logged as bt0, where the Bluetooth test passes 1. Between
  // them the two tests cover both ways of reopening.
  ASSERT_EQ(GPSAbrirPuerto(0), 1);
  int antes = ld->aperturas;
  ld->fallosAntesDeAbrir = 5;
  EXPECT_EQ(ConectarDistanciometro(), 0);
  // Failed tries count as openings too, so the difference is the number of attempts: three, with
  // two of the five failures unused.
  EXPECT_EQ(ld->aperturas - antes, 3);
  EXPECT_TRUE(Cajas().empty());
  EXPECT_EQ(gPuertoLibretaReceptor, 1) << "the receiver has its port again";
  EXPECT_STREQ(d->registro, "open COM1 -1 bt0;close 1;open COM1 -1 bt0;");
  EXPECT_EQ(DesconectarDistanciometro(), 1);
  EXPECT_STREQ(d->registro, "open COM1 -1 bt0;close 1;open COM1 -1 bt0;") << "given back once only";
  ld->fallosAntesDeAbrir = 0;
  // An empty make fails without a box, while a make that is no plain name or has no folder fails
  // with one. Unlike the sounder's loader, the result is 0 in either case.
  gConfiguracion.DistanciometroMarca[0] = '\0';
  EXPECT_EQ(ConectarDistanciometro(), 0) << "no make";
  EXPECT_TRUE(Cajas().empty()) << "no make";
  for (const char* marca : {"..\\Prueba", "Ninguno"}) {
    plat::CopyBounded(gConfiguracion.DistanciometroMarca, sizeof gConfiguracion.DistanciometroMarca, marca);
    EXPECT_EQ(ConectarDistanciometro(), 0) << marca;
    EXPECT_EQ(Cajas(), std::vector<std::string>{ObtenerMensaje(0, 8, 94)}) << marca;
  }
}

}  // namespace
