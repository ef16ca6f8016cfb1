#pragma once
// The reference base the receiver reports, refreshed once a second: in the
// job's coordinates or as latitude, longitude and height, with its name and
// its plan distance from the rover.
#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

class CDlgCoordenadasBase : public CDlgBase {
 public:
  static constexpr int kPlantilla = 354;
  static constexpr int kIdForma = 1273, kIdEtiquetaNombre = 1477, kIdNombre = 1149, kIdEtiqueta1 = 1467,
                       kIdValor1 = 1471, kIdEtiquetaDistancia = 1475, kIdDistancia = 1476, kIdOculto1 = 1238,
                       kIdOculto2 = 1798, kIdOculto3 = 1338, kIdGrabar = 1196;
  static constexpr UINT_PTR kTemporizador = 4321;
  static constexpr UINT kIntervaloMs = 1000;

  explicit CDlgCoordenadasBase(CWnd* padre = nullptr) : CDlgBase(kPlantilla, padre) {}

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnOK() override;
  void OnCancel() override;

  void Refrescar();

 private:
  void Etiquetas(bool geografica);
  CComboBox forma_;
};

// "%d° %d' %0.4lf'' %s" of a signed NMEA value: N or E above 0, else S or W.
void TextoSexagesimalBase(char* texto, std::size_t tamano, double nmea, bool latitud);
