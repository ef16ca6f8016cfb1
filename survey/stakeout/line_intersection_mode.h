#pragma once
// Stake-out mode 2: the surveyor is sent to where two lines cross, each
// given by two points; the lines are drawn on the map.
#include "survey/stakeout/stakeout_screen.h"

class CDlgReplanteoModoInterseccion : public CDlgReplanteo {
 public:
  explicit CDlgReplanteoModoInterseccion(CWnd* padre);

  // Works out the target; 0 after (1,3,146) when the lines do not cross.
  int Iniciar(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& p3, const CPunto3D& p4);

  void FijarTextoModo() override;
  void Actualizar() override;
  void PrepararVista() override;
  void AnadirBotonesTira() override;
  void GrabarModo() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  // Fills the store's texts and stores; the target stays.
  int GrabarInterseccion();
  static void Menu(void* pantalla, int);

  CPunto3D m_p1, m_p2, m_p3, m_p4;
};
