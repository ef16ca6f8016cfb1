#pragma once
// Screens that the receiver bars open and that come with later work: each
// is a hook that shows (0,11,1) until its screen installs it.
#include <functional>

class CDlgBase;

struct PantallasReceptor {
  std::function<void(CDlgBase* padre)> configurarMovil;  // the rover set-up
  std::function<void(CDlgBase* padre)> posicionBase;     // the base set-up
  std::function<void(CDlgBase* padre)> canalesRadio;     // the radio-channel dialog
};
PantallasReceptor& GanchosPantallasReceptor();

// Runs the hook, or shows (0,11,1) when none is installed.
void AbrirPantallaReceptor(const std::function<void(CDlgBase*)>& pantalla, CDlgBase* padre);
