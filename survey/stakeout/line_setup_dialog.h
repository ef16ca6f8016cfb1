#pragma once
// The line stake-out set-up: a reference line by two points, its length
// and azimuth shown; OK runs the line stake-out and comes back here.
#include "shell/framework/dlg_base.h"
#include "survey/stakeout/line_setup_point.h"

class CDlgLinea : public CDlgBase {
 public:
  static constexpr int kPlantilla = 484;
  static constexpr int kIdGrupo = 1835, kIdTextoPunto1 = 1836, kIdTextoPunto2 = 1837;
  static constexpr int kIdPunto1 = 1496, kIdFuente1 = 1497, kIdPunto2 = 1257, kIdFuente2 = 1498;
  static constexpr int kIdDistancia = 1630, kIdAcimut = 1503;
  static constexpr int kIdPedirCodigo = 1120, kIdCancelar = 1024;

  explicit CDlgLinea(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // Checks the line and runs the stake-out; the set-up stays open.
  void OnOK() override;

  PuntoLineaReplanteo m_punto1, m_punto2;

 private:
  void MostrarLinea();
};
