#pragma once
// The design elevation and grade of the job's grade line at a station.
#include "shell/framework/dlg_base.h"

class CDlgCotaRasante : public CDlgBase {
 public:
  static constexpr int kPlantilla = 198;
  static constexpr int kIdPK = 1211, kIdCalcular = 1212, kIdCota = 1213, kIdPendiente = 1214;

  explicit CDlgCotaRasante(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Calcular();

  char ruta_[256] = "";
  double primero_ = 0.0, ultimo_ = 0.0;
};
