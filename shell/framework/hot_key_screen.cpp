#include "shell/framework/hot_key_screen.h"

#include "platform/ui/shell.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CDlgTeclaRapida::CDlgTeclaRapida(CWnd* padre) : CDlgBase(kPlantilla, padre) { FijarPantallaCompleta(false); }

BOOL CDlgTeclaRapida::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 49));
  SetDlgItemText(kIdTexto, ObtenerMensaje(0, 2, 93));
  CDlgBase::OnInitDialog();
  GXOpenInput();
  return TRUE;
}

BOOL CDlgTeclaRapida::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && m_hWnd) {
    int tecla = static_cast<int>(msg->wParam);
    // Keys that edit or leave cannot be the hot key.
    if (tecla == VK_BACK || tecla == VK_SHIFT || tecla == VK_CONTROL || tecla == VK_ESCAPE || tecla == VK_DELETE) {
      MensajeError(ObtenerMensaje(0, 2, 94));
    } else {
      gConfiguracion.TeclaRapida = tecla;
    }
    GrabarConfiguracion(gConfiguracion);
    GXCloseInput();
    CDlgBase::OnOK();
  }
  return CDlgBase::PreTranslateMessage(msg);
}
