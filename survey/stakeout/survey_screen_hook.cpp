#include "survey/stakeout/survey_screen_hook.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnPantallaLevantamiento gPantallaLevantamiento = nullptr;
}  // namespace

void FijarPantallaLevantamiento(FnPantallaLevantamiento pantalla) { gPantallaLevantamiento = pantalla; }

void AbrirPantallaLevantamiento(CWnd* padre) {
  if (gPantallaLevantamiento)
    gPantallaLevantamiento(padre);
  else
    MensajeInformacion(ObtenerMensaje(0, 11, 1));
}
