#include "survey/continuous/profile_graph_hook.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnVistaPerfilLongitudinal gVistaPerfilLongitudinal = nullptr;
}  // namespace

void FijarVistaPerfilLongitudinal(FnVistaPerfilLongitudinal vista) { gVistaPerfilLongitudinal = vista; }

void AbrirVistaPerfilLongitudinal(CWnd* padre, const char* titulo) {
  if (gVistaPerfilLongitudinal)
    gVistaPerfilLongitudinal(padre, titulo);
  else
    MensajeInformacion(ObtenerMensaje(0, 11, 1));
}
