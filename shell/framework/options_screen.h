#pragma once
// The program options: language, hot key and the on-screen keyboard.
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgOpciones : public CDlgBase {
 public:
  static constexpr int kPlantilla = 895;
  static constexpr int kIdIdioma = 2407, kIdEtiquetaIdioma = 2406, kIdBotonTecla = 2404, kIdTextoTecla = 2405,
                       kIdTeclado = 2403;

  explicit CDlgOpciones(CWnd* padre);

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void TextoTecla();
  void CapturarTecla();

  int teclado_ = 0;
  CComboBox idiomas_;
  std::string textoTecla_;
  char idiomaInicial_[4] = "";
};
