#pragma once
// The terminal's command screen: a typed command or a script file sent
// through the driver, the replies listed, the log saved as a text file.
#include <string>

#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"

class CDlgTerminalScript : public CDlgBase {
 public:
  static constexpr int kPlantilla = 410;
  static constexpr int kIdComando = 1055, kIdRegistro = 1705, kIdEnviar = 1702, kIdBorrar = 1704;
  static constexpr int kIdScript = 1703, kIdGrabar = 1196, kIdGrupo = 1865;

  explicit CDlgTerminalScript(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Enviar();
  void Script();
  void Grabar();
  // Sends one command and logs it with its replies and a closing empty line.
  void Intercambio(const char* orden);
  void AnadirRegistro(const std::string& texto);

  CComboBox comando_;
  CListBox registro_;
  int masAncho_ = 0;
};
