#pragma once
// The echo-sounder settings: enabled, driver, port and line, transducer
// height; on prepared handhelds also the frequency and the tool that
// corrects the heights of an external point file with a sounder log.
#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"

class CDlgSonda : public CDlgBase {
 public:
  static constexpr int kPlantilla = 451;
  static constexpr int kIdActiva = 1932, kIdDriver = 1320, kIdAltura = 1933, kIdFrecuencia = 1321;

  explicit CDlgSonda(CWnd* padre);
  BOOL OnInitDialog() override;
  void OnOK() override;

  // The marker file of prepared handhelds is there.
  static bool Preparada();

 private:
  static void MostrarMenu(void* dialogo, int);
  static void Procesar(void* dialogo, int);

  bool preparada_;
  CComboBox drivers_, frecuencia_;
};

// Fills the driver list with the installed echo-sounder drivers: 1, or 0
// after (1,8,39) when there is none.
int ListarDriversSonda(CComboBox& lista, const char* actual);

// Asks for the external, the sounder and the destination file and corrects
// the heights; says how many points were corrected or what failed.
void ProcesarDatosSonda();
