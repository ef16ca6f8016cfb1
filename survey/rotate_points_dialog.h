#pragma once
// Turns the points marked by the point selection about a centre by an angle
// in the display unit, and rewrites the job's points file.
#include <vector>

#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgGirarPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 434;
  static constexpr int kIdGrupoCentro = 1458, kIdCentroX = 1451, kIdCentroY = 1452;
  static constexpr int kIdElegir = 1262, kIdAngulo = 1443, kIdTituloAngulo = 1444;

  explicit CDlgGirarPuntos(CWnd* padre);
  // 1 when at least one of the points carries the selection mark.
  int FijarPuntos(const CVectorBloques<RegistroPunto>& puntos);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Elegir();

  std::vector<int> marcados_;
  double z_ = 0.0;
  char ruta_[300] = "";
};
