/*
 * Shows the two slopes with three decimals in the settings' slope unit and, on OK, converts the
 * typed numbers back into the two public fields. The fields are read when the dialog opens and
 * written only after both controls pass validation, so a refused value leaves the opener's slopes
 * as they were.
 */
#include "survey/continuous/optional_slopes_dialog.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "gnss/geographic_entry.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/geometry/unidades.h"
#include "shell/message_catalogue.h"

namespace {

// Compared with the number as typed, so it is in the display unit and not an x/y ratio.
constexpr double kTaludMinimo = 0.001;
constexpr double kSinMaximo = -99999999.0;

}  // namespace

CDlgTaludesOpcionales::CDlgTaludesOpcionales(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgTaludesOpcionales::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 7, 144));
  CDlgBase::OnInitDialog();
  char texto[64];
  std::snprintf(texto, sizeof texto, "%0.3lf", PendienteAUnidad(gUnidadTaludes, taludTerraplen));
  FijarTextoControl(this, kIdTerraplen, texto);
  std::snprintf(texto, sizeof texto, "%0.3lf", PendienteAUnidad(gUnidadTaludes, taludDesmonte));
  FijarTextoControl(this, kIdDesmonte, texto);
  FijarTextoControl(this, kIdGrupoDesmonte, ObtenerMensaje(1, 7, 152));
  FijarTextoControl(this, kIdGrupoTerraplen, ObtenerMensaje(1, 7, 153));
  char sufijo[16] = "", etiqueta[128];
  SufijoUnidadPendiente(gUnidadTaludes, sufijo, sizeof sufijo);
  std::snprintf(etiqueta, sizeof etiqueta, "%s%s", ObtenerMensaje(0, 2, 82), sufijo);
  FijarTextoControl(this, kIdEtiquetaDesmonte, etiqueta);
  FijarTextoControl(this, kIdEtiquetaTerraplen, etiqueta);
  return TRUE;
}

void CDlgTaludesOpcionales::OnOK() {
  // Both controls are checked before either slope is written, so a bad fill value cannot leave a
  // new cut slope beside the old fill one. On a refusal the base OnOK is not reached.
  if (!ValidarControl(this, kIdDesmonte, kCampoReal, kTaludMinimo, kSinMaximo) ||
      !ValidarControl(this, kIdTerraplen, kCampoReal, kTaludMinimo, kSinMaximo))
    return;
  taludDesmonte = PendienteDesdeUnidad(gUnidadTaludes, std::atof(GetDlgItemText(kIdDesmonte).c_str()));
  taludTerraplen = PendienteDesdeUnidad(gUnidadTaludes, std::atof(GetDlgItemText(kIdTerraplen).c_str()));
  CDlgBase::OnOK();
}
