#pragma once
// The warning of the main screen's minute check: battery below 20 % or less
// than 1024 KB free where the job lies. The surveyor may silence it until
// the program ends.
#include <string>

#include "shell/framework/dlg_base.h"

extern int gMostrarAvisoBateria;  // 1 at start; 0 once silenced

class CDlgAvisoBateria : public CDlgBase {
 public:
  static constexpr int kPlantilla = 407;
  static constexpr int kIdAtencion = 1231, kIdBateria = 1260, kIdAlmacen = 1261, kIdNoMostrar = 1248;

  explicit CDlgAvisoBateria(CWnd* padre = nullptr);
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  // Shows the warning unless it was silenced or is already showing.
  void Mostrar();

  std::string lineaBateria, lineaAlmacen;

 private:
  void LeerEleccion();
};

// Builds the two lines from the battery and the free storage of the job
// folder and shows the warning when either has something to say.
void ComprobarBateriaDisco();
