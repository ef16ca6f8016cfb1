#pragma once
// The point selection screen: marks points by number range and feature
// code in the attribute text ("1" chosen, "0" not).
#include "project/code_library.h"
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"

class CDlgSeleccionarPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 435;
  static constexpr int kIdDesde = 1466, kIdHasta = 1467, kIdTituloDesde = 1572, kIdTituloHasta = 1573;
  static constexpr int kIdGrupoRango = 1571, kIdCodigo = 1370, kIdTituloCodigo = 1385, kIdGrupoCodigo = 1574;
  static constexpr int kIdRango = 1465, kIdPorCodigo = 1462, kIdLimpiar = 1239, kIdTodos = 1240, kIdEstado = 1054;

  explicit CDlgSeleccionarPuntos(CWnd* padre);

  // The points to mark; left empty, the job's points file is read into it.
  CVectorBloques<RegistroPunto> puntos{128};

  BOOL OnInitDialog() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  int Marcados() const;

 private:
  void MarcarTodos(const char* marca);
  void MarcarRango();
  void MarcarCodigo();
  void MostrarEstado();

  ListaCodigos codigos_{128};
};
