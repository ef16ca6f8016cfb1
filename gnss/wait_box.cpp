#include "gnss/wait_box.h"

#include "gnss/receiver_forwarders.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

CDlgEspera::CDlgEspera(CWnd* padre) : CDlgBase(kPlantilla, padre) { FijarPantallaCompleta(false); }

BOOL CDlgEspera::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 3, 10));
  CDlgBase::OnInitDialog();
  SetTimer(kTemporizadorLectura, kEsperaMs, nullptr);
  FijarTextoControl(this, kIdTexto, ObtenerMensaje(1, 1, 64));
  return TRUE;
}

void CDlgEspera::OnTimer(UINT_PTR id) {
  if (id == kTemporizadorLectura) {
    // Killed before the read: a read that handles messages meanwhile must
    // not start a second one into the same list.
    KillTimer(kTemporizadorLectura);
    if (lista && GPSLeerFicherosReceptor(lista)) {
      EndDialog(IDOK);
    } else {
      MensajeError(ObtenerMensaje(1, 5, 39));
      EndDialog(IDCANCEL);
    }
  }
  CDlgBase::OnTimer(id);
}
