#pragma once
// One control-point pair of a local system: the last pair of the list it is
// given (callers append the pair to edit and take it back afterwards).
#include "geodesy/localsys/control_point.h"
#include "shell/framework/dlg_base.h"

class CDlgParPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 894;
  static constexpr int kIdGrupoNombre = 6032, kIdNombre = 6033, kIdGrupoOrigen = 2383, kIdEtiquetaXOrigen = 6020,
                       kIdXOrigen = 6021, kIdEtiquetaYOrigen = 6022, kIdYOrigen = 6023, kIdEtiquetaZOrigen = 6024,
                       kIdZOrigen = 6025, kIdElegirOrigen = 2390, kIdGrupoDestino = 2392,
                       kIdEtiquetaXDestino = 6026, kIdXDestino = 6027, kIdEtiquetaYDestino = 6028,
                       kIdYDestino = 6029, kIdEtiquetaZDestino = 6030, kIdZDestino = 6031,
                       kIdElegirDestino = 2391, kIdControlH = 2393, kIdControlV = 2394;

  explicit CDlgParPuntos(CWnd* padre = nullptr) : CDlgBase(kPlantilla, padre) {}

  // The model has no Z; the model takes no control flags; the list; the
  // buttons that take coordinates from the coordinate entry.
  bool plano = false;
  bool sinControles = false;
  CListaPuntosControl* lista = nullptr;
  bool botonesElegir = true;
  // The pair the edited copy stands for, whose name it may keep (-1: none);
  // any other pair's name is refused.
  int propio = -1;

  // The name as a pair keeps it: blanks and tabs made '_' (the control-point
  // line of a file is blank-separated); false for a name that cannot be kept.
  static bool NombrePar(const char* texto, char* nombre, std::size_t tamano);

  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
