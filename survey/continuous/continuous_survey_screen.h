#pragma once
// The continuous survey: points with tag "_004_" stored on their own while
// the surveyor walks or sails, each time a set time passes, a distance is
// covered or the height changes, from the screen or from its map view. A
// worker keeps the turns going; each turn runs on the UI thread, since it
// reads the controls and may show the precision warning or a box.
#include <atomic>
#include <functional>
#include <string>

#include "platform/core/sync.h"
#include "survey/continuous/recording_criteria.h"
#include "survey/measure/measurement_screen.h"

struct PosicionGPS;

class CDlgLevantamientoContinuo : public CDlgMedicion {
 public:
  static constexpr int kPlantilla = 459;
  static constexpr int kIdNombre = 6123, kIdEtiquetaNombre = 6122, kIdAntena = 6125, kIdEtiquetaAntena = 6124;
  static constexpr int kIdCodigo = 6127, kIdEtiquetaCodigo = 6126;
  static constexpr int kIdCierre = 1512, kIdIniciar = 1951, kIdDetener = 1952;
  // The map strip's toggle that starts and stops a recording there.
  static constexpr int kBotonGrabacionGrafica = 502;

  explicit CDlgLevantamientoContinuo(CWnd* padre);
  ~CDlgLevantamientoContinuo() override;

  // The set-up's criteria (one not ticked comes as 0); then the points file.
  int Configurar(double distancia, double tiempo, double desnivel, int usarDistancia, int usarTiempo,
                 int usarDesnivel, int anadirSolucion);

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // 0 while a store or a recording runs; else as the base, after the
  // worker has ended.
  int Cerrar();
  void Iniciar();
  void Detener();
  void AbrirGrafico();
  void MenuEcosonda();
  // The map strip's toggle: starts a recording there, or asks it to stop.
  void ConmutarGrabacionGrafica(CVistaMapa* vista);

  int Grabando() const { return grabando_.load(); }
  const CriteriosGrabacion& Criterios() const { return criterios_; }

 private:
  int Preparar();
  void Habilitar(bool si);
  // The controls back, the run flag down, the worker told; no wait, since
  // a turn may be what calls it.
  void Parar();
  // Raises the map strip's toggle without starting a recording.
  void SoltarBoton(CVistaMapa* vista);
  // What the precision warning makes of a turn's fix, while the surveyor
  // has not turned the warning off.
  enum class Precision { Grabar, Saltar, Detener };
  Precision PrecisionTurno(const char* nombre, const PosicionGPS& posicion);
  // One turn of each recording; 0 stops it.
  int TomaContinua(CReferenciaToma& referencia);
  int TomaContinuaGrafica(CReferenciaToma& referencia, CVistaMapa* vista);
  // The recording's first fix and code; false when it does not start.
  bool EmpezarGrabacion(CReferenciaToma& referencia, const std::string& codigo);
  // The worker's loop: a turn each kIntervaloTurnoContinuo ms on the UI
  // thread until the run flag drops or a turn says stop.
  void Bucle(plat::Worker& w, const std::function<int()>& turno, const std::function<void()>& fin);
  // Waits for a worker that has been told to stop, pumping meanwhile.
  void EsperarTrabajo();
  int AnadirPunto(RegistroPunto& registro);
  static void CargarGrafico(CVistaMapa* vista, void* pantalla, CDlgVistaGrafica* dialogo);

  CBotonBitmap distancia_, detener_, botonGrafico_, iniciar_, grabar_, tabla_, calidad_, antena_, nuevo_;
  CButton coordenadas_;
  CriteriosGrabacion criterios_;
  int anadirSolucion_ = 0;
  CVistaMapa* vistaGrabacion_ = nullptr;
  std::atomic<int> detencionPendiente_{0};
  int preguntarPrecision_ = 1;
  // A points-file error is told once per recording.
  int errorFicheroAvisado_ = 0;
  plat::Worker trabajo_;
};


// The continuous set-up's screen: Configurar, then the screen when it gives 1.
struct LevantamientoContinuo;
void AbrirLevantamientoContinuo(CWnd* padre, const LevantamientoContinuo& valores);
