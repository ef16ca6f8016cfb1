#pragma once
// The job start screen: open the last job, choose one or create one. It
// ends with kFinProyectoElegido once one of them made a job current.
#include "shell/framework/dlg_base.h"

class CDlgProyectoInicio : public CDlgBase {
 public:
  static constexpr int kPlantilla = 352;
  static constexpr int kFinProyectoElegido = -1000;
  static constexpr int kUltimo = 1558, kSeleccionar = 1559, kNuevo = 1557;
  static constexpr int kEtiquetaNombre = 1798, kNombre = 1338, kEtiquetaCarpeta = 1799, kCarpeta = 1339;

  explicit CDlgProyectoInicio(CWnd* padre = nullptr);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Terminar(int resultado);
};
