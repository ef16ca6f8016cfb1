#pragma once
// The receiver status screen: position, satellites and radio link on three
// tabs. While it is open the position page passes the position on to a
// peripheral when a marker file asks for it.
#include "gnss/status_pages.h"
#include "platform/ui/tab_ctrl.h"
#include "shell/framework/dlg_base.h"

class CDlgEstadoGPS : public CDlgBase {
 public:
  static constexpr int kPlantilla = 338;
  static constexpr int kIdPestanas = 1522;

  explicit CDlgEstadoGPS(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnCancel() override;
  void OnOK() override;
  // The page of a tab (0 position, 1 satellites, 2 radio link).
  CDialog* Pagina(int i);
  // The satellite enable dialog, from the title button's menu.
  void MenuSatelites();

 private:
  void Cerrar(int resultado);

  CTabCtrl pestanas_;
  CPaginaPosicionGPS posicion_{this};
  CPaginaSatelitesGPS satelites_{this};
  CPaginaEnlaceRadio radio_{this};
  int actual_ = 0;
};

// Opens the screen over the given one with its refresh suspended: from the
// bars and the main menu's receiver-status command.
void MostrarEstadoGPS(CDlgBase* padre);
