#pragma once
// Recording a road axis by walking it with the rover: each stored position
// becomes a job point coded as a point of the named alignment, and the
// alignment (straights through the points), its grade line and its profile
// are written from those points. The map view records by the quick key and
// undoes the last point.
#include <memory>

#include "project/alignment_recording_screen.h"
#include "survey/measure/measurement_screen.h"
#include "survey/road_recording/alignment_recording_files.h"
#include "survey/road_recording/measurement_graphic_view.h"

class CDlgPerfilLongitudinalRasante : public CDlgMedicion {
 public:
  static constexpr int kPlantilla = 460;
  static constexpr int kIdNombre = 6129, kIdEtiquetaNombre = 6128, kIdAntena = 6131, kIdEtiquetaAntena = 6130;
  static constexpr int kIdCodigo = 6133, kIdEtiquetaCodigo = 6132, kIdEstado = 1612;
  static constexpr int kIdOtro = 1953;

  explicit CDlgPerfilLongitudinalRasante(CWnd* padre);
  ~CDlgPerfilLongitudinalRasante() override;

  // Makes sure the job has a points file, then takes the alignment and the
  // outputs chosen; 1 when the screen may open.
  int FijarFicheros(const char* rutaEje, bool rasante, bool longitudinal, bool hacerActual);
  int CargarEstado() { return eje_.CargarEstado(); }
  // From the screen's fields; 1 when a point was recorded.
  int GrabarPunto();
  // From the map view, with the name and code kept for it.
  int GrabarPuntoGrafico();
  int GenerarFicheros();
  int BorrarUltimoPunto();
  void AbrirGrafico();

  const GrabacionEje& Grabacion() const { return eje_; }
  // The map view while it is open, else null.
  CDlgGraficoMedicion* Vista() { return vista_.get(); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The map view's callbacks; the context is the screen.
  static void CargarVistaEje(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo);
  static void RefrescarGrabacionEje(void* pantalla, int);
  static void GrabarPuntoEjeGrafico(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo);
  static void DeshacerPuntoEje(void* pantalla, void* vista);
  static void MenuVistaEje(void* pantalla, int);

 private:
  // The common recording: the name rule, position, precision, state and
  // code, then the files.
  int Grabar(char* nombre, const std::string& codigo, bool desdeControles);
  // The job's data the view shows, loaded again.
  void CargarContenidoVista(CVistaMapa* vista, CDlgGraficoMedicion* dialogo);
  void MostrarPK();

  GrabacionEje eje_;
  std::unique_ptr<CDlgGraficoMedicion> vista_;
  CBotonBitmap grabar_, botonGrafico_, antena_, calidad_, tabla_, otro_;
  CButton coordenadas_;
};

// Opens the recording screen with the options dialog's choices.
void AbrirGrabacionEje(const OpcionesGrabarEje& opciones, CWnd* padre);
