#pragma once
// A typed X, Y, Z: OK hands the three numbers to the opener, "Grabar" stores
// them as a new point of the job and leaves the dialog open for the next.
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

class CDlgEntradaCoordenadas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 430;
  static constexpr int kIdX = 6165, kIdY = 6167, kIdZ = 6169;
  static constexpr int kIdEtiquetaX = 6164, kIdEtiquetaY = 6166, kIdEtiquetaZ = 6168;
  static constexpr int kIdGrabar = 1038, kIdCancelar = 1024;

  explicit CDlgEntradaCoordenadas(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  // Read by the opener after IDOK.
  double x = 0.0, y = 0.0, z = 0.0;

 private:
  // The three fields as numbers; the first failing field gets the focus.
  bool LeerCampos(double& cx, double& cy, double& cz);
  void Grabar();

  CBotonBitmap grabar_;
};
