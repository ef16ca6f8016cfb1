#pragma once
// The small picker of the graphic views' scale factor: one of 1, 2, 5, 10
// and 20. The caller presets the factor, runs it and reads the factor back
// after OK.
#include "shell/framework/dlg_base.h"

class CDlgFactorEscala : public CDlgBase {
 public:
  static constexpr int kPlantilla = 552;
  static constexpr int kIdEtiqueta = 1663, kIdLista = 1272;

  explicit CDlgFactorEscala(CWnd* padre);

  // In: the factor shown at start; out: the factor chosen.
  int m_factor = 5;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The factor of list entry i (5 for anything outside the list).
int FactorDeEntrada(int i);
