#pragma once
// The line-intersection set-up: two lines of two points each. It runs the
// line-intersection stake-out, or in its calculation form shows where the
// lines cross so that the point can be stored.
#include "shell/framework/dlg_base.h"
#include "survey/stakeout/line_setup_point.h"

class CDlgInterseccionLineas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 309;
  static constexpr int kIdGrupo1 = 1852, kIdGrupo2 = 1855;
  static constexpr int kIdTexto1Punto1 = 1853, kIdTexto1Punto2 = 1854, kIdTexto2Punto1 = 1856, kIdTexto2Punto2 = 1857;
  static constexpr int kIdPunto1 = 1496, kIdPunto2 = 1257, kIdPunto3 = 1501, kIdPunto4 = 1258;
  static constexpr int kIdFuente1 = 1497, kIdFuente2 = 1498, kIdFuente3 = 1499, kIdFuente4 = 1500;
  static constexpr int kIdPedirCodigo = 1120, kIdCancelar = 1024;

  explicit CDlgInterseccionLineas(CWnd* padre);
  // 1: the calculation form; set before the dialog runs.
  void FijarOpcion(int opcion) { opcion_ = opcion; }

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  // Line 1's points, then line 2's.
  PuntoLineaReplanteo m_puntos[4];

 private:
  void Calcular();
  int opcion_ = 0;
};
