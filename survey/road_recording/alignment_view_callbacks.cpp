// The alignment recording's map view: what it loads, its status line, the
// quick key's recording, the undo and its title menu.
#include <cstdio>

#include "gnss/current_position.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidades_lineales.h"
#include "mapview/vista_mapa.h"
#include "project/job_file.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "survey/road_recording/alignment_recording_screen.h"
#include "survey/road_recording/measurement_view_commands.h"

namespace {

using Pantalla = CDlgPerfilLongitudinalRasante;
// The pointer must have been made from a pointer to this same class, since static_cast checks
// nothing at run time.
Pantalla* DePantalla(void* p) { return static_cast<Pantalla*>(p); }

// The line recorded so far joins the points in this colour.
constexpr int kColorEje = 12;

// The button passes just the screen and the view, so the dialog comes from Vista(); with no map
// view open the press has no effect.
void GrabarDesdeBoton(void* p, void* v) {
  Pantalla* pantalla = DePantalla(p);
  if (CDlgGraficoMedicion* d = pantalla->Vista()) Pantalla::GrabarPuntoEjeGrafico(static_cast<CVistaMapa*>(v), p, d);
}

}  // namespace

// Shared by the first load and the reload after an undo. The inner block ends the loading dialog's
// life before the last point and station are set.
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

// Undo starts switched off, so points recorded before the view was opened cannot be removed from
// it until a recording is made here.
void CDlgPerfilLongitudinalRasante::CargarVistaEje(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo) {
  Pantalla* p = DePantalla(pantalla);
  p->eje_.PermitirDeshacer(false);
  p->CargarContenidoVista(vista, dialogo);
  MontarVistaMedicion(vista, p, GrabarDesdeBoton, DeshacerPuntoEje);
}

// Skipped during a recording, so the position and the station on the screen do not change halfway
// through it.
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
    RegistroPunto& r = p->registroGrafico_;
    p->DibujarGrabado(*vista, r);
    // The joining line needs the previous point, so it is built before FijarUltimo moves on to the
    // new one. The first point has no predecessor and gets no line.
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

// The view is loaded again even when nothing was undone. It goes through CargarContenidoVista
// rather than CargarVistaEje, which would switch undo off, so several points can be undone in a
// row.
void CDlgPerfilLongitudinalRasante::DeshacerPuntoEje(void* pantalla, void* v) {
  Pantalla* p = DePantalla(pantalla);
  CDlgGraficoMedicion* d = p->Vista();
  if (p->Ocupado() || !d) return;
  CVistaMapa* vista = static_cast<CVistaMapa*>(v);
  d->FijarOcupado(true);
  p->BorrarUltimoPunto();
  p->RecargarVista(vista, [&] { p->CargarContenidoVista(vista, d); });
  d->FijarOcupado(false);
}

void CDlgPerfilLongitudinalRasante::MenuVistaEje(void* pantalla, int) { MenuVistaMedicion(DePantalla(pantalla)->Vista()); }
