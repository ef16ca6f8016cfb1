#include "project/code_picker_dialog.h"

#include "platform/core/text.h"
#include "project/code_text.h"
#include "shell/control_text.h"
#include "shell/message_catalogue.h"

CDlgCodigos::CDlgCodigos(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarPantallaCompleta(false);
  AnadirBotonCancelar();
  AnadirBotonAceptar();
}

CDlgCodigos::~CDlgCodigos() = default;

void CDlgCodigos::ObtenerResultado(int& n, double r[4], int& u) const {
  n = numero;
  for (int i = 0; i < 4; ++i) r[i] = resultados[i];
  u = ultimo;
}

BOOL CDlgCodigos::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 44));
  CDlgBase::OnInitDialog();
  for (int id : {kIdInicio, kIdFin, kIdCierre, kIdCombo})
    if (CWnd* c = GetDlgItem(id)) c->ShowWindow(SW_HIDE);
  RECT r{};
  if (CWnd* combo = GetDlgItem(kIdCombo)) {
    combo->GetWindowRect(&r);
    ScreenToClient(&r);
  }
  // The button and the suffix list follow on the code list's right, wider
  // on a landscape screen: the code list gives them room in the window.
  if (GetSystemMetrics(SM_CXSCREEN) < GetSystemMetrics(SM_CYSCREEN)) r.right -= 40;
  else r.right -= 70;
  control_ = std::make_unique<CComboSufCodigos>(this, r.left, r.top, r.right, r.bottom, modo, conBoton, conSufijos,
                                                codigo.c_str());
  FijarTextoControl(this, kIdEtiqueta, ObtenerMensaje(0, 1, 63));
  FijarTextoControl(this, kIdFin, ObtenerMensaje(1, 5, 73));
  FijarTextoControl(this, kIdCancelar, ObtenerMensaje(1, 1, 53));
  return TRUE;
}

void CDlgCodigos::OnOK() {
  std::string leido;
  // Codes that would not fit a point: the control beeped, the picker stays.
  if (!control_->LeerCodigos(leido)) return;
  tipo = control_->EsLinea();
  if (conSufijos && control_->Sufijos()) tipos = control_->Sufijos()->tipos;
  char t[kLongitudCodigo + 1];
  plat::CopyBounded(t, sizeof t, leido.c_str());
  RecortarCodigo(t);
  codigo = t;
  CDlgBase::OnOK();
}

void CDlgCodigos::Sufijo(int id) {
  char t[kLongitudCodigo + 1] = "";
  GetDlgItemText(kIdCombo, t, sizeof t);
  if (!t[0] || TieneSufijoCodigo(t)) return;
  if (id == kIdInicio) AnadirSufijoInicio(t);
  else if (id == kIdFin) AnadirSufijoFin(t);
  else AnadirSufijoCierre(t);
  SetDlgItemText(kIdCombo, t);
}

BOOL CDlgCodigos::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam)) {
      case kIdInicio:
      case kIdFin:
      case kIdCierre: Sufijo(LOWORD(wParam)); return TRUE;
      case kIdCancelar: CDlgBase::OnCancel(); return TRUE;
      default: break;
    }
  return CDlgBase::OnCommand(wParam, lParam);
}
