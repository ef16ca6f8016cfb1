#pragma once
// Stake-out mode 0: the surveyor is sent to one job point after another,
// stores each staked point with the tag "_011_" and moves on, with a
// three-page bottom bar of receiver, view and tool commands.
#include "project/data_records.h"
#include "shell/block_vector.h"
#include "survey/stakeout/stakeout_screen.h"

// How the targets were chosen, which decides what a store does next.
enum TipoSeleccionPuntos : int {
  kSeleccionIndividual = 0,
  kSeleccionManual = 1,
  kSeleccionCodigo = 2,
  kSeleccionGrafico = 3,
  kSeleccionIntervalo = 4,
  kSeleccionBase = 5,
  kSeleccionCercano = 7,
};

class CDlgReplanteoModoPuntos : public CDlgReplanteo {
 public:
  // DoModal after a store of a single-point run closed the screen.
  static constexpr int kResultadoGrabado = IDOK;

  explicit CDlgReplanteoModoPuntos(CWnd* padre);

  // Copies the targets; the first (in nearest mode the nearest to the
  // receiver) becomes the target. 0 when no target can be taken.
  int Preparar(int seleccion, const CVectorBloques<RegistroPunto>& objetivos,
               const CVectorBloques<RegistroPunto>& cargados);

  void FijarTextoModo() override;
  void Actualizar() override;
  void GrabarModo() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void AnadirBotonesTira() override;

  // Store and advance; 1 stored.
  int GrabarYAvanzar();
  void Anterior();
  void Siguiente();
  // Switches the close view and the map, saving the setting.
  void ConmutarVista();
  // The map commands are inert while the close view is shown.
  bool VistaMapaActiva() const { return m_modoGrafico != kVistaCercana; }
  // The measuring strip button follows the graphic mode.
  void AjustarBotonMedir();

  int Seleccion() const { return seleccion_; }
  int Actual() const { return actual_; }
  const CVectorBloques<RegistroPunto>& Objetivos() const { return objetivos_; }

 private:
  // The nearest target not yet visited; 0 after its message.
  int Cercano(int& indice);
  void TomarObjetivo(int indice);

  CVectorBloques<RegistroPunto> objetivos_{128};
  CVectorBloques<int> visitados_{128};
  int seleccion_ = kSeleccionIndividual;
  int actual_ = 0, primero_ = 0, ultimo_ = -1;
  int medirHabilitado_ = -1;
};
