#pragma once
// A typed WGS84 latitude, longitude and ellipsoidal height turned into job
// coordinates and stored as a point of the job; or the receiver's own
// position, recorded as a base observation.
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

class CDlgBaseLatitudLongitud : public CDlgBase {
 public:
  static constexpr int kPlantilla = 364;
  static constexpr int kIdGPS = 1579, kIdCalcular = 1258, kIdGrabar = 1257, kIdAntena = 1147;
  static constexpr int kIdNombre = 1283, kIdCodigo = 1120, kIdAltura = 1286, kIdEscala = 1027;
  static constexpr int kIdX = 1077, kIdY = 1078, kIdZ = 1079;

  explicit CDlgBaseLatitudLongitud(CWnd* padre);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Only the title bar's Cancel closes it.
  void OnOK() override {}

  bool HayCalculo() const { return calculado_; }

 private:
  void Calcular();
  void PosicionReceptor();
  void Grabar();
  void MostrarResultados();

  double x_ = 0.0, y_ = 0.0, z_ = 0.0;
  bool calculado_ = false;
  char ficheroPuntos_[256] = {};
  CBotonBitmap gps_, antena_;
};
