#pragma once
// The two optional slopes of a slope stake-out, cut and fill: kept as x/y
// ratios, shown and typed in the slope unit of the settings. The opener sets
// both slopes, runs the dialog and reads them back after OK.
#include "shell/framework/dlg_base.h"

class CDlgTaludesOpcionales : public CDlgBase {
 public:
  static constexpr int kPlantilla = 477;
  static constexpr int kIdDesmonte = 1550, kIdTerraplen = 1552;
  static constexpr int kIdEtiquetaDesmonte = 2103, kIdEtiquetaTerraplen = 2105;
  static constexpr int kIdGrupoDesmonte = 1848, kIdGrupoTerraplen = 1897;

  explicit CDlgTaludesOpcionales(CWnd* padre);
  BOOL OnInitDialog() override;
  void OnOK() override;

  double taludTerraplen = 1.0;  // x/y
  double taludDesmonte = 1.0;   // x/y
};
