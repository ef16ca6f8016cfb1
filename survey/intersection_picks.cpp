#include "survey/intersection_picks.h"

#include <cstdlib>

#include "gnss/coordinate_entry.h"
#include "gnss/geographic_entry.h"
#include "platform/ui/wnd.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"

void ElegirPuntoInterseccion(CWnd* dlg, int etiqueta, const char* titulo, PuntoElegidoInterseccion& p) {
  EntradaCoordenadas e;
  e.titulo = titulo;
  e.x = p.punto.x, e.y = p.punto.y, e.z = p.punto.z;
  if (PedirCoordenadas(e) != IDOK) {
    FijarTextoControl(dlg, etiqueta, "");
    return;
  }
  p.punto = CPunto3D(e.x, e.y, e.z);
  p.elegido = true;
  // A typed point has no name: its source says it was chosen.
  FijarTextoControl(dlg, etiqueta, e.nombre[0] ? e.nombre : e.fuente);
}

bool LeerRadioInterseccion(CWnd* dlg, int id, double& radio) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  radio = 0.0;
  if (!t[0]) return true;
  // "1,5" would read as 1 and give crossings of a circle nobody typed.
  if (!ValidarControl(dlg, id, kCampoReal, -99999999.0, -99999999.0)) return false;
  radio = std::atof(t);
  return true;
}
