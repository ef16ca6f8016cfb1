#pragma once
// A point of a set-up line, taken through the coordinate entry, with the
// text that says where it came from beside its "..." button.
#include <string>

#include "shell/geometry/punto3d.h"
#include "survey/stakeout/guidance.h"

class CWnd;

struct PuntoLineaReplanteo {
  CPunto3D punto{kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo};
  std::string descripcion;
  bool elegido = false;  // taken at least once
  bool Fijado() const;   // X, Y and Z all set
};

// Asks for the point, opening on the one held (none while unset). On OK
// the point and its source text are taken; on cancel the point stays and
// so does its text unless vaciarAlCancelar. The label shows the text.
void ElegirPuntoLinea(CWnd* dlg, int etiqueta, const char* titulo, PuntoLineaReplanteo& p, bool vaciarAlCancelar);

// The check every line set-up makes on OK: both points chosen, apart in
// plan; false after the message.
bool LineaValida(const PuntoLineaReplanteo& p1, const PuntoLineaReplanteo& p2);
