/*
 * Declares two modal screens that work as a pair. The first holds the chosen paths and puts the
 * earlier localisation back when cancelled; it creates the second, which owns the worker that
 * converts the file and refuses to close while that runs.
 */
#pragma once
// Applying a saved local system to a whole points file: the choice of the
// origin, the destination and the ".ntr" file, and the run with its progress.
#include <atomic>
#include <string>

#include "geodesy/localsys/active_local_system.h"
#include "platform/core/sync.h"
#include "platform/ui/controls.h"
#include "shell/framework/dlg_base.h"

class CDlgAplicarSistemaLocal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 567;
  static constexpr int kIdGrupoOrigen = 1875, kIdOrigen = 2207, kIdElegirOrigen = 2205, kIdGrupoDestino = 1876,
                       kIdDestino = 2208, kIdElegirDestino = 2206, kIdGrupoSistema = 2204, kIdSistema = 1097,
                       kIdElegirSistema = 1258, kIdAplicar = 2209;

  explicit CDlgAplicarSistemaLocal(CWnd* padre = nullptr);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;

  const std::string& Origen() const { return origen_; }
  const std::string& Destino() const { return destino_; }

 private:
  void ElegirOrigen();
  void ElegirDestino();
  void ElegirSistema();
  void Aplicar();
  void Mostrar();

  // Each is empty until chosen, and choosing a new origin empties destino_ again.
  std::string origen_, destino_, sistema_;
  // What was active when the screen opened: the loaded file replaces it.
  LocalizacionActivaGuardada anterior_;
  // True from OnInitDialog until OnCancel restores anterior_, so an unfilled copy is not restored.
  bool guardada_ = false;
};

class CDlgProgresoSistemaLocal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 889;
  static constexpr int kIdBarra = 2321, kIdPorcentaje = 2322, kIdLeidos = 2323, kIdEscritos = 2324,
                       kIdCancelar = 1256;

  CDlgProgresoSistemaLocal(const char* origen, const char* destino, CWnd* padre = nullptr);
  ~CDlgProgresoSistemaLocal() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;
  void OnCancel() override;

  bool Ocupado() const { return ocupado_; }

 protected:
  void OnDestroy() override;

 private:
  std::string origen_, destino_;
  // Written by the window's thread and read by the worker, hence atomic.
  std::atomic<bool> cancelar_{false};
  std::atomic<bool> ocupado_{false};
  CProgressCtrl barra_;
  // Declared last so that it is destroyed first, before the strings and flags its thread reads.
  plat::Worker trabajador_;
};
