#include "survey/stakeout/slope_stakeout_launch.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnReplanteoTaludes gReplanteo = nullptr;
}  // namespace

void FijarReplanteoTaludes(FnReplanteoTaludes replanteo) { gReplanteo = replanteo; }

void ReplanteoTaludes(CWnd* padre, const ValoresTaludes& valores, int seccionManual) {
  if (gReplanteo) return gReplanteo(padre, valores, seccionManual);
  MensajeInformacion(ObtenerMensaje(0, 11, 1));
}
