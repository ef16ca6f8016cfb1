// The tools menu's map of everything the job has.
#include "app/screens/main_screen.h"
#include "app/startup/menu_handlers.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "shell/message_catalogue.h"

namespace {

// Images under the surface, the drawings and shapefiles, the alignment and
// the points with their code lines on top.
void VistaGraficaRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  CDlgCargaDibujo carga(d);
  carga.Cargar(v,
               {kCargaImagenes, kCargaSuperficie, kCargaCartografia, kCargaShapes, kCargaEje, kCargaPuntos,
                kCargaModificadorLineasCodigo, kCargaNada},
               "");
  v->DibujarBarraBotones();
  v->CrearBarraBotones();
  v->Regenerar();
  if (v->ObtenerEscala() == kEscalaSinFijar) v->VerEscalaGuardada();
  v->Redibujar();
}

}  // namespace

void MenuVistaGrafica(void* contexto, int) {
  auto* principal = static_cast<CDlgMenuPrincipal*>(contexto);
  CDlgVistaGrafica vista(principal);
  vista.FijarTituloVista(ObtenerMensaje(0, 1, 50));
  vista.FijarAlCargar(VistaGraficaRecargar, principal);
  vista.DoModal();
}
