#include "survey/section_code_picker.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnElegirCodigoTransversal gElegir = nullptr;
}  // namespace

void FijarElegirCodigoTransversal(FnElegirCodigoTransversal elegir) { gElegir = elegir; }

int ElegirCodigoTransversal(CWnd* padre, char* codigo, std::size_t tamano) {
  if (gElegir) return gElegir(padre, codigo, tamano);
  MensajeInformacion(ObtenerMensaje(0, 11, 1));
  return 0;
}
