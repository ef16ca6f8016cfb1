#pragma once
// Takes the next key the user presses as the hot key and saves it at once.
#include "shell/framework/dlg_base.h"

class CDlgTeclaRapida : public CDlgBase {
 public:
  static constexpr int kPlantilla = 389;
  static constexpr int kIdTexto = 1231;

  explicit CDlgTeclaRapida(CWnd* padre);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
};
