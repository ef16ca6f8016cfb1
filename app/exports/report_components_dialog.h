#pragma once
// The choice of the observation report's columns: a list of the fourteen
// components with multiple selection. OK closes only with at least one
// chosen; the chosen entries are kept in list order.
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgComponentesInforme : public CDlgBase {
 public:
  static constexpr int kPlantilla = 882;
  static constexpr int kIdLista = 1102;

  explicit CDlgComponentesInforme(CWnd* padre = nullptr);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  CVectorBloques<int> Componentes{128};

 private:
  void Colocar();
};
