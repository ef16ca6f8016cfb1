#pragma once
// How feature codes are offered while points are measured: the suffix, the
// automatic adding and the order of the offered codes.
#include "shell/framework/dlg_base.h"

class CDlgTomaDatos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 385;
  static constexpr int kIdSufijo = 1202, kIdAdicionar = 1613, kIdRepeticiones = 1623;
  static constexpr int kIdAlfabetico = 2216, kIdRecientes = 2217;

  explicit CDlgTomaDatos(CWnd* padre);
  BOOL OnInitDialog() override;
  void OnOK() override;
};
