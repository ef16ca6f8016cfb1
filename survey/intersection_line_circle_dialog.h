#pragma once
// The crossings of a segment between two picked points with a circle given
// by a picked centre and a typed radius; they are shown by the solutions
// screen, after which this one closes.
#include "shell/framework/dlg_base.h"
#include "survey/intersection_picks.h"

class CDlgInterseccionRectaCirculo : public CDlgBase {
 public:
  static constexpr int kPlantilla = 416;
  static constexpr int kIdPunto1 = 1496, kIdNombre1 = 1497, kIdPunto2 = 1257, kIdNombre2 = 1498;
  static constexpr int kIdCentro = 1718, kIdNombreCentro = 1499, kIdRadio = 1145;

  explicit CDlgInterseccionRectaCirculo(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Checks and computes; stays open on any failure.
  void OnOK() override;

 private:
  PuntoElegidoInterseccion puntos_[3];  // line point 1, line point 2, centre
};
