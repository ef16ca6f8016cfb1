#pragma once
// Stake-out mode 11: where the rover stands against a line P1-P2, as the
// distance along it from P1, the offset from it and the height against its
// grade. There is no target: any point can be stored with those values.
#include "survey/stakeout/stakeout_screen.h"

class CDlgReplanteoModoLinea : public CDlgReplanteo {
 public:
  explicit CDlgReplanteoModoLinea(CWnd* padre);

  // 0 after (1,3,149) when the ends are closer than 0.0001 m in plan, or
  // after (1,3,154) when the line's records could not be had.
  int Iniciar(const CPunto3D& p1, const CPunto3D& p2);
  int CrearAlineacionLinea();

  void FijarTextoModo() override;
  void Actualizar() override;
  void PrepararVista() override;
  void AnadirBotonesTira() override;
  void GrabarModo() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // Stores the rover with its station and offset; 0 while the rover has
  // not been referred to the line.
  int GrabarLinea();
  static void Menu(void* pantalla, int);

  CPunto3D m_p1, m_p2;
  double m_pendiente = 0.0;
};
