/*
 * Takes three typed coordinates and either returns them to the opener or appends them to the job's
 * points. Both ways go through LeerCampos, which validates before it converts. OK sets x, y and z
 * and closes, while Grabar works on local values, leaves those members alone and keeps the dialog
 * open.
 */
#include "survey/coordinate_input_dialog.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/geographic_entry.h"
#include "project/coordinate_labels.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// No limits: the unset value at both ends.
constexpr double kSinLimite = -99999999.0;

}  // namespace

CDlgEntradaCoordenadas::CDlgEntradaCoordenadas(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgEntradaCoordenadas::OnInitDialog() {
  const char* titulo = ObtenerMensaje(2, 9, 44);
  FijarTitulo(titulo);
  CDlgBase::OnInitDialog();
  SetWindowText(titulo);
  char ex[kLongitudNombreCoordenada], ey[kLongitudNombreCoordenada], ez[kLongitudNombreCoordenada];
  NombresCoordenadas(ex, ey, ez);
  FijarTextoControl(this, kIdEtiquetaX, ex);
  FijarTextoControl(this, kIdEtiquetaY, ey);
  FijarTextoControl(this, kIdEtiquetaZ, ez);
  FijarTextoControl(this, kIdGrabar, ObtenerMensaje(0, 1, 49));
  // Subclassing needs an existing control, so it is done here and not in the constructor.
  grabar_.SubclassDlgItem(kIdGrabar, this);
  grabar_.LoadBitmaps(473, 474, 479, 0);
  return TRUE;
}

BOOL CDlgEntradaCoordenadas::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdGrabar:
        Grabar();
        return TRUE;
      case kIdCancelar:
        OnCancel();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// All fields are validated before the first is converted, so on false the caller's variables are
// still unset and must not be used.
bool CDlgEntradaCoordenadas::LeerCampos(double& cx, double& cy, double& cz) {
  for (int id : {kIdX, kIdY, kIdZ})
    if (!ValidarControl(this, id, kCampoReal, kSinLimite, kSinLimite)) return false;
  auto valor = [this](int id) {
    char t[300] = "";
    GetDlgItemText(id, t, sizeof t);
    return std::atof(t);
  };
  cx = valor(kIdX), cy = valor(kIdY), cz = valor(kIdZ);
  return true;
}

void CDlgEntradaCoordenadas::OnOK() {
  double cx, cy, cz;
  if (!LeerCampos(cx, cy, cz)) return;
  x = cx, y = cy, z = cz;
  EndDialog(IDOK);
}

// NuevoPunto prepares the record first; the typed coordinates are then put over it, and the rest
// of the record stays as prepared.
void CDlgEntradaCoordenadas::Grabar() {
  double cx, cy, cz;
  if (!LeerCampos(cx, cy, cz)) return;
  RegistroPunto r;
  {
    // The inner block ends the wait cursor before the closing message, which waits for the user.
    CWaitCursor espera;
    char ruta[kLongitudRutaProyecto];
    if (!ObtenerFicheroPuntos(ruta)) return;  // it says so itself
    NuevoPunto(r, ruta);
    r.X = cx, r.Y = cy, r.Z = cz;
    if (!AnadirRegistroFichero(ruta, kDatosPunto, &r)) {
      MensajeError(ObtenerMensaje(0, 3, 20));
      return;
    }
  }
  char texto[512];
  // The name comes from the record, as the user typed none, and tells which point was created.
  std::snprintf(texto, sizeof texto, "%s %s", ObtenerMensaje(0, 4, 68), r.Nombre);
  MensajeInformacion(texto);
}
