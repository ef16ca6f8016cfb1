#pragma once
// Fills a points file with a regular grid between a start and an end
// point, optionally staggered and limited to a contour of job points.
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "shell/framework/dlg_base.h"
#include "shell/geometry/punto3d.h"

class CDlgMallaPuntos : public CDlgBase {
 public:
  static constexpr int kPlantilla = 404;
  static constexpr int kIdFilas = 1676, kIdH = 1674, kIdV = 1675;
  static constexpr int kIdElegirP = 1496, kIdNombreP = 1497, kIdElegirQ = 1257, kIdNombreQ = 1498;
  static constexpr int kIdLimitar = 1678, kIdContorno = 1677, kIdCuenta = 1679, kIdTresbolillo = 1680;

  explicit CDlgMallaPuntos(CWnd* padre);
  // The points file the grid is added to.
  void FijarFichero(const char* ruta);
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

 private:
  void Elegir(PuntoXYZ& punto, int idNombre);
  void Contorno();
  void Contar();

  PuntoXYZ p_, q_;
  CVectorBloques<int> indices_{128};
  CVectorBloques<RegistroPunto> contorno_{128};
  char ruta_[300] = "";
};
