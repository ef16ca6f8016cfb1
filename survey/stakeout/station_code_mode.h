#pragma once
// Stake-out mode 4: at each station of a list, the cross-section point that
// carries a code on one side (interpolated between the sections around a
// station that has none), pushed outward by an extra distance.
#include "survey/stakeout/station_list_stakeout.h"

class CDlgReplanteoModoPKCodigo : public CDlgReplanteoListaPK {
 public:
  explicit CDlgReplanteoModoPKCodigo(CWnd* padre);

  // Loads the job's road data, builds the list and the first target; side
  // 0 left, 1 right, 2 either. 1 when the screen can run; 0 after the message.
  int Iniciar(double pkInicial, double pkFinal, double intervalo, const char* codigo, int lado, double desfaseCota,
              int singulares, double distanciaExtra);

  // The code's offset at a station, with the extra distance; 0 after the
  // message naming what is missing.
  int DesplazamientoDeCodigo(double& desplazamiento, double pk, const char* codigo, int lado);
  int GrabarPKCodigo();

  int DesplazamientoEnPK(double& desplazamiento, double pk) override;
  std::string DetalleObjetivo() const override;
  int ProyectarMovil(double& pk, double& desplazamiento) override;
  void FijarTextoModo() override;
  // Stores, then moves on to the next station.
  void GrabarModo() override;

  static void Menu(void* pantalla, int);
  static void OnElegirEnTransversal(void* pantalla, int);

  char m_codigo[65] = {};
  double m_distanciaExtra = 0.0;
};
