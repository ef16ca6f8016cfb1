#include "gnss/epoch_dialog.h"

#include <cstdio>

#include "gnss/epoch_list_dialog.h"
#include "platform/gdi/gdi.h"
#include "shell/message_catalogue.h"

CDlgEpocas::CDlgEpocas(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(1, 2, 7));
  AnadirBotonCancelar();
  FijarPantallaCompleta(false);
}

CDlgEpocas::~CDlgEpocas() {
  if (fuente_) ::DeleteObject(fuente_);
}

BOOL CDlgEpocas::OnInitDialog() {
  CDlgBase::OnInitDialog();
  fuente_ = ::CreateFont(27, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
  SendDlgItemMessage(kIdContador, WM_SETFONT, reinterpret_cast<WPARAM>(fuente_), TRUE);
  ::BringWindowToTop(m_hWnd);
  SetTimer(kIdTemporizadorCierre, 500);
  toma_.lista = lista;
  toma_.inversaLocal = inversaLocal;
  toma_.desplazamientos = desplazamientos;
  toma_.AvisarContador(m_hWnd, kMensajeContador);
  toma_.Iniciar();
  return TRUE;
}

void CDlgEpocas::OnCancel() { toma_.Cancelar(); }

LRESULT CDlgEpocas::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeContador) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%d", static_cast<int>(wParam));
    SetDlgItemText(kIdContador, texto);
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgEpocas::OnTimer(UINT_PTR id) {
  if (id == kIdTemporizadorCierre && toma_.Terminado()) {
    KillTimer(kIdTemporizadorCierre);
    // A cancelled run offers no list: it ends without a point.
    if (lista && toma_.Estado()) {
      CDlgListaEpocas l(this, &toma_.Epocas());
      if (l.DoModal() == IDOK) toma_.AceptarLista();
      else toma_.RechazarLista();
    }
    EndDialog(1);
  }
  CDlgBase::OnTimer(id);
}

// The count is redrawn on its own: its background must cover the last one.
HBRUSH CDlgEpocas::OnCtlColor(CDC* dc, CWnd* control, UINT tipo) {
  if (control && control->GetDlgCtrlID() == kIdContador) return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
  return CDlgBase::OnCtlColor(dc, control, tipo);
}
