#pragma once
// A small box that reads the receiver's stored file names into its opener's
// list: IDOK when they were read, IDCANCEL after the error when not.
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/framework/dlg_base.h"

class CDlgEspera : public CDlgBase {
 public:
  static constexpr int kPlantilla = 411;
  static constexpr int kIdTexto = 1231;
  static constexpr UINT_PTR kTemporizadorLectura = 1234;
  static constexpr UINT kEsperaMs = 500;

  explicit CDlgEspera(CWnd* padre = nullptr);
  BOOL OnInitDialog() override;

  // Set by the opener: the list that receives the names.
  CVectorBloques<TextoNombre>* lista = nullptr;

 protected:
  void OnTimer(UINT_PTR id) override;
};
