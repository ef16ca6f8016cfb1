#include "gnss/terminal_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "drivers/gps/mensaje_gps.h"
#include "gnss/driver_binding.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/list_text_width.h"
#include "gnss/terminal_script.h"
#include "gnss/terminal_script_dialog.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"

namespace {

// On a landscape screen the list is wider and shorter (dialog units).
const LugarControl kApaisado[] = {
    {CDlgTerminal::kIdLista, 2, 15, 181, 98},
    {CDlgTerminal::kIdParar, 2, 117, 58, 14},
    {CDlgTerminal::kIdBorrar, 63, 117, 58, 14},
    {CDlgTerminal::kIdComandos, 124, 117, 59, 14},
};

}  // namespace

CDlgTerminal::CDlgTerminal(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  FijarTitulo(ObtenerMensaje(1, 3, 30));
  AnadirBotonAceptar();
}

BOOL CDlgTerminal::OnInitDialog() {
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  lista_.SubclassDlgItem(kIdLista, this);
  Recibir();
  RECT r{};
  ::GetClientRect(lista_.m_hWnd, &r);
  lineasVisibles_ = std::max(1, static_cast<int>(r.bottom - r.top - 20) / 15);
  FijarTextoControl(this, kIdParar, ObtenerMensaje(1, 3, 31));
  FijarTextoControl(this, kIdBorrar, ObtenerMensaje(1, 3, 32));
  FijarTextoControl(this, kIdComandos, ObtenerMensaje(1, 3, 33));
  return TRUE;
}

void CDlgTerminal::Recibir() {
  GPSFijarVentanaSentencias(m_hWnd);
  recibiendo_ = true;
}

void CDlgTerminal::DejarDeRecibir() {
  GPSQuitarVentanaSentencias();
  recibiendo_ = false;
}

LRESULT CDlgTerminal::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == gMensajeGPS && gMensajeGPS != 0) {
    OnMensajeReceptor(wParam, lParam);
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgTerminal::OnMensajeReceptor(WPARAM wParam, LPARAM lParam) {
  char* copia = reinterpret_cast<char*>(lParam);
  if (wParam != kAvisoSentencia || !copia) return;
  // One posted before the window was withdrawn must not move the stopped
  // view under the technician's eyes.
  if (recibiendo_ && copia[0]) {
    // Only the line end goes: a sentence that arrived without one keeps its
    // last character.
    std::string texto = SinFinDeLinea(copia);
    if (lista_.GetCount() > lineasVisibles_) lista_.DeleteString(0);
    anillo_[escritura_] = texto;
    escritura_ = (escritura_ + 1) % kAnillo;
    lista_.SetCurSel(lista_.AddString(texto.c_str()));
  }
  std::free(copia);
}

void CDlgTerminal::PararOContinuar() {
  lista_.ResetContent();
  if (!recibiendo_) {
    Recibir();
    FijarTextoControl(this, kIdParar, ObtenerMensaje(1, 2, 59));
    return;
  }
  DejarDeRecibir();
  FijarTextoControl(this, kIdParar, ObtenerMensaje(1, 3, 13));
  for (int i = 0; i < kAnillo; ++i) {
    const std::string& texto = anillo_[(escritura_ + i) % kAnillo];
    if (texto.empty()) continue;
    lista_.AddString(texto.c_str());
    masAncho_ = std::max(masAncho_, AnchoTextoLista(lista_, texto));
  }
  lista_.SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(masAncho_ + 3));
  lista_.SetCurSel(lista_.GetCount() - 1);
}

void CDlgTerminal::Comandos() {
  if (recibiendo_) DejarDeRecibir();
  CDlgTerminalScript script(this);
  script.DoModal();
  Recibir();
}

BOOL CDlgTerminal::OnCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case kIdParar: PararOContinuar(); return TRUE;
    case kIdBorrar: lista_.ResetContent(); return TRUE;
    case kIdComandos: Comandos(); return TRUE;
    default: return CDlgBase::OnCommand(wParam, lParam);
  }
}

void CDlgTerminal::Cerrar(int resultado) {
  if (recibiendo_) DejarDeRecibir();
  Sleep(500);
  // Sentences posted before the window was withdrawn would die with it,
  // and their copies with them: they are taken and freed here.
  MSG m;
  while (gMensajeGPS && ::PeekMessage(&m, m_hWnd, gMensajeGPS, gMensajeGPS, PM_REMOVE))
    if (m.wParam == kAvisoSentencia) std::free(reinterpret_cast<void*>(m.lParam));
  EndDialog(resultado);
}

void CDlgTerminal::OnOK() { Cerrar(IDOK); }
void CDlgTerminal::OnCancel() { Cerrar(IDCANCEL); }

int MostrarTerminal(CWnd* padre) {
  CDlgTerminal dlg(padre);
  dlg.DoModal();
  return 1;
}
