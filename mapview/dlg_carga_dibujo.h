#pragma once
// The drawing loader: puts the job's data into a map view as layers of
// entities, kind after kind as the caller lists them, while a small box
// shows a progress text and bar. The loading runs on a worker; the box
// closes itself once the worker has finished. The profile screens keep the
// loader to load again at a new vertical exaggeration, with no box then.
#include <atomic>
#include <initializer_list>

#include "mapview/entidad_dibujo.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/sync.h"
#include "platform/ui/wnd.h"
#include "project/data_records.h"
#include "shell/block_vector.h"

class CVistaMapa;

class CDlgCargaDibujo : public CDialog {
 public:
  static constexpr int kPlantilla = 468;
  static constexpr int kIdTexto = 1537;
  static constexpr int kIdBarra = 1497;
  static constexpr UINT_PTR kTemporizador = 10000;

  explicit CDlgCargaDibujo(CWnd* padre);
  ~CDlgCargaDibujo() override;
  CDlgCargaDibujo(const CDlgCargaDibujo&) = delete;
  CDlgCargaDibujo& operator=(const CDlgCargaDibujo&) = delete;

  // Before loading: the section file drawn by kind 7 with the margins added
  // outside its sections (absolute values), or, without a file, the
  // stations in m_estacionesSeccion with these offsets taken as they stand.
  void FijarSeccion(const char* ruta, double izquierdo, double derecho);

  // Loads the kinds in list order into the view and returns when the box
  // has closed, with the worker ended: 1.
  int Cargar(CVistaMapa* vista, const CVectorBloques<int>& tipos, const char* nombre);
  int Cargar(CVistaMapa* vista, std::initializer_list<int> tipos, const char* nombre);
  // What Cargar does before it runs the box: with CargarElementos, a load
  // on the calling thread without the box.
  void Preparar(CVistaMapa* vista, const CVectorBloques<int>& tipos, const char* nombre);
  // The loading itself; also run again on the UI thread, without the box,
  // by the vertical-exaggeration command.
  void CargarElementos();

  // Results: each stays unset (station 0) when its kind did not run or
  // found nothing.
  void ObtenerExtension(double& x, double& y, double& z, double& pk) const;  // coded profile (16)
  void ObtenerExtensionSeccion(double& x, double& y, double& z) const;     // section code (14)
  void ObtenerExtension2(double& x, double& y, double& z, double& pk) const;  // alignment (2)
  void ObtenerDatosPerfil(int& numero, char* nombre, double datos[4], int& marca) const;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* dx) override;
  void OnOK() override;
  void OnCancel() override;
  void OnTimer(UINT_PTR id) override;

  int Terminado() const { return terminado_.load(); }
  int Resultado() const { return resultado_.load(); }

  // Stations of the section lines when no section file is given.
  CVectorBloques<double> m_estacionesSeccion{128};
  // Set: kind 2 leaves out the lines of the current section file.
  unsigned char m_saltarSeccionActual = 0;
  // Set: kind 0 draws these points instead of the job's point file.
  CVectorBloques<RegistroPunto>* m_puntosExternos = nullptr;

 private:
  bool Tiene(int tipo) const;
  bool ConVentana() const;
  void MostrarTexto(const char* texto);
  // Bar at 0, then the range 0..total (32 bits) when total is not 0.
  void IniciarProgreso(int total);
  void Progreso(int posicion);
  void HiloCarga(plat::Worker& w);
  void EsperarTrabajador();

  // One kind each; false stops the whole load.
  bool CargarPuntos();
  bool CargarCodigoSeccion();
  bool CargarEje();
  bool CargarCartografia();
  bool CargarSuperficie();
  bool CargarPerfilLongitudinal(int e);
  bool CargarPeraltes();
  bool CargarImagenes();
  bool CargarPerfilSuperficie(int e);
  bool CargarPerfilRasante(int e);
  bool CargarShapes();
  bool CargarWms();

  CProgressCtrl barra_;
  char texto_[260] = {};
  CVistaMapa* vista_ = nullptr;
  CVectorBloques<int> tipos_{128};

  int numeroPerfil_ = 0;
  char nombrePerfil_[260] = {};
  double datosPerfil_[4] = {};
  int marcaPerfil_ = 0;

  char ficheroSeccion_[260] = {};
  double izquierdo_ = 0.0;
  double derecho_ = 0.0;

  CPunto3D finPerfilCodificado_{kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar};
  double pkPerfilCodificado_ = 0.0;
  CPunto3D finCodigoSeccion_{kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar};
  CPunto3D finEje_{kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar};
  double pkEje_ = 0.0;

  std::atomic<int> terminado_{0};
  std::atomic<int> resultado_{0};
  int ultimoProgreso_ = -1;
  int totalProgreso_ = 0;
  plat::Worker trabajador_;
};

// Kind 11 gives an image to the JPEG entity when its extension is "jpg"
// (any case), to the ECW and JPEG 2000 entity otherwise.
bool EsImagenJpeg(const char* ruta);
