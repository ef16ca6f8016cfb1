#pragma once
// The start-up picture: the whole screen for three seconds, with the
// program's version over it; it closes by itself.
#include "platform/ui/wnd.h"

inline constexpr const char* kVersionPrograma = "5.5.7r1";

class CDlgPresentacion : public CDialog {
 public:
  static constexpr int kPlantilla = 544;
  static constexpr UINT_PTR kTemporizador = 255;
  static constexpr UINT kDuracionMs = 3000;

  explicit CDlgPresentacion(CWnd* padre = nullptr);
  BOOL OnInitDialog() override;

 protected:
  void OnPaint() override;
  void OnTimer(UINT_PTR id) override;

 private:
  int centroX_ = 0, centroY_ = 0;
};
