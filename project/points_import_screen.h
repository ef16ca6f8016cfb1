#pragma once
// The points-file import screen: a worker reads the file into the caller's
// vector while the screen shows the percentage read, and the screen closes
// itself with OK when the whole file has been read. Closed before that, it
// stops the worker and gives the vector back as it was (IDCANCEL).
#include <atomic>
#include <string>

#include "platform/core/sync.h"
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgImportarPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 468;
  static constexpr int kIdTexto = 1537;
  static constexpr int kIdBarra = 1497;

  // The vector stays the caller's; it is written only while the screen runs.
  CDlgImportarPuntos(const char* ruta, CVectorBloques<RegistroPunto>* puntos, CWnd* padre = nullptr);
  ~CDlgImportarPuntos() override;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  bool Importando() const { return importando_; }

 protected:
  void OnDestroy() override;

 private:
  void Detener();

  std::string ruta_;
  CVectorBloques<RegistroPunto>* puntos_;
  int numeroInicial_ = 0;
  std::atomic<bool> importando_{false};
  bool leido_ = false;
  bool detenido_ = false;
  CProgressCtrl barra_;
  plat::Worker trabajador_;
};
