#include "survey/contour_picker.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnElegirContorno gElegir = nullptr;
}

void FijarElegirContorno(FnElegirContorno elegir) { gElegir = elegir; }

int ElegirContorno(CWnd* padre, CVectorBloques<int>& indices) {
  if (gElegir) return gElegir(padre, indices);
  MensajeInformacion(ObtenerMensaje(0, 11, 1));
  return 0;
}
