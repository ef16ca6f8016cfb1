// The receiver side's start: working values, the receiver driver, the style
// names, the job, and the working role.
#include <cstdio>

#include "app/startup/application.h"
#include "app/startup/job_life_cycle.h"
#include "gnss/current_position.h"
#include "gnss/receiver_bar.h"
#include "gnss/driver_binding.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_services.h"
#include "gnss/rover_setup.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/job_crs_block.h"
#include "project/data_files.h"
#include "shell/geometry/unidades.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

constexpr int kFinInicioProyecto = -1000;

void IniciarEstadoTrabajo() {
  IniciarValoresTrabajoGPS();
  ReiniciarEstadoPosicion();
  ReiniciarPosicionBaseRecibida();
  for (double& d : gDesplazamientosProyecto) d = 0.0;
  gEstiloActual[0] = '\0';
  gCarpetaProyecto[0] = '\0';
  gFicheroProyecto[0] = '\0';
  gFicheroGPS[0] = '\0';
  gFicheroResultados[0] = '\0';
  gPuertoLibretaReceptor = -1;
  gReceptorPorBluetooth = -1;
  gRolReceptor = 0;
  FijarUnidadesDesdeConfiguracion(gConfiguracion);
  gConfigurarMovilPendiente = 1;
  gReceptorInterno = 0;
}

}  // namespace

int IniciarReceptorGPS() {
  IniciarEstadoTrabajo();
  // A receiver started again may warn of a silent link once more.
  gAvisoPerdidaDatos = 0;

  char ruta[kLongitudRutaDriver];
  if (!RutaDriverGPS(ruta, gConfiguracion.GpsMarca) || !GPSCargarDriver(ruta)) {
    MensajeError(ObtenerMensaje(1, 5, 134));
    return 0;
  }

  char base[kLongitudTextoLista] = "", movil[kLongitudTextoLista] = "";
  if (GPSNombresRoles(base, movil)) {
    RegistroConfiguracion& c = gConfiguracion;
    plat::CopyBounded(c.EstiloBase, sizeof c.EstiloBase, base);
    plat::CopyBounded(c.EstiloLevantamiento, sizeof c.EstiloLevantamiento, movil);
    plat::CopyBounded(c.EstiloReplanteo, sizeof c.EstiloReplanteo, movil);
    plat::CopyBounded(c.EstiloEstatico, sizeof c.EstiloEstatico, movil);
    plat::CopyBounded(c.EstiloCinematico, sizeof c.EstiloCinematico, movil);
  }
  GrabarConfiguracion(gConfiguracion);

  bool conPantalla = false;
  const char* ultimo = gConfiguracion.UltimoProyecto;
  if (!ultimo[0] || !ExisteFichero(ultimo) || !AbrirProyecto(ultimo)) {
    conPantalla = true;
    const auto& inicio = Pantallas().inicioProyecto;
    if (!inicio || inicio() != kFinInicioProyecto) return 0;
  }

  int estadoBase = GPSEstadoEnlaceBase();
  int estadoMovil = GPSEstadoEnlaceMovil();
  GPSInternoDisponible();
  int rol;
  if (gReceptorInterno) {
    rol = 1;
    gEstadoEnlaceGPS = estadoMovil;
  } else if (estadoBase == 0 || (estadoMovil != 0 && !conPantalla)) {
    rol = estadoMovil != 0 ? 1 : 0;
    gEstadoEnlaceGPS = estadoMovil;
  } else {
    rol = 0;
    gEstadoEnlaceGPS = estadoBase;
  }
  gRolReceptor = rol;
  GPSSeleccionarRol(rol);
  return 1;
}
