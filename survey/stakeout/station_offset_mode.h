#pragma once
// Stake-out mode 3: the points of the alignment at the stations of a list
// and one offset, guided to in turn; a store moves on to the next station.
#include "survey/stakeout/station_list_stakeout.h"

class CDlgReplanteoModoPKDesplazamiento : public CDlgReplanteoListaPK {
 public:
  explicit CDlgReplanteoModoPKDesplazamiento(CWnd* padre);

  // Loads the road data (the given alignment and grade-line files, the
  // job's when empty), builds the station list and the first target.
  // 1 when the screen can run; 0 after the message.
  int Preparar(double pkInicial, double pkFinal, double intervalo, double desplazamiento, double espesor,
               int singulares, int conTransversales, const char* titulo, const char* rutaEje = nullptr,
               const char* rutaRasante = nullptr);

  int GrabarPKDesplazamiento();

  // The target's offset at every station.
  int DesplazamientoEnPK(double& desplazamiento, double pk) override;
  int ProyectarMovil(double& pk, double& desplazamiento) override;
  const char* EtiquetaCotaProyecto() const override;
  void FijarTextoModo() override;
  // Stores, then moves on to the next station.
  void GrabarModo() override;

  static void Menu(void* pantalla, int);
  static void OnPedirDesplazamiento(void* pantalla, int);
  static void OnLado(void* pantalla, int derecha);

  char m_titulo[257] = {};
  int m_conTransversales = 0;
  // The rover projects on the alignment (numeric mode 256).
  int m_proyeccionValida = 0;
};
