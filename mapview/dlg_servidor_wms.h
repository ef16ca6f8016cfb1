#pragma once
// One WMS server of the list: the caller fills the name and URL before it
// runs and reads them back after OK.
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgServidorWms : public CDlgBase {
 public:
  static constexpr int kPlantilla = 897;
  static constexpr int kIdEtiquetaNombre = 2411;
  static constexpr int kIdNombre = 2412;
  static constexpr int kIdEtiquetaUrl = 2413;
  static constexpr int kIdUrl = 2414;
  static constexpr std::size_t kLongitudMaxima = 255;

  explicit CDlgServidorWms(CWnd* padre);

  std::string m_nombre;
  std::string m_url;

  BOOL OnInitDialog() override;
  void OnOK() override;
};
