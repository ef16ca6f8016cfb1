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

  // Next (1) or previous (0) listed station; 0 when there is none.
  int MoverPK(int direccion);
  int GrabarPKDesplazamiento();

  void FijarTextoModo() override;
  void Actualizar() override;
  void GrabarModo() override;
  void IrAPKVecino(int direccion) override;

  static void Menu(void* pantalla, int);
  static void OnPedirPK(void* pantalla, int);
  static void OnPedirDesplazamiento(void* pantalla, int);
  static void OnLado(void* pantalla, int derecha);

  char m_titulo[257] = {};
  int m_conTransversales = 0;
  // The rover projects on the alignment (numeric mode 256).
  int m_proyeccionValida = 0;
};
