#include "gnss/receiver_status_screen.h"

#include <string>

#include "gnss/receiver_forwarders.h"
#include "gnss/satellites_dialog.h"
#include "platform/ui/window.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"

namespace {

// On a landscape screen the tab control is wider and shorter (dialog units).
const LugarControl kApaisado[] = {{CDlgEstadoGPS::kIdPestanas, 0, 12, 185, 124}};

void MenuTitulo(void* contexto, int) {
  auto* d = static_cast<CDlgEstadoGPS*>(static_cast<CDlgBase*>(contexto));
  d->VaciarMenuEmergente();
  d->AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  const std::string entrada = std::string(" ") + ObtenerMensaje(1, 9, 19);
  d->AnadirOpcionMenu(0, entrada.c_str(), [](void* c, int) {
    static_cast<CDlgEstadoGPS*>(static_cast<CDlgBase*>(c))->MenuSatelites();
  }, contexto, 0);
  d->MostrarMenuEmergente();
}

}  // namespace

CDlgEstadoGPS::CDlgEstadoGPS(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(1, 1, 10));
  AnadirBotonCancelar();
  if (GPSPermiteMascaraSatelites()) AnadirBotonTitulo(MenuTitulo, static_cast<CDlgBase*>(this), 0);
}

BOOL CDlgEstadoGPS::OnInitDialog() {
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  pestanas_.SubclassDlgItem(kIdPestanas, this);
  pestanas_.InsertItem(0, ObtenerMensaje(1, 2, 54));
  pestanas_.InsertItem(1, ObtenerMensaje(1, 2, 56));
  pestanas_.InsertItem(2, ObtenerMensaje(1, 6, 96));
  // The pages lie over the tab control's page area, in this screen's pixels.
  RECT area{};
  ::GetWindowRect(pestanas_.m_hWnd, &area);
  POINT origen{0, 0};
  ::ClientToScreen(m_hWnd, &origen);
  ::OffsetRect(&area, -origen.x, -origen.y);
  pestanas_.AdjustRect(FALSE, &area);
  posicion_.Create(CPaginaPosicionGPS::kPlantilla, this);
  satelites_.Create(CPaginaSatelitesGPS::kPlantilla, this);
  radio_.Create(CPaginaEnlaceRadio::kPlantilla, this);
  for (int i = 0; i < 3; ++i) {
    CDialog* p = Pagina(i);
    ::SetWindowPos(p->m_hWnd, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top, 0);
    p->ShowWindow(i == 0 ? SW_SHOW : SW_HIDE);
  }
  return TRUE;
}

CDialog* CDlgEstadoGPS::Pagina(int i) {
  if (i == 1) return &satelites_;
  if (i == 2) return &radio_;
  return &posicion_;
}

BOOL CDlgEstadoGPS::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* h = reinterpret_cast<const NMHDR*>(lParam);
  if (h && h->hwndFrom == pestanas_.m_hWnd) {
    if (h->code == TCN_SELCHANGING) {
      Pagina(actual_)->ShowWindow(SW_HIDE);
      *result = FALSE;
      return TRUE;
    }
    if (h->code == TCN_SELCHANGE) {
      actual_ = pestanas_.GetCurSel();
      Pagina(actual_)->ShowWindow(SW_SHOW);
      if (actual_ == 1) satelites_.Iniciar();
      else if (actual_ == 2) radio_.Iniciar();
      else posicion_.Refrescar();
      return TRUE;
    }
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

void CDlgEstadoGPS::MenuSatelites() {
  CDlgSatelites dlg(this);
  if (dlg.LeerSatelites()) dlg.DoModal();
}

void CDlgEstadoGPS::Cerrar(int resultado) {
  posicion_.TerminarSalida();
  for (int i = 0; i < 3; ++i)
    if (Pagina(i)->m_hWnd) Pagina(i)->DestroyWindow();
  EndDialog(resultado);
}

void CDlgEstadoGPS::OnCancel() { Cerrar(IDCANCEL); }
void CDlgEstadoGPS::OnOK() { Cerrar(IDOK); }

void MostrarEstadoGPS(CDlgBase* padre) {
  if (padre) padre->SuspenderRefresco();
  CDlgEstadoGPS dlg(padre);
  dlg.DoModal();
  if (padre) padre->ReanudarRefresco();
}
