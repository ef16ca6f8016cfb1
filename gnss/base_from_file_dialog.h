#pragma once
// Picking the base among the points of the job's points file.
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgBaseDesdeFichero : public CDlgBase {
 public:
  static constexpr int kPlantilla = 399;
  static constexpr int kIdLista = 1102, kIdBuscarTexto = 1258, kIdBuscar = 1647;

  explicit CDlgBaseDesdeFichero(CWnd* padre);

  char rutaEstilo[260] = {};

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Configurar(int i);
  void Buscar();

  CVectorBloques<RegistroPunto> puntos_{128};
  CListBox lista_;
};
