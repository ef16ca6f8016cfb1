/*
 * Moves numbers between the set-ups' text fields and variables, and builds on that the
 * cross-section pick and the reading of an alignment's end stations.
 */
#include "survey/stakeout/setup_fields.h"

#include <cstdio>

#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/section_code_picker.h"

void FijarRealControl(CWnd* dlg, int id, const char* formato, double v) {
  char t[64];
  std::snprintf(t, sizeof t, formato, v);
  FijarTextoControl(dlg, id, t);
}

double RealDeControl(CWnd* dlg, int id) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  double v = 0.0;
  EsReal(t, v);
  return v;
}

int LeerRealControl(CWnd* dlg, int id, double& v) {
  char t[300] = "";
  dlg->GetDlgItemText(id, t, sizeof t);
  // An empty text is turned down before EsReal sees it, so v then keeps the caller's value.
  return t[0] && EsReal(t, v) ? 1 : 0;
}

int ElegirPuntoDesdePK(CWnd* dlg, int idPK, PuntoTransversalElegido& punto) {
  double pk = 0.0;
  const int conPK = LeerRealControl(dlg, idPK, pk);
  // conPK tells the panel whether pk came from the field. On a cancel the field keeps its text.
  if (!ElegirPuntoTransversal(dlg, conPK, pk, punto)) return 0;
  FijarRealControl(dlg, idPK, "%0.8lf", punto.pk);
  return 1;
}

int LeerPKExtremosEje(const char* rutaEje, double& primero, double& ultimo) {
  char eje[kLongitudRutaProyecto];
  // The pointer is tested before its first character is read, so null is accepted.
  if (rutaEje && rutaEje[0]) plat::CopyBounded(eje, sizeof eje, rutaEje);
  else if (ObtenerFicheroEje(eje, 1) != 1) return 0;
  if (!PKInicialFinalEje(eje, primero, ultimo)) {
    MensajeError(ObtenerMensaje(1, 7, 163));
    return 0;
  }
  return 1;
}
