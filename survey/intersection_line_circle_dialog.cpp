/*
 * Collects two line points, a centre and a radius, computes where line and circle cross and opens
 * the solutions screen. Picks are kept in puntos_ by position, so the button table and OnOK must
 * agree on the order.
 */
#include "survey/intersection_line_circle_dialog.h"

#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/intersection_solutions_dialog.h"
#include "survey/intersections.h"

namespace {

// Pairs a pick button with the label that shows the point chosen through it.
struct Boton {
  int boton, etiqueta;
};
// The row number is also the index into puntos_: the centre button is row 2 and fills puntos_[2].
// Reordering the rows would swap points in the calculation.
constexpr Boton kBotones[3] = {{CDlgInterseccionRectaCirculo::kIdPunto1, CDlgInterseccionRectaCirculo::kIdNombre1},
                               {CDlgInterseccionRectaCirculo::kIdPunto2, CDlgInterseccionRectaCirculo::kIdNombre2},
                               {CDlgInterseccionRectaCirculo::kIdCentro, CDlgInterseccionRectaCirculo::kIdNombreCentro}};

}  // namespace

CDlgInterseccionRectaCirculo::CDlgInterseccionRectaCirculo(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

BOOL CDlgInterseccionRectaCirculo::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(3, 3, 20));
  CDlgBase::OnInitDialog();
  struct Texto {
    int id, indice;
  } textos[] = {{1835, 21}, {1838, 22}, {1836, 23}, {1837, 24}, {1510, 25}, {1504, 26}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(3, 3, t.indice));
  return TRUE;
}

BOOL CDlgInterseccionRectaCirculo::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    for (int i = 0; i < 3; ++i)
      if (LOWORD(wParam) == kBotones[i].boton) {
        ElegirPuntoInterseccion(this, kBotones[i].etiqueta, ObtenerMensaje(3, 3, 20), puntos_[i]);
        return TRUE;
      }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgInterseccionRectaCirculo::OnOK() {
  // The flags are tested, not the coordinates, because an unpicked point holds 0, 0, 0, which
  // could also be a real pick.
  for (const PuntoElegidoInterseccion& p : puntos_)
    if (!p.elegido) return MensajeError(ObtenerMensaje(0, 4, 26));
  double r = 0.0;
  if (!LeerRadioInterseccion(this, kIdRadio, r)) return;
  // Also catches the empty field, which LeerRadioInterseccion accepts as 0.
  if (r <= 0.0) return MensajeError(ObtenerMensaje(0, 4, 27));
  const CPunto3D &p1 = puntos_[0].punto, &p2 = puntos_[1].punto, &c = puntos_[2].punto;
  SolucionInterseccion s[2];
  // Anything but a found crossing keeps this screen open with its picks, so one input can be
  // changed and tried again.
  if (InterseccionRectaCirculo(p1, p2, c, r, s) != kInterseccionEncontrada)
    return MensajeError(ObtenerMensaje(0, 4, 28));
  CDlgSolucionesInterseccion dlg(this);
  dlg.FijarTitulo(ObtenerMensaje(3, 3, 20));
  dlg.FijarSoluciones(CDlgSolucionesInterseccion::kRectaCirculo, s);
  dlg.FijarRecta(p1, p2);
  dlg.FijarCirculo1(c, r);
  dlg.DoModal();
  CDlgBase::OnOK();
}
