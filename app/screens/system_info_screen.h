#pragma once
// The system information screen: battery and free storage of the job
// folder, as they were when it opened.
#include "shell/framework/dlg_base.h"

class CDlgInformacionSistema : public CDlgBase {
 public:
  static constexpr int kPlantilla = 180;
  static constexpr int kIdBarraPrincipal = 1100, kIdBarraReserva = 1101;
  static constexpr int kIdTextoPrincipal = 1097, kIdTextoReserva = 1098, kIdEspacio = 1099;
  static constexpr int kIdGrupoBaterias = 1817, kIdEtiquetaPrincipal = 1818, kIdEtiquetaReserva = 1820,
                       kIdEtiquetaEspacio = 1819;

  explicit CDlgInformacionSistema(CWnd* padre = nullptr);
  BOOL OnInitDialog() override;

 private:
  void MostrarBateria(int barra, int texto, int porcentaje);
};
