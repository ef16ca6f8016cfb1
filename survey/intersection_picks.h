#pragma once
// What the two intersection input screens share: a point picked through the
// coordinate entry, with its name beside its "..." button, and a typed radius.
#include "shell/geometry/punto3d.h"

class CWnd;

struct PuntoElegidoInterseccion {
  CPunto3D punto;  // 0, 0, 0 until picked
  bool elegido = false;
};

// Asks for the point, showing the one held so far. A picked point's name, or
// where it came from when it has none, goes to the label; cancelled, the
// label is cleared and the point and its flag stay.
void ElegirPuntoInterseccion(CWnd* dlg, int etiqueta, const char* titulo, PuntoElegidoInterseccion& p);

// The radius field as a number, an empty field reading 0; false after the
// field's own warning when its text is not a number.
bool LeerRadioInterseccion(CWnd* dlg, int id, double& radio);
