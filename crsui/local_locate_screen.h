#pragma once
// Locating in a local system on site: the surveyor occupies known points,
// each measured position is paired with the point's local coordinates, and
// the mean shift becomes the job's offsets.
#include "crsui/local_shift_pairs.h"
#include "platform/ui/controls.h"
#include "shell/framework/bitmap_button.h"
#include "shell/framework/dlg_base.h"

class CDlgSituarSistemaLocal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 398;
  static constexpr int kIdEtiquetaCalibracion = 1798, kIdCalibracion = 1338, kIdLista = 1395,
                       kIdEtiquetaHorizontal = 1896, kIdHorizontal = 1651, kIdEtiquetaVertical = 2132,
                       kIdVertical = 1652, kIdInsertar = 1099, kIdEliminar = 1019, kIdUtilizar = 1974,
                       kIdBorrar = 1975, kIdCancelar = 1024;

  explicit CDlgSituarSistemaLocal(CWnd* padre = nullptr) : CDlgBase(kPlantilla, padre) {}

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  const CParesDesplazamiento& Pares() const { return pares_; }
  // A pair as the insert dialog hands it over; 0 (after (1,6,199)) when the
  // name is listed.
  int AnadirPar(const char* nombre, const double medido[3], const double local[3]);

 private:
  void Insertar();
  void Eliminar();
  void Utilizar();
  void Borrar();
  void Rellenar();

  CParesDesplazamiento pares_;
  CListCtrl lista_;
};

class CDlgInsertarParLocal : public CDlgBase {
 public:
  static constexpr int kPlantilla = 381;
  static constexpr int kIdGrupoGPS = 1887, kIdEtiquetaMedida = 2119, kIdMedida = 1047, kIdGPS = 1257,
                       kIdGrupoLocal = 1929, kIdEtiquetaLocal = 2116, kIdLocal = 1050, kIdElegir = 1053,
                       kIdPrecision = 1306, kIdCancelar = 1046;

  explicit CDlgInsertarParLocal(CWnd* padre = nullptr);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnOK() override;

  char nombre[256] = {};
  double medido[3] = {}, local[3] = {};

 private:
  void TomarGPS();
  void Elegir();
  CBotonBitmap precision_;
};
