#pragma once
// The intersection point of two lines, computed by the line-intersection
// set-up, shown and stored on request as a new point of the job.
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "shell/geometry/punto3d.h"

class CDlgPuntoInterseccion : public CDlgBase {
 public:
  static constexpr int kPlantilla = 414;
  static constexpr int kIdX = 1032, kIdY = 1033, kIdZ = 1034;
  static constexpr int kIdNumero = 1355, kIdCodigo = 1120, kIdGrabar = 1196;

  explicit CDlgPuntoInterseccion(CWnd* padre);
  // Before the screen runs.
  void FijarPunto(double x, double y, double z) { punto_ = CPunto3D(x, y, z); }
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  CPunto3D punto_;
  CBotonBitmap grabar_;
};
