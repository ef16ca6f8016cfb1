#pragma once
// The crossings of two circles, each given by a picked centre and a typed
// radius; they are shown by the solutions screen, after which this one
// closes.
#include "shell/framework/dlg_base.h"
#include "survey/intersection_picks.h"

class CDlgInterseccionCirculos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 421;
  static constexpr int kIdCentro1 = 1720, kIdNombre1 = 1497, kIdRadio1 = 1717;
  static constexpr int kIdCentro2 = 1719, kIdNombre2 = 1498, kIdRadio2 = 1125;

  explicit CDlgInterseccionCirculos(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Checks and computes; stays open on any failure.
  void OnOK() override;

 private:
  PuntoElegidoInterseccion centros_[2];
};
