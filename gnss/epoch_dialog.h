#pragma once
// Averaging a measured point: a small window counts the epochs the worker
// takes and closes itself once the worker has ended, after the optional
// list of epochs.
#include "gnss/epoch_averaging.h"
#include "shell/framework/dlg_base.h"

class CDlgEpocas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 473;
  static constexpr int kIdContador = 1634;
  static constexpr UINT_PTR kIdTemporizadorCierre = 6350;

  explicit CDlgEpocas(CWnd* padre);
  ~CDlgEpocas() override;

  // Set before DoModal: show the epochs at the end (no tolerance test then);
  // 0 takes the positions without the local system.
  int lista = 0;
  int inversaLocal = 1;
  // 0 takes them without the job's offsets.
  int desplazamientos = 1;

  // 1 when an average was taken and accepted.
  int Estado() const { return toma_.Estado(); }
  void ObtenerResultado(PosicionGPS& posicion, double* sx, double* sy, double* sz) const {
    toma_.ObtenerResultado(posicion, sx, sy, sz);
  }

  BOOL OnInitDialog() override;
  // Asks the worker to stop; the timer closes the window once it has.
  void OnCancel() override;
  // Enter does not close it: only the timer does.
  void OnOK() override {}

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT tipo) override;

 private:
  static constexpr UINT kMensajeContador = WM_APP + 0x473;

  HFONT fuente_ = nullptr;
  CTomaEpocas toma_;  // after the font: the worker is stopped first
};
