// The equipment menu's commands that set the receiver up, switch it off or
// reset it, and keep the log of what it sends.
#include <string>

#include "app/screens/main_screen.h"
#include "app/startup/menu_handlers.h"
#include "app/startup/survey_preparation.h"
#include "gnss/base_source_dialog.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_systems.h"
#include "gnss/rover_setup.h"
#include "project/current_job.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

CDlgMenuPrincipal* Principal(void* contexto) { return static_cast<CDlgMenuPrincipal*>(contexto); }

// The log lives in the job's folder; "w" empties an old one, "a" adds to it.
void AbrirLog(const char* modo) {
  if (!GPSConectado(1)) return;
  const std::string ruta = std::string(gCarpetaProyecto) + "log.txt";
  GPSAbrirLog(ruta.c_str(), modo);
}

}  // namespace

// The driver may ask whether a base it finds configured is set up again.
void MenuConfigurarBase(void* contexto, int) {
  if (!GPSConectado(0) || !GPSComprobarBaseConfigurada()) return;
  RefrescoSuspendido refresco(Principal(contexto));
  AbrirPosicionBase(Principal(contexto));
}

// Always the dialog, even when no set-up is pending.
void MenuConfigurarMovil(void* contexto, int) {
  if (!GPSConectado(0)) return;
  CDlgConfigurarMovil dlg(Principal(contexto));
  dlg.PrepararMovil(0, 0);
}

// For receivers that report themselves configured: the driver's own NTRIP
// set-up needs a receiver that gives its time.
void MenuConfigurarNtrip(void* contexto, int) {
  if (!GPSConectado(0)) return;
  char hora[32] = "";
  if (!GPSHoraUTC(hora)) return MensajeError(ObtenerMensaje(1, 5, 33));
  CDlgMenuPrincipal* principal = Principal(contexto);
  if (GPSConfigurarNtrip(principal ? principal->m_hWnd : nullptr))
    CargarEstiloGPS(gConfiguracion.EstiloLevantamiento);
  else
    MensajeError(ObtenerMensaje(1, 5, 197));
}

void MenuApagarReceptor(void*, int) { GPSApagarReceptor(); }
void MenuRestablecerFabrica(void*, int) { GPSRestablecerFabrica(); }
void MenuRestaurarMemoria(void*, int) { GPSRestaurarMemoria(); }
void MenuCerrarLog(void*, int) { GPSCerrarLog(); }
void MenuNuevoLog(void*, int) { AbrirLog("w"); }
void MenuAnadirLog(void*, int) { AbrirLog("a"); }
