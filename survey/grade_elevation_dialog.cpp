/*
 * Looks up the elevation and grade of the job's grade line at a typed station. OnInitDialog finds
 * the file and its first and last stations, which Calcular then uses as the limits for each
 * request. The screen stays open, so stations can be tried one after another.
 */
#include "survey/grade_elevation_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/geographic_entry.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/rasante.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_catalogue.h"

CDlgCotaRasante::CDlgCotaRasante(CWnd* padre) : CDlgBase(kPlantilla, padre) { AnadirBotonCancelar(); }

BOOL CDlgCotaRasante::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, 47));
  CDlgBase::OnInitDialog();
  // The path must be obtained before its end stations can be read. If either step fails the dialog
  // ends at once with IDCANCEL, so Calcular never runs without limits.
  if (!ObtenerFicheroRasante(ruta_) || !PKExtremosRasante(ruta_, primero_, ultimo_)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  struct Texto {
    int id, indice;
  } textos[] = {{1629, 76}, {kIdCalcular, 87}, {1631, 78}, {1546, 86}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, 1, t.indice));
  return TRUE;
}

BOOL CDlgCotaRasante::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kIdCalcular && HIWORD(wParam) == BN_CLICKED) {
    Calcular();
    return TRUE;
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

void CDlgCotaRasante::Calcular() {
  if (!ValidarControl(this, kIdPK, kCampoReal, primero_, ultimo_)) return;
  // A failed station shows no results of the one before.
  FijarTextoControl(this, kIdCota, "");
  FijarTextoControl(this, kIdPendiente, "");
  char t[300] = "";
  GetDlgItemText(kIdPK, t, sizeof t);
  const double pk = std::atof(t);
  double cota = 0.0, pendiente = 0.0;
  if (!CotaRasanteDeFichero(ruta_, pk, cota, true)) return;
  // A missing grade does not spoil the result: the elevation is still shown, with a grade of
  // 0.000000.
  if (!PendienteRasanteEnPKFichero(pendiente, ruta_, pk)) pendiente = 0.0;
  char texto[64];
  std::snprintf(texto, sizeof texto, "%0.3lf", cota);
  FijarTextoControl(this, kIdCota, texto);
  std::snprintf(texto, sizeof texto, "%0.6lf", pendiente);
  FijarTextoControl(this, kIdPendiente, texto);
}
