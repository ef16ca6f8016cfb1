#pragma once
// The work mode of one stake-out kind: the numeric information shown and
// the graphic used near and far, with the reference point that the
// direction to a reference needs.
#include "gnss/working_values.h"
#include "platform/ui/wnd.h"
#include "shell/settings_record.h"
#include "shell/framework/dlg_base.h"

// The display codes a stake-out kind offers and the settings that hold its
// three codes (null for a kind without keys).
struct ModosTipoReplanteo {
  int mascara;
  int* numerico;
  int* cercano;
  int* lejano;
};
ModosTipoReplanteo ModosDeTipo(RegistroConfiguracion& c, int tipo);

class CDlgModoTrabajo : public CDlgBase {
 public:
  static constexpr int kPlantilla = 455;
  static constexpr int kIdNumerico = 1950, kIdCercano = 1274, kIdLejano = 1275;
  static constexpr int kIdPunto = 1257, kIdNombrePunto = 1287;

  explicit CDlgModoTrabajo(CWnd* padre);
  int tipo = -1;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  int Codigo(const CComboBox& lista) const;
  void CambioNumerico();
  void ElegirPunto();

  int mascara_ = 0;
  PuntoReferenciaReplanteo referencia_{"", -99999999.0, -99999999.0, -99999999.0};
  CComboBox numerico_, cercano_, lejano_;
};
