#include "gnss/base_source_dialog.h"

#include "geodesy/localsys/active_local_system.h"
#include "gnss/base_from_file_dialog.h"
#include "gnss/base_setup_dialog.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_systems.h"
#include "platform/core/text.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CDlgPosicionBase::CDlgPosicionBase(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgPosicionBase::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 3, 18));
  CDlgBase::OnInitDialog();
  eleccion_ = 0;
  FijarTextoControl(this, 1489, ObtenerMensaje(1, 1, 74));
  FijarTextoControl(this, kIdDesconocida, ObtenerMensaje(1, 3, 15));
  FijarTextoControl(this, kIdFichero, ObtenerMensaje(1, 3, 16));
  FijarTextoControl(this, kIdManual, ObtenerMensaje(1, 3, 17));
  CheckDlgButton(kIdDesconocida, BST_CHECKED);
  // Local coordinates that cannot be taken back to the job's system: only
  // the base's own position can be used.
  if (gConfiguracion.TipoCoordenadas == 3 && !HayLocalizacionInversa())
    for (int id : {kIdFichero, kIdManual}) GetDlgItem(id)->EnableWindow(FALSE);
  return TRUE;
}

void CDlgPosicionBase::OnOK() {
  eleccion_ = IsDlgButtonChecked(kIdFichero) == BST_CHECKED  ? 1
              : IsDlgButtonChecked(kIdManual) == BST_CHECKED ? 2
                                                              : 0;
  if (eleccion_ == 1) {
    CDlgBaseDesdeFichero fichero(this);
    plat::CopyBounded(fichero.rutaEstilo, sizeof fichero.rutaEstilo, rutaEstilo);
    if (fichero.DoModal() == kBaseIniciada) EndDialog(IDOK);
    return;
  }
  CDlgConfigurarBase base(this, eleccion_);
  plat::CopyBounded(base.rutaEstilo, sizeof base.rutaEstilo, rutaEstilo);
  base.DoModal();
  EndDialog(IDOK);
}

void AbrirPosicionBase(CWnd* padre) {
  CDlgPosicionBase dlg(padre);
  RutaFicheroEstilo(dlg.rutaEstilo, gConfiguracion.EstiloBase);
  dlg.DoModal();
}
