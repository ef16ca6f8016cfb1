#pragma once
// The warning that the base now received is not where the base was set up,
// and the check the main screen runs for it. The expected base is the one
// the rover set-up recorded (gPosicionBaseRecibida).
#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

// Held for the run: the warning is open; the surveyor asked not to see it
// again (until the next base is set up).
extern bool gAvisoBaseDistintaAbierto;
extern bool gNoMostrarBaseDistinta;

// Difference of two signed NMEA ddmm.mmmm values in minutes of arc.
double DiferenciaMinutosNMEA(double a, double b);

class CDlgBaseDistinta : public CDlgBase {
 public:
  static constexpr int kPlantilla = 452;
  static constexpr int kIdAtencion = 1232, kIdTexto = 1231, kIdGrupoEsperada = 1997, kIdGrupoRecibida = 1998,
                       kIdEsperadaX = 1934, kIdEsperadaY = 1935, kIdEsperadaZ = 1936, kIdRecibidaX = 1937,
                       kIdRecibidaY = 1938, kIdRecibidaZ = 1939, kIdNoMostrar = 1248;

  explicit CDlgBaseDistinta(CWnd* padre = nullptr) : CDlgBase(kPlantilla, padre) {}

  // 1 when the warning is to be shown, its values filled; else 0.
  int Comprobar();
  INT_PTR DoModal() override;

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

  double esperada[3] = {}, recibida[3] = {};

 private:
  void Cerrar();
};

// The main screen's check: runs the warning when the check finds a
// difference.
void ComprobarBaseDistinta(CWnd* padre);
