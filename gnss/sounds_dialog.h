#pragma once
// The sounds of five events (better and worse fix, fatal error, point
// recorded, point staked out): a file of the sounds folder each, or "-" for
// none, with a button that plays the chosen one.
#include <string>
#include <vector>

#include "platform/ui/wnd.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

class CDlgSonidos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 392;
  static constexpr int kEventos = 5;
  static constexpr int kIdListas[kEventos] = {1645, 1646, 1647, 1648, 1649};
  static constexpr int kIdBotones[kEventos] = {1681, 1531, 1532, 1260, 1288};

  explicit CDlgSonidos(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  std::vector<std::string> nombres_;
  CComboBox listas_[kEventos];
  CBotonBitmap botones_[kEventos];
};
