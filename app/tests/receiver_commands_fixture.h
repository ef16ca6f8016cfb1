#pragma once
// The equipment, survey and stake-out commands over the test receiver
// driver: a job with its points file and systems, the survey and base
// styles of the driver's make, a rover linked, and a main screen that
// counts how its refresh is suspended and resumed.
#include <string>
#include <vector>

#include "app/screens/main_screen.h"
#include "app/tests/test_driver_screen.h"
#include "gnss/receiver_style.h"
#include "gnss/rover_setup.h"
#include "mapview/vista_mapa.h"
#include "project/job_components.h"
#include "project/job_file.h"

// Never shown: the commands take it as their context and parent.
class PrincipalEspia : public CDlgMenuPrincipal {
 public:
  void SuspenderRefresco() override { ++suspensiones; }
  void ReanudarRefresco() override { ++reanudaciones; }
  bool Suspendido() const { return suspensiones > reanudaciones; }
  int suspensiones = 0, reanudaciones = 0;
};

class OrdenesReceptorTest : public PantallaConReceptorPrueba {
 protected:
  void SetUp() override {
    PantallaConReceptorPrueba::SetUp();
    pendiente_ = gConfigurarMovilPendiente;
    esperando_ = gEsperandoEnlace;
    trabajo_ = Trabajo("Presa");
    root_.Write(kPuntos, "");
    ASSERT_EQ(FijarFicheroProyecto(kPuntos, kComponentePuntos), 1);
    EscribirEstilos();
    Conectar();
    control_->usarConfiguracion = 1;
    control_->resultadoMovil = 1;
    control_->usarEsperas = 1;
    gConfigurarMovilPendiente = 0;
  }
  void TearDown() override {
    gConfigurarMovilPendiente = pendiente_;
    gEsperandoEnlace = esperando_;
    gEstiloActual[0] = '\0';
    CVistaMapa::BorrarVistaGuardada(0);  // a map view keeps where it was left
    PantallaConReceptorPrueba::TearDown();
  }
  // The rover linked and sending.
  void Conectar() {
    gRolReceptor = 1;
    control_->estadoMovil = 2;
    control_->segundosSinDatos = 0;
    gEstadoEnlaceGPS = 2;
  }
  void EscribirEstilos() {
    std::filesystem::create_directories(root_.Real("\\Dvc\\GPS_" + std::string(gConfiguracion.GpsMarca)));
    for (const char* nombre : {gConfiguracion.EstiloLevantamiento, gConfiguracion.EstiloBase}) {
      EstiloGPS e;
      IniciarEstiloGPS(e);
      char ruta[kLongitudRutaEstilo];
      RutaFicheroEstilo(ruta, nombre);
      FijarRutaEstiloGPS(e, ruta);
      e.alturaAntena = 1.8;
      ASSERT_EQ(GrabarEstiloGPS(e), 1);
    }
  }
  // The title bar's OK of the innermost screen.
  static void Aceptar(plat::automation::Script& s) {
    s.Do([] { SendMessage(plat::automation::ActiveDialog(), WM_COMMAND, IDOK, 0); });
  }
  std::string Leer(const std::string& ruta) const { return root_.Read(ruta); }

  static constexpr const char* kPuntos = "\\Msl\\Presa\\Presa.pun";
  std::string trabajo_;
  int pendiente_ = 0, esperando_ = 0;
};
