#pragma once
// A new point from a known point, a horizontal distance and an azimuth in
// gons, shown and stored on request.
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

class CDlgPolaresRectangulares : public CDlgBase {
 public:
  static constexpr int kPlantilla = 415;
  static constexpr int kIdElegir = 1709, kIdFuente = 1710, kIdDistancia = 6013, kIdAcimut = 6015;
  static constexpr int kIdCalcular = 1269, kIdX = 1032, kIdY = 1033, kIdZ = 1034;
  static constexpr int kIdNumero = 6019, kIdCodigo = 6017, kIdGrabar = 1196;

  explicit CDlgPolaresRectangulares(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Elegir();
  void Calcular();
  void Grabar();

  double x_ = 0.0, y_ = 0.0, z_ = 0.0;
  bool conocido_ = false;
  bool calculado_ = false;  // a result not yet stored
  CBotonBitmap grabar_;
};
