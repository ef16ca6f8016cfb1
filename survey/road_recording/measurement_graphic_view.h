#pragma once
// The map view a measuring screen opens around the live position: the map,
// a status line above the measuring bar, and the host's callbacks for what
// to load, what the quick key records and the title-bar menu. In the
// alignment recording mode the status line shows the running station;
// otherwise the host's status callback fills it.
#include <atomic>

#include "mapview/vista_mapa.h"
#include "platform/core/sync.h"
#include "shell/framework/dlg_base.h"

class CDlgGraficoMedicion;
struct PosicionGPS;

using AvisoGraficoMedicion = void (*)(CVistaMapa* vista, void* contexto, CDlgGraficoMedicion* dialogo);
// Writes the status line's text for this position (at most tamano bytes).
using TextoEstadoGrafico = void (*)(void* contexto, const PosicionGPS& posicion, char* texto, int tamano);

class CDlgGraficoMedicion : public CDlgBase {
 public:
  static constexpr int kPlantilla = 547;
  static constexpr int kIdVista = 1199, kIdEstado = 1537, kIdRefresco = 1599;
  static constexpr int kModoEje = 3;
  static constexpr double kSinFijar = -99999999.0;
  // Title bar, status row and measuring bar, in pixels.
  static constexpr int kAltoTitulo = 22, kAltoFila = 18, kAltoBanda = 34;

  explicit CDlgGraficoMedicion(CWnd* padre);
  ~CDlgGraficoMedicion() override;

  // Run once, on the screen's own thread, half a second after it opens.
  void FijarCarga(AvisoGraficoMedicion f, void* contexto);
  // Run by the quick key.
  void FijarGrabacion(AvisoGraficoMedicion f, void* contexto);
  // The title-bar menu button.
  void FijarMenuTitulo(FuncionMarco f, void* contexto, int datos);
  void FijarTextoEstado(TextoEstadoGrafico f, void* contexto);

  void FijarUltimo(double x, double y, double z);
  double UltimoX() const { return ultimo_[0]; }
  double UltimoY() const { return ultimo_[1]; }
  double UltimoZ() const { return ultimo_[2]; }
  bool HayUltimo() const { return ultimo_[0] != kSinFijar; }
  int Ocupado() const { return ocupado_.load() ? 1 : 0; }
  void FijarOcupado(bool ocupado) { ocupado_ = ocupado; }
  bool Cargado() const { return cargado_; }

  // Set before the view runs: kModoEje, or the profile survey's own mode.
  int modo = kModoEje;
  // The running station shown in kModoEje.
  double pk = 0.0;

  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // The periodic refresh: position marker and status line.
  void Refrescar();

  CVistaMapa m_vista;

 protected:
  void OnDestroy() override;

 private:
  void Cargar();
  void PararEspera();

  AvisoGraficoMedicion carga_ = nullptr;
  void* contextoCarga_ = nullptr;
  AvisoGraficoMedicion grabacion_ = nullptr;
  void* contextoGrabacion_ = nullptr;
  FuncionMarco menu_ = nullptr;
  void* contextoMenu_ = nullptr;
  int datosMenu_ = 0;
  TextoEstadoGrafico estado_ = nullptr;
  void* contextoEstado_ = nullptr;
  double ultimo_[3] = {kSinFijar, kSinFijar, kSinFijar};
  std::atomic<bool> ocupado_{true};
  bool cargado_ = false;
  bool entrada_ = false;  // the hardware keys are taken
  HFONT fuente_ = nullptr;
  // Only waits and says when: the load, which opens the loader's box, runs
  // on the screen's own thread.
  plat::Worker espera_;
};

// The profile survey shows the same view.
using CDlgGraficoPerfil = CDlgGraficoMedicion;
