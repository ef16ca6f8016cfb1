#pragma once
// Stake-out mode 6: where the side slope of the design section meets the
// ground. Every turn the catch line of the section on the rover's side is
// built at the rover's height; the surveyor is told how far to move in or
// out to meet it and how far the rover stands above or below the
// reference height.
#include "survey/stakeout/slope_stakeout_launch.h"
#include "survey/stakeout/stakeout_screen.h"

class CDlgReplanteoModoTaludes : public CDlgReplanteo {
 public:
  explicit CDlgReplanteoModoTaludes(CWnd* padre);

  // Loads the alignment and builds the section set (the manual section, or
  // the current section file with the grade line). 1 ready; 0 after the
  // loader's message, the screen then not shown.
  int Iniciar(int tipoReferencia, const char* codigoReferencia, int seccionManual, int automatica, double cotaEje,
              double ancho, double talud, int porCodigos, const char* codigoInicial, const char* codigoFinal);

  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void Actualizar() override;
  void Dibujar() override;
  void ActualizarVistaTransversal() override;
  void FijarTextoModo() override;
  void AnadirBotonesTira() override;
  void GrabarModo() override;

  // The catch line for the current station, the rover height and side.
  int CalcularLineaTalud();
  // 1 stored; nothing is stored before the first station.
  int GrabarTalud();

  static void Menu(void* pantalla, int);
  // Between the section view and the map, kept in the settings.
  static void OnAlternarVista(void* pantalla, void* datos);

  unsigned char m_porCodigos = 0;
  char m_codigoInicial[65] = {};
  char m_codigoFinal[65] = {};
  double m_pkDibujado;
  PuntoXYZ m_lineaA, m_lineaB;
  double m_cotaReferencia;
};

// The slope settings' run: the screen prepared with the values and shown
// when that succeeds.
void EjecutarReplanteoTaludes(CWnd* padre, const ValoresTaludes& valores, int seccionManual);
