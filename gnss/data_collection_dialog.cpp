#include "gnss/data_collection_dialog.h"

#include "platform/core/text.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CDlgTomaDatos::CDlgTomaDatos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgTomaDatos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 50));
  CDlgBase::OnInitDialog();
  const RegistroConfiguracion& c = gConfiguracion;
  SetDlgItemText(kIdSufijo, c.SufCodigo);
  CheckDlgButton(kIdAdicionar, c.ChekCodigo ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdRepeticiones, c.PuntosRep ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdAlfabetico, c.OrdenCodigos == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kIdRecientes, c.OrdenCodigos == 1 ? BST_CHECKED : BST_UNCHECKED);
  // Repetitions are checked elsewhere: the box stays hidden and unread.
  if (CWnd* r = GetDlgItem(kIdRepeticiones)) r->ShowWindow(SW_HIDE);
  const struct {
    int id, g, i;
  } textos[] = {{1385, 2, 44}, {1795, 2, 45}, {kIdAdicionar, 2, 46}, {kIdRepeticiones, 2, 47},
                {2215, 1, 190}, {kIdAlfabetico, 1, 191}, {kIdRecientes, 1, 192}};
  for (const auto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.g, t.i));
  return TRUE;
}

void CDlgTomaDatos::OnOK() {
  RegistroConfiguracion& c = gConfiguracion;
  plat::CopyBounded(c.SufCodigo, sizeof c.SufCodigo, GetDlgItemText(kIdSufijo));
  c.ChekCodigo = IsDlgButtonChecked(kIdAdicionar) == BST_CHECKED ? 1 : 0;
  c.OrdenCodigos = IsDlgButtonChecked(kIdRecientes) == BST_CHECKED ? 1 : 0;
  // The settings writer tells of a failed save itself; the screen stays.
  if (GrabarConfiguracion(c)) CDlgBase::OnOK();
}
