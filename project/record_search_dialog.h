#pragma once
// The search list over one job data file: the surveyor picks a record from
// the list or finds it by the text typed (a station, or a point number).
#include <vector>
#include <string>

#include "shell/framework/dlg_base.h"

class CDlgBuscarElemento : public CDlgBase {
 public:
  static constexpr int kPlantilla = 148;
  static constexpr int kIdTexto = 1027, kIdLista = 1125, kIdEtiqueta = 1257, kIdBuscar = 1258;
  // The modal result when a record was picked.
  static constexpr int kElegido = -1000;

  explicit CDlgBuscarElemento(CWnd* padre);

  int tipo = 0;            // kDatosEje, kDatosRasante, kDatosPunto or kDatosPerfil
  char ruta[260] = {};
  int elegido = -1;        // the record picked

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Buscar();

  CListBox lista_;
};
