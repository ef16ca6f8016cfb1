/*
 * Collects two centres and two radii, computes the crossings of the circles and passes them to the
 * solutions screen. OnCommand fills centros_ through the shared point entry, and OnOK checks the
 * input from there on.
 */
#include "survey/intersection_circles_dialog.h"

#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/intersection_solutions_dialog.h"
#include "survey/intersections.h"

CDlgInterseccionCirculos::CDlgInterseccionCirculos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

BOOL CDlgInterseccionCirculos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 56));
  CDlgBase::OnInitDialog();
  // Message indices 59 and 60 appear twice because both circles use the same two captions.
  struct Texto {
    int id, indice;
  } textos[] = {{1509, 57}, {1511, 58}, {1504, 59}, {1513, 59}, {1510, 60}, {1512, 60}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(0, 1, t.indice));
  return TRUE;
}

BOOL CDlgInterseccionCirculos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    const int id = LOWORD(wParam);
    if (id == kIdCentro1 || id == kIdCentro2) {
      const int i = id == kIdCentro1 ? 0 : 1;
      ElegirPuntoInterseccion(this, i == 0 ? kIdNombre1 : kIdNombre2, ObtenerMensaje(0, 1, 56), centros_[i]);
      return TRUE;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgInterseccionCirculos::OnOK() {
  const CPunto3D &c1 = centros_[0].punto, &c2 = centros_[1].punto;
  // In plan: centres one above the other share every point or none, and
  // two centres not yet picked are both at 0, 0.
  if (c1.Distancia(c2) < kToqueInterseccion) return MensajeError(ObtenerMensaje(0, 3, 11));
  // With no centre picked the distance check above answers first; this one catches a single
  // missing centre when the other lies away from 0, 0.
  if (!centros_[0].elegido || !centros_[1].elegido) return MensajeError(ObtenerMensaje(0, 3, 12));
  double r1 = 0.0, r2 = 0.0;
  // An empty radius passes here as 0 without a warning and is refused by the next check.
  if (!LeerRadioInterseccion(this, kIdRadio1, r1) || !LeerRadioInterseccion(this, kIdRadio2, r2)) return;
  if (r1 <= 0.0 || r2 <= 0.0) return MensajeError(ObtenerMensaje(0, 3, 13));
  SolucionInterseccion s[2];
  if (InterseccionCirculos(c1, r1, c2, r2, s) != kInterseccionEncontrada) return MensajeError(ObtenerMensaje(0, 4, 104));
  // The inputs go along with the solutions, circle by circle. DoModal returns when the solutions
  // are closed, and only then does this screen end with OK.
  CDlgSolucionesInterseccion dlg(this);
  dlg.FijarTitulo(ObtenerMensaje(0, 1, 56));
  dlg.FijarSoluciones(CDlgSolucionesInterseccion::kCirculos, s);
  dlg.FijarCirculo1(c1, r1);
  dlg.FijarCirculo2(c2, r2);
  dlg.DoModal();
  CDlgBase::OnOK();
}
