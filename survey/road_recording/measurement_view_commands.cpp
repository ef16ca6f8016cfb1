/*
 * Builds the title-bar menu and the button strip for a measuring map view. Each menu handler gets
 * the dialog as its void pointer and suspends the periodic refresh while its own dialog is open,
 * so every path through a handler must reach ReanudarRefresco.
 */
#include "survey/road_recording/measurement_view_commands.h"

#include "gnss/precision_dialog.h"
#include "mapview/barra_botones.h"
#include "mapview/dlg_capas.h"
#include "mapview/dlg_propiedades_mapa.h"
#include "shell/message_catalogue.h"
#include "survey/measure/measurement_screen.h"
#include "survey/measure/measurement_view_strip.h"
#include "survey/road_recording/measurement_graphic_view.h"

namespace {

CDlgGraficoMedicion* Dialogo(void* d) { return static_cast<CDlgGraficoMedicion*>(d); }

void PrecisionVista(void* p, int) {
  CDlgGraficoMedicion* d = Dialogo(p);
  d->SuspenderRefresco();
  MostrarPrecisionGrabacion(d);
  d->ReanudarRefresco();
}

void PropiedadesVista(void* p, int) {
  CDlgGraficoMedicion* d = Dialogo(p);
  d->SuspenderRefresco();
  CDlgPropiedadesMapa dlg(d);
  dlg.OcultarRotacion();
  dlg.LeerDeVista(d->m_vista);
  // Cancelling leaves the view's properties as they were; the redraw below happens either way.
  if (dlg.DoModal() == IDOK) dlg.AplicarAVista(d->m_vista);
  d->m_vista.Redibujar();
  d->ReanudarRefresco();
}

void CapasVista(void* p, int) {
  CDlgGraficoMedicion* d = Dialogo(p);
  d->SuspenderRefresco();
  CDlgCapas dlg(d);
  if (dlg.LeerCapas(d->m_vista)) {
    // The visible bottom band is noted before the dialog and put back after OK and cancel alike.
    // When the layers cannot be read, neither the dialog nor the redraw happens.
    const int banda = d->m_vista.BandaInferiorVisible();
    if (dlg.DoModal() == IDOK) dlg.AplicarCapas(d->m_vista);
    d->m_vista.CambiarBandaInferior(banda);
    d->m_vista.Redibujar();
  }
  d->ReanudarRefresco();
}

}  // namespace

void MenuVistaMedicion(CDlgGraficoMedicion* d) {
  if (!d) return;
  // Emptied first so that entries from an earlier opening do not pile up.
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 5), PrecisionVista, d, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 8), PropiedadesVista, d, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 9), CapasVista, d, 0);
  d->MostrarMenuEmergente();
}

void MontarVistaMedicion(CVistaMapa* vista, void* pantalla, ComandoBotonMapa grabar, ComandoBotonMapa deshacer,
                         TiraMedicion tira) {
  // The undo button has to be added between the start and the end of the strip, which fixes its
  // place among the buttons.
  EmpezarTiraMedicion(vista, pantalla, grabar, tira == TiraMedicion::Perfil);
  vista->AnadirBoton(879, 878, deshacer, pantalla, vista, 0, 0);
  if (tira == TiraMedicion::Perfil) vista->SinBotonesPorDefecto();
  TerminarTiraMedicion(vista);
}
