#pragma once
// The longitudinal-profile survey: points measured along the job's
// alignment, station and offset shown, stored with tag "_003_" and the
// profile code; leaving a profile closes it into its profile file.
#include <memory>
#include <vector>

#include "shell/geometry/registro_eje.h"
#include "survey/continuous/profile_closing.h"
#include "survey/continuous/profile_codes.h"
#include "survey/measure/measurement_screen.h"
#include "survey/road_recording/measurement_graphic_view.h"

class CDlgPerfilLongitudinal : public CDlgMedicion {
 public:
  static constexpr int kPlantilla = 460;
  static constexpr int kIdNombre = 6129, kIdEtiquetaNombre = 6128, kIdAntena = 6131, kIdEtiquetaAntena = 6130;
  static constexpr int kIdCodigo = 6133, kIdEtiquetaCodigo = 6132, kIdEstado = 1612;
  static constexpr int kIdOtroFichero = 1953, kIdVerPerfil = 1952;

  explicit CDlgPerfilLongitudinal(CWnd* padre);
  ~CDlgPerfilLongitudinal() override;

  // The profile file, the points file and the alignment; 1 when the screen
  // may open.
  int Preparar();

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // The profile's state read again from the points file.
  void EstadoPerfil();
  // One point of the profile from the screen's fields; 1 when stored.
  int Grabar();
  void CerrarPerfil();
  void CambiarFicheroPerfil();
  void MostrarTablaPerfil();
  void VerGraficoPerfil();
  void AbrirGrafico();

  const ::EstadoPerfil& Estado() const { return estado_; }
  double PK() const { return pk_; }
  const char* FicheroPerfil() const { return rutaPerfil_; }
  bool HayEje() const { return eje_.n > 0; }
  // The map view while it is open, else null.
  CDlgGraficoPerfil* Vista() { return vista_.get(); }

  // The map view's callbacks; the context is the screen.
  static void CargarGraficoPerfil(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo);
  static void GrabarGraficoPerfil(CVistaMapa* vista, void* pantalla, CDlgGraficoMedicion* dialogo);
  static void DeshacerYRecargar(void* pantalla, void* vista);
  static void MenuGraficoPerfil(void* pantalla, int);
  static void MostrarPKGrafico(void* pantalla, const PosicionGPS& posicion, char* texto, int tamano);

 private:
  static void MostrarPK(void* pantalla, int);
  // The common store: name and code as given; from the view the code is
  // checked also when empty and the controls are left alone.
  int GrabarPerfil(const char* nombre, const char* lista, bool desdeGrafico);
  // The text of the station and offset of a position, false without one.
  bool TextoPK(const PosicionGPS& p, char* texto, int tamano);
  void FijarPerfil(const char* ruta);
  void CargarContenidoVista(CVistaMapa* vista, CDlgGraficoMedicion* dialogo);

  std::vector<RegistroEje> registrosEje_;
  EjePerfil eje_;
  ::EstadoPerfil estado_;
  double ultimo_[3] = {-99999999.0, -99999999.0, -99999999.0};
  char rutaPerfil_[256] = {};
  double pk_ = 0.0;
  bool desdeGrafico_ = false;
  RegistroPunto registroPantalla_;
  std::unique_ptr<CDlgGraficoPerfil> vista_;
  CBotonBitmap otro_, botonGrafico_, grabar_, tabla_, calidad_, antena_, verPerfil_;
  CButton coordenadas_;
};

// The menu row's screen, once prepared.
void AbrirPerfilLongitudinal(CWnd* padre);
