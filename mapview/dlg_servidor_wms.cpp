#include "mapview/dlg_servidor_wms.h"

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

CDlgServidorWms::CDlgServidorWms(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

BOOL CDlgServidorWms::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 1, m_nombre.empty() ? 5 : 20));
  CDlgBase::OnInitDialog();
  SetDlgItemText(kIdEtiquetaNombre, ObtenerMensaje(0, 6, 22));
  SetDlgItemText(kIdNombre, m_nombre.c_str());
  SetDlgItemText(kIdUrl, m_url.c_str());
  SendDlgItemMessage(kIdNombre, EM_LIMITTEXT, kLongitudMaxima, 0);
  SendDlgItemMessage(kIdUrl, EM_LIMITTEXT, kLongitudMaxima, 0);
  return TRUE;
}

void CDlgServidorWms::OnOK() {
  std::string nombre = GetDlgItemText(kIdNombre);
  std::string url = GetDlgItemText(kIdUrl);
  if (nombre.empty()) {
    MensajeAviso(ObtenerMensaje(1, 1, 126));
    return;
  }
  // The list keeps each server as "name#URL".
  if (nombre.find('#') != std::string::npos) {
    MensajeAviso(ObtenerMensaje(0, 10, 88));
    return;
  }
  if (url.empty()) {
    MensajeAviso(ObtenerMensaje(0, 10, 85));
    return;
  }
  if (nombre.size() > kLongitudMaxima) nombre.resize(kLongitudMaxima);
  if (url.size() > kLongitudMaxima) url.resize(kLongitudMaxima);
  m_nombre = nombre;
  m_url = url;
  CDlgBase::OnOK();
}
