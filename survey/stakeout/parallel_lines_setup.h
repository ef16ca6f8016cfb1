#pragma once
// The lines-and-parallels set-up: the reference line by two points, the
// start station, the interval along the lines, the spacing between them,
// the direction on a line change and the staggering. OK runs the screen
// and comes back here.
#include "platform/ui/wnd.h"
#include "shell/framework/dlg_base.h"
#include "survey/stakeout/line_setup_point.h"

// The values last accepted, kept for the run.
struct ValoresLineasParalelas {
  double pkInicial = 0.0, intervalo = 0.0, espaciado = 0.0;
  int sentido = 0, tresbolillo = 0;
};
extern ValoresLineasParalelas gValoresLineasParalelas;

class CDlgLineasParalelas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 482;
  static constexpr int kIdGrupo = 1835, kIdTextoPunto1 = 1836, kIdTextoPunto2 = 1837;
  static constexpr int kIdPunto1 = 1496, kIdFuente1 = 1497, kIdPunto2 = 1257, kIdFuente2 = 1498;
  static constexpr int kIdTextoPKInicial = 6170, kIdPKInicial = 6171, kIdTextoIntervalo = 6172, kIdIntervalo = 6173;
  static constexpr int kIdTextoEspaciado = 6174, kIdEspaciado = 6175;
  static constexpr int kIdTextoSentido = 1566, kIdSentido = 1564, kIdTextoTresbolillo = 1567, kIdTresbolillo = 1565;
  static constexpr int kIdPedirCodigo = 1120, kIdCancelar = 1024;

  explicit CDlgLineasParalelas(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  PuntoLineaReplanteo m_punto1, m_punto2;

 private:
  CComboBox sentido_, tresbolillo_;
};
