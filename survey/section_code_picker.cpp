/*
 * Forwards each pick to a function registered at start-up, so callers here don't depend on the
 * panel, and sorts a picked offset by side.
 */
#include "survey/section_code_picker.h"

#include <cmath>

namespace {
FnElegirCodigoTransversal gElegir = nullptr;
FnElegirPuntoTransversal gElegirPunto = nullptr;
}  // namespace

void FijarElegirCodigoTransversal(FnElegirCodigoTransversal elegir) { gElegir = elegir; }

int ElegirCodigoTransversal(CWnd* padre, char* codigo, std::size_t tamano) {
  // Installed by the program at start-up.
  if (!gElegir) return 0;
  return gElegir(padre, codigo, tamano);
}

void FijarElegirPuntoTransversal(FnElegirPuntoTransversal elegir) { gElegirPunto = elegir; }

int ElegirPuntoTransversal(CWnd* padre, int conPK, double pk, PuntoTransversalElegido& punto) {
  // Installed by the program at start-up.
  if (!gElegirPunto) return 0;
  return gElegirPunto(padre, conPK, pk, punto);
}

int LadoDeDesplazamiento(double& desplazamiento, double tolerancia) {
  // The tolerance comes before the sign: with 0.05, an offset of -0.03 becomes 0.0 and gives 2,
  // while -0.20 stays as it is and gives 0.
  if (std::fabs(desplazamiento) <= tolerancia) {
    desplazamiento = 0.0;
    return 2;
  }
  return desplazamiento < 0.0 ? 0 : 1;
}
