#pragma once
// The records of a receiver observation file moved to a corrected base: the
// surveyor marks the base's record, the first and the last record to move,
// types the base's true position, and the moved records are written as a
// WGS 84 points file. Listing and moving run on workers.
#include <atomic>
#include <string>
#include <vector>

#include "platform/core/sync.h"
#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

class CDlgTrasladarCoordenadas : public CDlgBase {
 public:
  static constexpr int kPlantilla = 881;
  static constexpr int kIdLista = 2238, kIdRolBase = 1185, kIdRolPrimero = 1186, kIdRolUltimo = 1187,
                       kIdGrupo = 2237, kIdEtiquetaLatitud = 2240, kIdEtiquetaLongitud = 2239,
                       kIdEtiquetaAltura = 2241, kIdLatGrados = 2171, kIdLatMinutos = 2172, kIdLatSegundos = 2173,
                       kIdNorte = 1181, kIdSur = 1182, kIdLonGrados = 2174, kIdLonMinutos = 2175,
                       kIdLonSegundos = 2176, kIdEste = 1183, kIdOeste = 1184, kIdAltura = 1146, kIdBarra = 2318,
                       kIdPorcentaje = 2317, kIdCancelar = 2316, kIdTrasladar = 1306;

  explicit CDlgTrasladarCoordenadas(const char* ficheroObservaciones, CWnd* padre = nullptr);
  ~CDlgTrasladarCoordenadas() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;

  bool Ocupado() const { return ocupado_; }
  bool Trabajando() const { return trabajador_.Running(); }
  int Marca(int rol) const { return marcas_[rol]; }

 protected:
  void OnDestroy() override;

 private:
  void Listar();
  void Elegir();
  void Trasladar();
  void InicioTrabajo();
  void FinTrabajo();

  std::string fichero_, destino_;
  int marcas_[3] = {-1, -1, -1};
  std::vector<std::string> entradas_;
  std::atomic<bool> cancelar_{true};
  std::atomic<bool> ocupado_{false};
  int escritos_ = 0;
  CListBox lista_;
  CProgressCtrl barra_;
  plat::Worker trabajador_;
};
