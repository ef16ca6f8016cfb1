#include "app/exports/report_components_dialog.h"

#include "app/exports/observation_exports.h"
#include "platform/ui/controls.h"
#include "shell/framework/screen_bars.h"
#include "shell/message_catalogue.h"

CDlgComponentesInforme::CDlgComponentesInforme(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(0, 1, 4));
  AnadirBotonAceptar();
}

BOOL CDlgComponentesInforme::OnInitDialog() {
  CDlgBase::OnInitDialog();
  Colocar();
  for (int i = 0; i < kComponentesInforme; ++i)
    SendDlgItemMessage(kIdLista, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(TextoListaComponente(i)));
  return TRUE;
}

// The list fills the screen under the title bar, in either orientation.
void CDlgComponentesInforme::Colocar() {
  RECT c{};
  ::GetClientRect(m_hWnd, &c);
  const int margen = DialogUnitsToPixels(9, 2, 2, 0, 0).left;
  const int arriba = BarrasPantalla::kAltoTitulo + margen;
  ::MoveWindow(::GetDlgItem(m_hWnd, kIdLista), margen, arriba, c.right - 2 * margen, c.bottom - margen - arriba, TRUE);
}

void CDlgComponentesInforme::OnOK() {
  Componentes.Vaciar();
  for (int i = 0; i < kComponentesInforme; ++i)
    if (SendDlgItemMessage(kIdLista, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) Componentes.Anadir(i);
  if (Componentes.Numero() == 0) return;
  CDlgBase::OnOK();
}

void CDlgComponentesInforme::OnCancel() { CDlgBase::OnCancel(); }
