#pragma once
// Before a new local system is built: which model, and whether it is fitted
// on control points or typed as parameters.
#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

class CDlgNuevoSistemaLocal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 890;
  static constexpr int kIdEtiquetaDimension = 2330, kIdDimension = 1273, kIdModelo = 2327, kIdGrupoModo = 2326,
                       kIdPorPuntos = 2328, kIdPorParametros = 2329;

  explicit CDlgNuevoSistemaLocal(CWnd* padre = nullptr) : CDlgBase(kPlantilla, padre) {}

  // Read after OK: 0 by points, 1 by parameters; the model kind.
  int modo = 0;
  int tipo = 1;

  // The model kind of an entry (0 or 1) of a dimension (0 2D, 1 3D, 2 2D + 1D).
  static int TipoModelo(int dimension, int entrada);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void LlenarModelos();
  CComboBox dimension_;
  CListBox modelos_;
};
