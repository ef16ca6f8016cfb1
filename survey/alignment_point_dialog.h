#pragma once
// The point of the job's alignment at a station and offset, with the grade
// line's elevation and grade when asked for, stored as a new point on
// request.
#include <vector>

#include "project/data_records.h"
#include "road/elemento_rasante.h"
#include "shell/block_vector.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"
#include "shell/geometry/registro_eje.h"

class CDlgPuntosSobreEje : public CDlgBase {
 public:
  static constexpr int kPlantilla = 165;
  static constexpr int kIdPK = 6001, kIdDesplazamiento = 6003, kIdCalcular = 1003, kIdGrabar = 1012;
  static constexpr int kIdX = 1006, kIdY = 1007, kIdCota = 1008, kIdAcimut = 1009, kIdRadio = 1010;
  static constexpr int kIdPendiente = 1011, kIdEtiquetaCota = 1208, kIdEtiquetaPendiente = 1209;
  static constexpr double kSinValor = -99999999.0;

  // soloEje: the alignment alone (the point-on-alignment command); else
  // with the grade line and superelevation too.
  CDlgPuntosSobreEje(CWnd* padre, int soloEje);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  void Calcular();
  void Grabar();
  void Limpiar();

  int soloEje_ = 0;
  std::vector<RegistroEje> eje_;
  double primero_ = 0.0, ultimo_ = 0.0;
  std::vector<ElementoRasante> rasante_;
  CVectorBloques<RegistroPeralte> peraltes_;
  bool conPeraltes_ = false;
  double x_ = kSinValor, y_ = kSinValor, z_ = kSinValor;
  CBotonBitmap grabar_;
};
