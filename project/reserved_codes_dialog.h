#pragma once
// The three reserved line codes that mark the points taken along an
// alignment, along a longitudinal profile and across a cross section,
// each chosen from the code library table.
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgCodigosToma : public CDlgBase {
 public:
  static constexpr int kPlantilla = 878;
  static constexpr int kIdEje = 1506, kIdLongitudinal = 1508, kIdTransversal = 1507;
  static constexpr int kIdElegirEje = 1256, kIdElegirLongitudinal = 1258, kIdElegirTransversal = 1257;
  static constexpr int kIdEtiquetaEje = 2225, kIdEtiquetaTransversal = 2226, kIdEtiquetaLongitudinal = 2227;
  // The longest code a setting holds.
  static constexpr std::size_t kLongitudMaxima = 31;

  explicit CDlgCodigosToma(CWnd* padre);

  std::string eje, longitudinal, transversal;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Elegir(std::string& campo);

  char rutaBiblioteca_[256] = {};
};
