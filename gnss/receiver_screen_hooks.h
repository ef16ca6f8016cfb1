#pragma once
// Screens that the receiver bars open, as hooks holding the gnss screens
// (a test may put its own).
#include <functional>

class CDlgBase;

struct PantallasReceptor {
  std::function<void(CDlgBase* padre)> configurarMovil;  // the rover set-up
  std::function<void(CDlgBase* padre)> posicionBase;     // the base set-up
  std::function<void(CDlgBase* padre)> canalesRadio;     // the radio-channel dialog
};
PantallasReceptor& GanchosPantallasReceptor();

// Runs the hook; an empty one opens nothing.
void AbrirPantallaReceptor(const std::function<void(CDlgBase*)>& pantalla, CDlgBase* padre);
