/*
 * Builds a point record from the controls of whichever dialog calls it and inserts it in the job's
 * point file. Each check returns false before the file is written, and true means the point is
 * stored and the user told.
 */
#include "survey/intersection_point_store.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/geographic_entry.h"
#include "gnss/rover_setup.h"
#include "platform/ui/wnd.h"
#include "project/current_job.h"
#include "project/data_records.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

bool GrabarPuntoInterseccion(CWnd* dlg, int idNumero, int idCodigo, const int (&idCoordenadas)[3],
                             int indiceSinNumero) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPuntos(ruta)) return false;
  RegistroPunto r;
  // Prepares the whole record first; name, code, attribute and coordinates are replaced below.
  NuevoPunto(r, ruta);
  char numero[300] = "";
  dlg->GetDlgItemText(idNumero, numero, sizeof numero);
  if (!numero[0]) {
    MensajeError(ObtenerMensaje(0, 4, indiceSinNumero));
    return false;
  }
  // The upper limits leave room for the terminating zero in the record's arrays. The name needs at
  // least one character, while the code may be empty.
  if (!ValidarControl(dlg, idNumero, kCampoNombre, 1, static_cast<int>(sizeof r.Nombre) - 1) ||
      !ValidarControl(dlg, idCodigo, kCampoNombre, 0, static_cast<int>(sizeof r.Codigo) - 1))
    return false;
  std::snprintf(r.Nombre, sizeof r.Nombre, "%s", numero);
  // A blank or tab would split the point's line when it is read back.
  NombrePuntoSeguro(r.Nombre);
  dlg->GetDlgItemText(idCodigo, r.Codigo, sizeof r.Codigo);
  r.Atributo[0] = '\0';
  double v[3];
  for (int i = 0; i < 3; ++i) {
    char t[64] = "";
    dlg->GetDlgItemText(idCoordenadas[i], t, sizeof t);
    v[i] = std::atof(t);
  }
  r.X = v[0], r.Y = v[1], r.Z = v[2];
  // A failed insertion says so itself.
  if (!InsertarPuntoOrdenado(ruta, r, &gConfiguracion)) return false;
  MensajeInformacion(ObtenerMensaje(0, 4, 78));
  return true;
}
