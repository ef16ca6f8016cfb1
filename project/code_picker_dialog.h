#pragma once
// The code picker: a small window with one code-entry control in which the
// surveyor picks or types a code.
#include <memory>
#include <string>

#include "project/code_entry.h"
#include "shell/framework/dlg_base.h"

class CDlgCodigos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 474;
  static constexpr int kIdInicio = 1540, kIdFin = 1257, kIdCierre = 1258, kIdCombo = 1382, kIdCancelar = 1024;
  static constexpr int kIdEtiqueta = 1642;

  explicit CDlgCodigos(CWnd* padre);
  ~CDlgCodigos() override;

  std::string codigo;        // the codes on opening, the chosen code on OK
  std::string segundoTexto;  // the opener's, not used here
  int numero = 0;
  double resultados[4] = {-99999999.0, -99999999.0, -99999999.0, -99999999.0};
  int ultimo = 0;
  bool conBoton = true;
  bool conSufijos = true;
  int modo = CComboSufCodigos::kModoTodos;
  int tipo = -1;  // on OK: the control's kind
  CVectorBloques<int> tipos{128};

  void ObtenerResultado(int& n, double r[4], int& u) const;
  CComboSufCodigos* Control() { return control_.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Sufijo(int id);
  std::unique_ptr<CComboSufCodigos> control_;
};
