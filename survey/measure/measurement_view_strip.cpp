/*
 * Builds the button strip of a measuring map view in two halves. EmpezarTiraMedicion sets up the
 * view and adds the shared buttons, a caller can then add its own, and TerminarTiraMedicion makes
 * the bar and starts the view.
 */
#include "survey/measure/measurement_view_strip.h"

#include "mapview/vista_mapa.h"
#include "shell/message_catalogue.h"
#include "survey/measure/measurement_screen.h"

namespace {

void VerEscalaGuardada(void* v, void*) {
  static_cast<CVistaMapa*>(v)->VerEscalaGuardada();
  static_cast<CVistaMapa*>(v)->Redibujar();
}
void ModoDesplazar(void* v, void*) { static_cast<CVistaMapa*>(v)->ModoDesplazar(); }

}  // namespace

void EmpezarTiraMedicion(CVistaMapa* vista, void* pantalla, ComandoBotonMapa grabar, bool conVistaAnterior) {
  vista->FijarModoPosicion(1);
  vista->MostrarNorte();
  vista->FijarCapaVisible(ObtenerMensaje(0, 4, 141), 1);
  vista->AnadirBoton(460, 459, VerEscalaGuardada, vista, nullptr, 0, 0);
  vista->AnadirBoton(465, 470, ModoDesplazar, vista, nullptr, 0, 0);
  vista->AnadirBoton(462, 461, CVistaMapa::AcercarZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(464, 463, CVistaMapa::AlejarZoom, vista, nullptr, 0, 0);
  if (conVistaAnterior) vista->AnadirBoton(469, 468, ComandoVistaAnterior, vista, nullptr, 0, 0);
  vista->AnadirBoton(458, 457, ComandoSeguirPosicion, vista, nullptr, 1, 0);
  vista->AnadirBoton(486, 488, CDlgMedicion::GraficoAntena, pantalla, vista, 0, 0);
  vista->AnadirBoton(473, 474, grabar, pantalla, vista, 0, 0);
  vista->AnadirBoton(508, 509, CDlgMedicion::GraficoCodigos, pantalla, vista, 0, 0);
}

void TerminarTiraMedicion(CVistaMapa* vista) {
  vista->CrearBarraBotones();
  vista->Regenerar();
  vista->Redibujar();
  // Presses the button added under 458, so following starts through that button's own command; it
  // has to be added, and the bar made, before this.
  vista->PulsarBoton(458);
}
