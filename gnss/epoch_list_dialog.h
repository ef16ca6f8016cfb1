#pragma once
// The epochs of an averaged point, one row each: a double-click drops or
// restores an epoch and the residuals and deviations are worked out again.
#include "gnss/epoch_averaging.h"
#include "shell/framework/dlg_base.h"

class CDlgListaEpocas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 883;
  static constexpr int kIdLista = 1395;
  static constexpr int kIdResumen = 1537;

  // The vector stays the caller's; its included flags are changed here.
  CDlgListaEpocas(CWnd* padre, CVectorBloques<EpocaGPS>* epocas);

  BOOL OnInitDialog() override;
  // Ends with OK only while some epoch is included.
  void OnOK() override;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

 private:
  void Promediar();
  void EscribirResiduos(int fila);
  void EscribirResumen();

  CListCtrl lista_;
  CVectorBloques<EpocaGPS>* epocas_;
  int rellenando_ = 1;
  double sx_ = kGPSSinValor, sy_ = kGPSSinValor, sz_ = kGPSSinValor, desviacion_ = kGPSSinValor;
};
