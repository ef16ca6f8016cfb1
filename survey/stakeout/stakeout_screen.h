#pragma once
// The stake-out screen every stake-out mode derives from: the live
// receiver position, the numeric and graphic modes, the refresh, the store
// of staked points, the graphic views, the common commands and the road
// data of the alignment-based modes.
#include <initializer_list>
#include <string>
#include <vector>

#include "gnss/current_position.h"
#include "project/data_records.h"
#include "road/elemento_rasante.h"
#include "road/transversales.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"
#include "shell/geometry/registro_eje.h"
#include "survey/stakeout/delayed_setup.h"
#include "survey/stakeout/graphic_screen_base.h"
#include "survey/stakeout/guidance.h"
#include "survey/stakeout/refresh_worker.h"
#include "survey/stakeout/staked_point_store.h"

// Graphic modes.
enum ModoGraficoReplanteo : int {
  kVistaTransversal = 2,
  kVistaCercana = 4,
  kVistaMapa = 4096,
};

class CDlgReplanteo : public CDlgGraficoBase {
 public:
  explicit CDlgReplanteo(CWnd* padre);
  ~CDlgReplanteo() override;

  // Stop the refresh and its workers first.
  void OnOK() override;
  void OnCancel() override;
  void SuspenderRefresco() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // What a mode may replace.
  virtual void PrepararVista();
  virtual void Dibujar();
  virtual void ActualizarVistaTransversal();
  virtual void FijarTextoModo();
  // The mode's strip buttons, added by the delayed set-up.
  virtual void AnadirBotonesTira() {}

  // Refresh, heading and direction.
  void FinalizarRefresco();
  void ActualizarRumbo();
  int CalcularDireccion();
  ReferenciasGuiado Referencias() const;
  // The guidance line for a point target, with its sound and voice.
  void GuiarPunto(std::string& texto);
  // Steps shared by the modes' refresh: the position read, the heading and
  // the direction; 0 with the status shown when the turn stops there.
  // The status forms: "(%s)\n" and the text (conSalto), "(%s) %s\n".
  int EmpezarActualizacion(int conSalto);
  // Precision check without asking; 0 with the status set to its message.
  int PrecisionCorrecta(int conSalto);
  // The sun's azimuth at the rover (gons) for numeric mode 32; 0 (north)
  // while the receiver gives no date and time.
  double AcimutSol() const;
  // The live position's place and moment, kept for the sun.
  static void CopiarPosicionSol(const PosicionGPS& p);

  // Views.
  void PrepararModoGrafico();
  void ActualizarVista();
  void ActualizarObjetivo();
  void ActualizarVistaMapa();
  void PrepararVistaCercana();
  void ActualizarVistaCercana();
  void PrepararVistaTransversal();
  void AcercarVistaCercana();
  void AlejarVistaCercana();
  // The job's data of these kinds into the map (and the loader option).
  void CargarDatosVista(std::initializer_list<int> tipos);
  // The view emptied down to its one hidden layer, regenerated.
  void VaciarVista();
  // Panning as the default mode, with the pan buttons and the view's own zoom;
  // no position or target shown yet.
  void FijarVistaDesplazable();
  // The plan view's start: emptied, panning, the saved extent, and the
  // job's data of these kinds.
  void EmpezarVistaPlano(std::initializer_list<int> tipos);
  // A design line (red, thin) into a layer of the view.
  void AnadirLineaVista(const char* capa, const CPunto3D& a, const CPunto3D& b);

  // Road data of the alignment-based modes.
  int LeerEjeProyecto();
  int LeerRasanteProyecto();
  int LeerPeraltesProyecto();
  int LeerTransversalesProyecto();
  int PKVecino(double& pk, double desde, int direccion);
  int CrearLineaTransversal(double pk);

  // Set-up helpers for the modes.
  void IniciarPreparacionDiferida();
  // The strip's view buttons (all, window, zoom in and out) and the antenna.
  void AnadirBotonesVista();
  void AnadirBotonesComunes(int conCercano, int conAjuste);
  void EmpezarMenu();
  void TerminarMenu();
  void AlternarModoCercano();
  // Hot keys in the view's default mode (and in mode 0): the store key
  // presses 473, up and down zoom; 1 when the key was taken.
  int TeclaReplanteo(MSG* msg);

  // Commands.
  static void OnAntena(void* pantalla, void* datos);
  static void OnPrecisionGrabacion(void* pantalla, int);
  static void OnOpciones(void* pantalla, int);
  static void OnMedirPunto(void* pantalla, int);
  static void OnAjusteAutomatico(void* pantalla, void* datos);
  static void OnPropiedadesVista(void* pantalla, int);
  static void OnCapasVista(void* pantalla, int);
  static void OnAcercarVistaCercana(void* pantalla, void* datos);
  static void OnAlejarVistaCercana(void* pantalla, void* datos);
  static void OnAlternarModoCercano(void* pantalla, void* datos);
  // The mode's store command behind button 473.
  virtual void GrabarModo() {}
  static void OnGrabar(void* pantalla, void* datos);

  int m_modoNumerico = kModoNorte;
  char m_textoModo[32] = {};
  int m_modoGrafico = 2048;
  int m_opcionCarga = 0;
  PosicionGPS m_posicionGPS;
  CVectorBloques<TextoNombre> m_ficherosTransversales{128};
  int m_ajusteAutomatico = 0;
  int m_conPuntoProyecto = 0;
  double m_direccion = 0.0;
  int m_modo = -1;
  double m_radioCercano;
  DWORD m_ultimoSol;
  double m_rumbo = 0.0;
  int m_intervaloRefresco = 500;
  std::vector<RegistroEje> m_eje;
  std::vector<ElementoRasante> m_rasante;
  std::vector<RegistroPeralte> m_peraltes;
  RegistroEje m_lineaTransversal[2] = {};
  CTransversales m_transversales;
  // Station block of the alignment-based modes (unset values 0).
  double m_pkMovil = 0.0, m_pkObjetivo = 0.0, m_pkInicial = 0.0, m_pkFinal = 0.0;
  double m_desplazamientoMovil = 0.0, m_desplazamientoObjetivo = 0.0;
  int m_pkMovilValido = 0;
  double m_intervaloPK = 0.0, m_desfaseCota = 0.0;
  int m_puntosSingulares = 0;
  int m_lado = 1;
  CVectorBloques<double> m_listaPK{128};
  char m_ultimoCodigo[kLongitudCodigoReplanteo] = {};
  std::atomic<int> m_dibujando{0};
  int m_tipoReferencia = 0;
  char m_codigoReferencia[65] = {};
  int m_estiloPosicion = 1;
  int m_conImagenes = 0;

 protected:
  void OnDestroy() override;

 private:
  void PrepararPantalla();
  void TurnoRefresco();
  void OrientarAlSol();

  PreparacionDiferida preparacion_;
  TrabajadorRefresco refresco_;
};

// Stores the point the screen describes (its three texts filled by the
// mode), with the refresh suspended; 1 stored.
int GrabarPuntoReplanteado(CDlgReplanteo& pantalla);
