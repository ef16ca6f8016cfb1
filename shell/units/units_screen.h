#pragma once
// The units in which angles and slopes are shown and typed.
#include "shell/framework/dlg_base.h"

class CDlgUnidades : public CDlgBase {
 public:
  static constexpr int kPlantilla = 565;
  static constexpr int kIdGrupoAngulos = 1343, kIdSexagesimal = 1345, kIdCentesimal = 1347, kIdRadianes = 1346;
  static constexpr int kIdGrupoTaludes = 1847, kIdHorizontalVertical = 1824, kIdVerticalHorizontal = 1825,
                       kIdPorcentaje = 1826;

  explicit CDlgUnidades(CWnd* padre);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

 private:
  // Radio positions, which match the unit codes (0, 1, 2).
  int angulos_ = 1;
  int taludes_ = 0;
};
