#pragma once
// The stake-out options: the three tolerances, the distance below which the
// stake-out screens change to near mode, asking for a code and voice
// guidance; for a stake-out kind also its work mode.
#include "shell/framework/dlg_base.h"

class CDlgOpcionesReplanteo : public CDlgBase {
 public:
  static constexpr int kPlantilla = 150;
  static constexpr int kIdLongitudinal = 6053, kIdTransversal = 6055, kIdVertical = 6057, kIdDistancia = 6059;
  static constexpr int kIdPedirCodigo = 1241, kIdGrabarAuto = 1242, kIdVoz = 1243, kIdModo = 2682;

  explicit CDlgOpcionesReplanteo(CWnd* padre);
  int tipo = -1;  // the stake-out kind of the screen that opens it; -1 none

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
};
