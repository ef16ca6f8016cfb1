#include "survey/road_recording/measurement_view_commands.h"

#include "gnss/precision_dialog.h"
#include "mapview/barra_botones.h"
#include "mapview/dlg_capas.h"
#include "mapview/dlg_propiedades_mapa.h"
#include "shell/message_catalogue.h"
#include "survey/measure/measurement_screen.h"
#include "survey/road_recording/measurement_graphic_view.h"

namespace {

CDlgGraficoMedicion* Dialogo(void* d) { return static_cast<CDlgGraficoMedicion*>(d); }

void VerEscalaGuardada(void* v, void*) {
  static_cast<CVistaMapa*>(v)->VerEscalaGuardada();
  static_cast<CVistaMapa*>(v)->Redibujar();
}
void ModoDesplazar(void* v, void*) { static_cast<CVistaMapa*>(v)->ModoDesplazar(); }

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
  if (dlg.DoModal() == IDOK) dlg.AplicarAVista(d->m_vista);
  d->m_vista.Redibujar();
  d->ReanudarRefresco();
}

void CapasVista(void* p, int) {
  CDlgGraficoMedicion* d = Dialogo(p);
  d->SuspenderRefresco();
  CDlgCapas dlg(d);
  if (dlg.LeerCapas(d->m_vista)) {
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
  vista->FijarModoPosicion(1);
  vista->MostrarNorte();
  vista->FijarCapaVisible(ObtenerMensaje(0, 4, 141), 1);
  vista->AnadirBoton(460, 459, VerEscalaGuardada, vista, nullptr, 0, 0);
  vista->AnadirBoton(465, 470, ModoDesplazar, vista, nullptr, 0, 0);
  vista->AnadirBoton(462, 461, CVistaMapa::AcercarZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(464, 463, CVistaMapa::AlejarZoom, vista, nullptr, 0, 0);
  if (tira == TiraMedicion::Perfil) vista->AnadirBoton(469, 468, ComandoVistaAnterior, vista, nullptr, 0, 0);
  vista->AnadirBoton(458, 457, ComandoSeguirPosicion, vista, nullptr, 1, 0);
  vista->AnadirBoton(486, 488, CDlgMedicion::GraficoAntena, pantalla, vista, 0, 0);
  vista->AnadirBoton(473, 474, grabar, pantalla, vista, 0, 0);
  vista->AnadirBoton(508, 509, CDlgMedicion::GraficoCodigos, pantalla, vista, 0, 0);
  vista->AnadirBoton(879, 878, deshacer, pantalla, vista, 0, 0);
  if (tira == TiraMedicion::Perfil) vista->SinBotonesPorDefecto();
  vista->CrearBarraBotones();
  vista->Regenerar();
  vista->Redibujar();
  vista->PulsarBoton(458);
}
