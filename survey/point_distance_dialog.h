#pragma once
// Distance, azimuth, grade and coordinate differences between two points
// picked with the coordinate entry.
#include "shell/framework/dlg_base.h"

class CDlgDistanciaPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 168;
  static constexpr int kIdInicio = 1021, kIdFin = 1022, kIdElegirInicio = 1030, kIdElegirFin = 1031;
  static constexpr int kIdCalcular = 1023;
  static constexpr int kIdDistancia = 1024, kIdAcimut = 1025, kIdPendiente = 1029;
  static constexpr int kIdDx = 1027, kIdDy = 1028, kIdDz = 1026;

  explicit CDlgDistanciaPuntos(CWnd* padre);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  struct Punto {
    double x = 0.0, y = 0.0, z = 0.0;
    bool elegido = false;
  };
  void Elegir(Punto& punto, int idNombre);
  void Calcular();

  Punto inicio_, fin_;
};

// The grade text of a rise over a distance: whole percent towards zero,
// "0 %" for coincident points.
void TextoPendientePorcentaje(char* texto, int tamano, double dz, double distancia);
