#pragma once
// The laser rangefinder's settings: its driver and the serial line that
// reaches it, with a test measurement made with the values on screen.
#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"

class CDlgDistanciometro : public CDlgBase {
 public:
  static constexpr int kPlantilla = 464;
  static constexpr int kIdDriver = 1953, kIdMedir = 1527;

  explicit CDlgDistanciometro(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Medir();

  CComboBox drivers_;
};
