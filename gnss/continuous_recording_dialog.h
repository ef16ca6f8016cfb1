#pragma once
// The triggers of a continuous survey: after a travelled distance, a time
// or a height difference. They are stored in the settings and handed to the
// continuous survey screen, which the program installs at start-up.
#include "shell/framework/dlg_base.h"

struct LevantamientoContinuo {
  double distancia = 0.0, tiempo = 0.0, desnivel = 0.0;
  int conDistancia = 0, conTiempo = 0, conDesnivel = 0;
  int anadirTipoPosicion = 0;  // the position type goes into the code
};

// Prepares and runs the continuous survey screen; returns when it closes.
using FnLevantamientoContinuo = void (*)(CWnd* padre, const LevantamientoContinuo& valores);
void FijarLevantamientoContinuo(FnLevantamientoContinuo pantalla);

class CDlgGrabacionContinua : public CDlgBase {
 public:
  static constexpr int kPlantilla = 375;
  static constexpr int kIdDistancia = 6135, kIdTiempo = 6137, kIdDesnivel = 6139;
  static constexpr int kIdConDistancia = 1617, kIdConTiempo = 1618, kIdConDesnivel = 1619;
  static constexpr int kIdTipoPosicion = 1572;

  explicit CDlgGrabacionContinua(CWnd* padre);
  BOOL OnInitDialog() override;
  // Stores the triggers and runs the survey; the screen stays until Cancel.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Habilitar();
};

// The menu's continuous survey: the rover set-up first, then the triggers.
void AbrirGrabacionContinua(CWnd* padre);
