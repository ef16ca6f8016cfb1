#pragma once
// Stake-out mode 10: a grid of targets at an interval along a reference
// line and along its parallels at a spacing, optionally staggered, taken
// line by line. Numeric mode 8192 reports the rover against the current
// line instead of guiding it to a target.
#include <atomic>
#include <vector>

#include "survey/stakeout/stakeout_screen.h"

class CDlgReplanteoModoParalelas : public CDlgReplanteo {
 public:
  explicit CDlgReplanteoModoParalelas(CWnd* padre);

  // Line 0 with its target at the start station; 0 after the message when
  // the ends coincide in plan or the target cannot be placed.
  int Iniciar(const CPunto3D& p1, const CPunto3D& p2, double pkInicial, double intervalo, double espaciado,
              int sentido, int tresbolillo);
  // Movement 0 one interval back, 1 forward, 2 a line change: 0 the
  // previous line, 1 the next, 2 the current one again from the start
  // station. 0 after the message when refused, nothing changed.
  int MoverObjetivo(int movimiento, int cambioLinea);
  int CrearLineaParalela(int linea, double espaciado);

  void FijarTextoModo() override;
  void Actualizar() override;
  void PrepararVista() override;
  void AnadirBotonesTira() override;
  void GrabarModo() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  int GrabarParalela();
  static void Menu(void* pantalla, int);

  CPunto3D m_p1, m_p2;
  double m_espaciado = 0.0;
  int m_sentido = 0, m_tresbolillo = 0;
  int m_linea = 0;
  int m_alternancia = 1;
  double m_pendiente = 0.0;
  std::atomic<int> m_reconstruyendo{0};
  std::vector<RegistroEje> m_lineaEje;

 private:
  // The commands, each with the refresh suspended.
  void CambiarLinea(int siguiente);
  void Avanzar(int adelante);
  static void OnAtras(void* pantalla, void*);
  static void OnAdelante(void* pantalla, void*);
  static void OnModoCercano(void* pantalla, void*);
  static void OnSiguienteLinea(void* pantalla, int);
  static void OnLineaAnterior(void* pantalla, int);
};
