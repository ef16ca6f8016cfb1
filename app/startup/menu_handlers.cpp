#include "app/startup/menu_handlers.h"

#include "app/screens/main_screen.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_life_cycle.h"
#include "app/startup/job_properties_screen.h"
#include "crsui/epsg_browsers.h"
#include "gnss/receiver_screen.h"
#include "mapview/dlg_capas_shape.h"
#include "shell/framework/options_screen.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/units/units_screen.h"

namespace {

void NoDisponible() { MensajeInformacion(ObtenerMensaje(0, 11, 1)); }

// The main screen is every command's context and the parent of its screen.
CDlgMenuPrincipal* Principal(void* contexto) { return static_cast<CDlgMenuPrincipal*>(contexto); }

void RefrescarTitulo(void* contexto) {
  if (contexto) Principal(contexto)->ActualizarTitulo();
}

template <class Pantalla>
void Abrir(void* contexto) {
  Pantalla dlg(Principal(contexto));
  dlg.DoModal();
}

}  // namespace

void MenuNuevoProyecto(void* contexto, int) {
  if (!SelectorFicheroDisponible()) return NoDisponible();
  CrearCarpetaProyecto();
  RefrescarTitulo(contexto);
}

void MenuSeleccionarProyecto(void* contexto, int) {
  if (!SelectorFicheroDisponible()) return NoDisponible();
  if (SeleccionarProyecto()) RefrescarTitulo(contexto);
}

void MenuPropiedadesProyecto(void* contexto, int) {
  // The open job's own block, not the codes of a job being created.
  CDlgPropiedadesProyecto dlg(Principal(contexto));
  dlg.FijarProyectoNuevo(false);
  dlg.DoModal();
  RefrescarTitulo(contexto);
}

void MenuComponentesProyecto(void* contexto, int) { Abrir<CDlgComponentes>(contexto); }
void MenuOpciones(void* contexto, int) { Abrir<CDlgOpciones>(contexto); }
void MenuUnidades(void* contexto, int) { Abrir<CDlgUnidades>(contexto); }
void MenuCapasShape(void* contexto, int) { Abrir<CDlgCapasShape>(contexto); }

// The catalogue browsers, in management mode.
template <class Navegador>
void Navegar(void* contexto, int tipo) {
  Navegador dlg(tipo, "", 0, Principal(contexto));
  dlg.DoModal();
}

void MenuSRCProyectados(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 2); }
void MenuSRCGeograficos(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 1); }
void MenuSRCGeocentricos(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 0); }
void MenuSRCVerticales(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 3); }
void MenuDatumsGeodesicos(void* contexto, int) { Navegar<CDlgDatumsEPSG>(contexto, 1); }
void MenuDatumsVerticales(void* contexto, int) { Navegar<CDlgDatumsEPSG>(contexto, 0); }
void MenuTransformacionesGeodesicas(void* contexto, int) { Navegar<CDlgTransformacionesEPSG>(contexto, 1); }
void MenuTransformacionesVerticales(void* contexto, int) { Navegar<CDlgTransformacionesEPSG>(contexto, 0); }
void MenuElipsoides(void* contexto, int) {
  CDlgElipsoidesEPSG dlg("", 0, Principal(contexto));
  dlg.DoModal();
}

// The receiver screen refreshes the same bar: the menu's own refresh waits.
void MenuReceptorGPS(void* contexto, int) {
  CDlgMenuPrincipal* principal = Principal(contexto);
  if (principal) principal->SuspenderRefresco();
  CDlgReceptorGPS dlg(principal);
  dlg.DoModal();
  if (principal) principal->ReanudarRefresco();
}

// Every other command opens a screen of its own, not in this build yet.
#define FIELDORA_SIN_PANTALLA(nombre) \
  void nombre(void*, int) { NoDisponible(); }
FIELDORA_MENU_SIN_PANTALLA(FIELDORA_SIN_PANTALLA)
#undef FIELDORA_SIN_PANTALLA
