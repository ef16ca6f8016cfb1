#pragma once
// A connected rover on the test driver, the survey and base styles in the
// driver's folder and a job with its points file: what the base and rover
// set-ups need to open.
#include <fstream>
#include <iterator>
#include <string>

#include "gnss/receiver_style.h"
#include "gnss/rover_setup.h"
#include "gnss/tests/receiver_bars_fixture.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/message_catalogue.h"

class ConfiguracionReceptorTest : public BarrasReceptorTest {
 protected:
  void SetUp() override {
    BarrasReceptorTest::SetUp();
    Carpeta("GPS_Generic");
    EscribirEstilos();
    root_.Write(kPuntos, "");
    ASSERT_EQ(FijarFicheroProyecto(kPuntos, kComponentePuntos), 1);
    ASSERT_EQ(PrepararJob(), 1);
    Conectar();
    driver_->usarConfiguracion = 1;
    driver_->resultadoMovil = 1;
    driver_->usarEsperas = 1;
    gConfigurarMovilPendiente = 1;
    ReiniciarPosicionBaseRecibida();
    root_.Write(std::string(gCarpetaSonidos) + gConfiguracion.SonidoGrabacion, "RIFF");
  }
  void TearDown() override {
    gConfigurarMovilPendiente = 0;
    gEstiloActual[0] = '\0';
    ReiniciarPosicionBaseRecibida();
    BarrasReceptorTest::TearDown();
  }
  // The survey and base styles of the model the receiver reports now.
  void EscribirEstilos(double altura = 1.8, int ntrip = 0) {
    for (const char* nombre : {gConfiguracion.EstiloLevantamiento, gConfiguracion.EstiloBase}) {
      EstiloGPS e;
      IniciarEstiloGPS(e);
      char ruta[kLongitudRutaEstilo];
      RutaFicheroEstilo(ruta, nombre);
      FijarRutaEstiloGPS(e, ruta);
      e.alturaAntena = altura;
      if (ntrip) e.tiempoReal[0].protocolo = 2;
      ASSERT_EQ(GrabarEstiloGPS(e), 1);
    }
  }
  void Conectar() {
    gEstadoEnlaceGPS = 4;
    driver_->segundosSinDatos = 0;
  }
  static std::string M(int f, int g, int i) { return ObtenerMensaje(f, g, i); }
  std::string Leer(const char* ruta) {
    std::ifstream in(root_.Real(ruta), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The title bar's OK of the innermost screen.
  static void Aceptar(plat::automation::Script& s) {
    s.Do([] { SendMessage(plat::automation::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  }

  static constexpr const char* kPuntos = "\\Msl\\obra\\obra.pun";
};
