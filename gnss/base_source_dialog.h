#pragma once
// Where a base's position comes from: the base finds its own, a point of
// the job's points file or a typed position.
#include "shell/framework/dlg_base.h"

class CDlgPosicionBase : public CDlgBase {
 public:
  static constexpr int kPlantilla = 396;
  static constexpr int kIdDesconocida = 1249, kIdFichero = 1250, kIdManual = 1252;

  explicit CDlgPosicionBase(CWnd* padre);

  // The base style's path, set by the caller.
  char rutaEstilo[260] = {};

  BOOL OnInitDialog() override;
  void OnOK() override;
  int Eleccion() const { return eleccion_; }

 private:
  int eleccion_ = -1;
};

// The base set-up as the bars and the menus open it.
void AbrirPosicionBase(CWnd* padre);
