// The alignment recording's map view: what it loads, its status line, the
// quick key's recording, the undo and its title menu.
#include <cstdio>

#include "gnss/current_position.h"
#include "gnss/precision_dialog.h"
#include "mapview/barra_botones.h"
#include "mapview/dlg_capas.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_propiedades_mapa.h"
#include "mapview/entidades_lineales.h"
#include "mapview/vista_mapa.h"
#include "project/code_library.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "survey/measure/stored_point_drawing.h"
#include "survey/road_recording/alignment_recording_screen.h"

namespace {

using Pantalla = CDlgPerfilLongitudinalRasante;
Pantalla* DePantalla(void* p) { return static_cast<Pantalla*>(p); }

// The line recorded so far joins the points in this colour.
constexpr int kColorEje = 12;

void VerEscalaGuardada(void* v, void*) {
  static_cast<CVistaMapa*>(v)->VerEscalaGuardada();
  static_cast<CVistaMapa*>(v)->Redibujar();
}
void ModoDesplazar(void* v, void*) { static_cast<CVistaMapa*>(v)->ModoDesplazar(); }
void GrabarDesdeBoton(void* p, void* v) {
  Pantalla* pantalla = DePantalla(p);
  if (CDlgGraficoMedicion* d = pantalla->Vista()) Pantalla::GrabarPuntoEjeGrafico(static_cast<CVistaMapa*>(v), p, d);
}

void PrecisionVista(void* p, int) {
  CDlgGraficoMedicion* d = DePantalla(p)->Vista();
  if (!d) return;
  d->SuspenderRefresco();
  MostrarPrecisionGrabacion(d);
  d->ReanudarRefresco();
}

void PropiedadesVista(void* p, int) {
  CDlgGraficoMedicion* d = DePantalla(p)->Vista();
  if (!d) return;
  d->SuspenderRefresco();
  CDlgPropiedadesMapa dlg(d);
  dlg.OcultarRotacion();
  dlg.LeerDeVista(d->m_vista);
  if (dlg.DoModal() == IDOK) dlg.AplicarAVista(d->m_vista);
  d->m_vista.Redibujar();
  d->ReanudarRefresco();
}

void CapasVista(void* p, int) {
  CDlgGraficoMedicion* d = DePantalla(p)->Vista();
  if (!d) return;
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

void CDlgPerfilLongitudinalRasante::CargarContenidoVista(CVistaMapa* vista, CDlgGraficoMedicion* dialogo) {
  {
    CDlgCargaDibujo carga(dialogo);
    carga.Cargar(vista, {18, 11, 3, 17, 0, 2}, codigoGrafico_);
  }
  // The recording knows its last point also when the alignment has a
  // single one and the file drawn is still empty.
  dialogo->FijarUltimo(eje_.UltimoX(), eje_.UltimoY(), eje_.UltimoZ());
  dialogo->pk = eje_.PK();
}

void CDlgPerfilLongitudinalRasante::CargarVistaEje(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo) {
  Pantalla* p = DePantalla(pantalla);
  p->eje_.PermitirDeshacer(false);
  p->CargarContenidoVista(vista, dialogo);
  vista->FijarModoPosicion(1);
  vista->MostrarNorte();
  vista->FijarCapaVisible(ObtenerMensaje(0, 4, 141), 1);
  vista->AnadirBoton(460, 459, VerEscalaGuardada, vista, nullptr, 0, 0);
  vista->AnadirBoton(465, 470, ModoDesplazar, vista, nullptr, 0, 0);
  vista->AnadirBoton(462, 461, CVistaMapa::AcercarZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(464, 463, CVistaMapa::AlejarZoom, vista, nullptr, 0, 0);
  vista->AnadirBoton(458, 457, ComandoSeguirPosicion, vista, nullptr, 1, 0);
  vista->AnadirBoton(486, 488, GraficoAntena, p, vista, 0, 0);
  vista->AnadirBoton(473, 474, GrabarDesdeBoton, p, vista, 0, 0);
  vista->AnadirBoton(508, 509, GraficoCodigos, p, vista, 0, 0);
  vista->AnadirBoton(879, 878, DeshacerPuntoEje, p, vista, 0, 0);
  vista->CrearBarraBotones();
  vista->Regenerar();
  vista->Redibujar();
  vista->PulsarBoton(458);
}

void CDlgPerfilLongitudinalRasante::RefrescarGrabacionEje(void* pantalla, int) {
  Pantalla* p = DePantalla(pantalla);
  if (p->Ocupado()) return;
  p->RefrescarPosicion();
  p->MostrarPK();
}

void CDlgPerfilLongitudinalRasante::GrabarPuntoEjeGrafico(CVistaMapa* vista, void* pantalla,
                                                          CDlgGraficoMedicion* dialogo) {
  Pantalla* p = DePantalla(pantalla);
  if (p->Ocupado() || !dialogo) return;
  p->eje_.PermitirDeshacer(true);
  dialogo->FijarOcupado(true);
  if (p->GrabarPuntoGrafico()) {
    dialogo->pk = p->eje_.PK();
    ListaCodigos codigos{128};
    int n = 0;
    const bool biblioteca =
        ObtenerFicheroCodigos(p->rutaCodigos_) == 1 && LeerFicheroCodigos(n, codigos, p->rutaCodigos_) == 1;
    RegistroPunto& r = p->registroGrafico_;
    DibujarPuntoGrabado(*vista, r, biblioteca ? p->rutaCodigos_ : "", codigos, p->lineas_);
    if (dialogo->HayUltimo()) {
      auto* linea = new CEntidadLinea(CPunto3D(dialogo->UltimoX(), dialogo->UltimoY(), dialogo->UltimoZ()),
                                      CPunto3D(r.X, r.Y, r.Z));
      linea->FijarColorIndice(kColorEje);
      vista->AnadirEntidad(ObtenerMensaje(0, 4, 142), linea);
    }
    dialogo->FijarUltimo(r.X, r.Y, r.Z);
    vista->Pintar();
  }
  dialogo->FijarOcupado(false);
}

void CDlgPerfilLongitudinalRasante::DeshacerPuntoEje(void* pantalla, void* v) {
  Pantalla* p = DePantalla(pantalla);
  CDlgGraficoMedicion* d = p->Vista();
  if (p->Ocupado() || !d) return;
  CVistaMapa* vista = static_cast<CVistaMapa*>(v);
  d->FijarOcupado(true);
  p->BorrarUltimoPunto();
  vista->VaciarCapas();
  p->CrearLineas();
  p->CargarContenidoVista(vista, d);
  vista->Regenerar();
  vista->Redibujar();
  d->FijarOcupado(false);
}

void CDlgPerfilLongitudinalRasante::MenuVistaEje(void* pantalla, int) {
  CDlgGraficoMedicion* d = DePantalla(pantalla)->Vista();
  if (!d) return;
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 5), PrecisionVista, pantalla, 0);
  d->AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 8), PropiedadesVista, pantalla, 0);
  d->AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 9), CapasVista, pantalla, 0);
  d->MostrarMenuEmergente();
}
