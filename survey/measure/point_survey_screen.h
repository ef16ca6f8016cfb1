#pragma once
// The point survey: single or averaged points with tag "_005_", the offset
// points, the points table, the map view and the receiver's state in a
// two-page bar; with post-processing on, each stored point is marked as an
// occupation of the receiver's raw recording.
#include "survey/measure/measurement_screen.h"

class CDlgLevantamiento : public CDlgMedicion {
 public:
  static constexpr int kPlantilla = 458;
  static constexpr int kIdNombre = 6117, kIdEtiquetaNombre = 6116, kIdAntena = 6119, kIdEtiquetaAntena = 6118;
  static constexpr int kIdCodigo = 6121, kIdEtiquetaCodigo = 6120;
  static constexpr int kIdCierre = 1510, kIdDesplazados = 1498, kIdOtro = 1962;

  explicit CDlgLevantamiento(CWnd* padre);

  // The stake-out screens open it without the map view.
  void SinGrafico() { conGrafico_ = 0; }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The store: with raw recording on, wrapped in an occupation.
  void Grabar();
  void MenuPostproceso();
  void AbrirGrafico();
  void PuntosDesplazados();
  void DistanciaPuntos();
  void PrecisionGrabacion();

  int GrabacionBruta() const { return grabacionBruta_; }
  void FijarGrabacionBruta(int activa) { grabacionBruta_ = activa; }
  const char* NombreOcupacion() const { return ocupacion_; }
  void FijarNombreOcupacion(const char* nombre);

 private:
  static void CargarGrafico(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo);

  CBotonBitmap distancia_, botonGrafico_, desplazados_, grabar_, tabla_, calidad_, antena_, nuevo_;
  CButton coordenadas_;
  int conGrafico_ = 1;
  char ocupacion_[256] = {};
  int grabacionBruta_ = 0;
};

// Makes sure the job has a points file and runs the point survey; a stake-out
// screen passes sinGrafico.
void AbrirLevantamientoPuntos(CWnd* padre, bool sinGrafico = false);
