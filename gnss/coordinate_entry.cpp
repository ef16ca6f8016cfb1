#include "gnss/coordinate_entry.h"

#include "platform/core/msgbox.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnEntradaCoordenadas gEntrada = nullptr;
}  // namespace

void FijarEntradaCoordenadas(FnEntradaCoordenadas entrada) { gEntrada = entrada; }

int PedirCoordenadas(EntradaCoordenadas& punto) {
  if (gEntrada) return gEntrada(punto);
  MensajeInformacion(ObtenerMensaje(0, 11, 1));
  return IDCANCEL;
}
