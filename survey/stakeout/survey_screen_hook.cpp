#include "survey/stakeout/survey_screen_hook.h"

namespace {
FnPantallaLevantamiento gPantallaLevantamiento = nullptr;
}  // namespace

void FijarPantallaLevantamiento(FnPantallaLevantamiento pantalla) { gPantallaLevantamiento = pantalla; }

void AbrirPantallaLevantamiento(CWnd* padre) {
  // Installed by the program at start-up.
  if (gPantallaLevantamiento) gPantallaLevantamiento(padre);
}
