#pragma once
// What the stake-outs along a station list share: the target at a station
// and offset, the strip's previous and next station buttons and their keys.
#include "survey/stakeout/stakeout_screen.h"

class CDlgReplanteoListaPK : public CDlgReplanteo {
 public:
  using CDlgReplanteo::CDlgReplanteo;

  // The target at a station and offset; 0 with the target as it was.
  int FijarObjetivoPK(double pk, double desplazamiento);
  // To the listed station after (1) or before (0) the target, with the
  // refresh held.
  virtual void IrAPKVecino(int direccion) = 0;

  void AnadirBotonesTira() override;
  BOOL OnInitDialog() override;
  BOOL PreTranslateMessage(MSG* msg) override;

  static void OnPKAnterior(void* pantalla, void*);
  static void OnPKSiguiente(void* pantalla, void*);
};
