#pragma once
// Shifts the points marked by the point selection so that an origin lands
// on a destination (absolute) or by typed increments (relative), and
// rewrites the job's points file.
#include <vector>

#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgTrasladarPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 433;
  static constexpr int kIdGrupoModo = 1489, kIdAbsoluto = 1145, kIdRelativo = 1718;
  static constexpr int kIdGrupoOrigen = 1458, kIdOrigenX = 1451, kIdOrigenY = 1452, kIdOrigenZ = 1453;
  static constexpr int kIdElegir = 1262, kIdGrupoDestino = 1575;
  static constexpr int kIdDestinoX = 1454, kIdDestinoY = 1455, kIdDestinoZ = 1456;

  explicit CDlgTrasladarPuntos(CWnd* padre);
  // 1 when at least one of the points carries the selection mark.
  int FijarPuntos(const CVectorBloques<RegistroPunto>& puntos);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Elegir();
  void Rotular();

  std::vector<int> marcados_;
  int modo_ = 0;  // 0 absolute, 1 relative
  char ruta_[300] = "";
};
