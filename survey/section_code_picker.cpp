#include "survey/section_code_picker.h"

#include <cmath>

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {
FnElegirCodigoTransversal gElegir = nullptr;
FnElegirPuntoTransversal gElegirPunto = nullptr;
}  // namespace

void FijarElegirCodigoTransversal(FnElegirCodigoTransversal elegir) { gElegir = elegir; }

int ElegirCodigoTransversal(CWnd* padre, char* codigo, std::size_t tamano) {
  if (gElegir) return gElegir(padre, codigo, tamano);
  MensajeInformacion(ObtenerMensaje(0, 11, 1));
  return 0;
}

void FijarElegirPuntoTransversal(FnElegirPuntoTransversal elegir) { gElegirPunto = elegir; }

int ElegirPuntoTransversal(CWnd* padre, int conPK, double pk, PuntoTransversalElegido& punto) {
  if (gElegirPunto) return gElegirPunto(padre, conPK, pk, punto);
  MensajeInformacion(ObtenerMensaje(0, 11, 1));
  return 0;
}

int LadoDeDesplazamiento(double& desplazamiento, double tolerancia) {
  if (std::fabs(desplazamiento) <= tolerancia) {
    desplazamiento = 0.0;
    return 2;
  }
  return desplazamiento < 0.0 ? 0 : 1;
}
