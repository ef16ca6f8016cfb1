/*
 * Holds the choice and the checks for the end points of a line. ElegirPuntoLinea fills a point
 * from the coordinate entry, and LineaValida accepts or refuses a finished pair.
 */
#include "survey/stakeout/line_setup_point.h"

#include <cmath>

#include "gnss/coordinate_entry.h"
#include "platform/ui/wnd.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

bool PuntoLineaReplanteo::Fijado() const {
  return punto.x != kSinValorReplanteo && punto.y != kSinValorReplanteo && punto.z != kSinValorReplanteo;
}

void ElegirPuntoLinea(CWnd* dlg, int etiqueta, const char* titulo, PuntoLineaReplanteo& p, bool vaciarAlCancelar) {
  EntradaCoordenadas e;
  e.titulo = titulo;
  // Never the origin for a point not chosen: the dialog would offer it.
  e.x = e.y = e.z = kSinValorReplanteo;
  if (p.elegido) e.x = p.punto.x, e.y = p.punto.y, e.z = p.punto.z;
  if (PedirCoordenadas(e) == IDOK) {
    p.punto = CPunto3D(e.x, e.y, e.z);
    p.descripcion = e.fuente;
    p.elegido = true;
  } else if (vaciarAlCancelar) {
    // Just the text goes: the coordinates and elegido keep their values, so the point still counts
    // as chosen.
    p.descripcion.clear();
  }
  FijarTextoControl(dlg, etiqueta, p.descripcion.c_str());
}

bool LineaValida(const PuntoLineaReplanteo& p1, const PuntoLineaReplanteo& p2) {
  if (!p1.Fijado()) {
    MensajeAviso(ObtenerMensaje(1, 7, 190));
    return false;
  }
  if (!p2.Fijado()) {
    MensajeAviso(ObtenerMensaje(1, 7, 191));
    return false;
  }
  // Both points are known to be set by now; two unset ones would otherwise measure 0 and get the
  // wrong message. Height does not count, so two points one above the other are refused.
  if (std::hypot(p1.punto.x - p2.punto.x, p1.punto.y - p2.punto.y) < 0.0001) {
    MensajeError(ObtenerMensaje(1, 7, 192));
    return false;
  }
  return true;
}
