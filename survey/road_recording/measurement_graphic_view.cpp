/*
 * Runs a full-screen map whose contents are loaded shortly after it opens, then follows the
 * receiver position. OnInitDialog starts a worker that only posts a message; WindowProc turns that
 * message into Cargar on the window's own thread, and Cargar hooks up Refrescar when a receiver is
 * connected. The busy flag starts true and is cleared at the end of the load, so Refrescar and the
 * quick key do nothing until the map is filled. The host has to set the load and menu callbacks
 * before the dialog opens, since each is read once during start-up.
 */
#include "survey/road_recording/measurement_graphic_view.h"

#include <cstdio>

#include "gnss/current_position.h"
#include "gnss/measuring_bar.h"
#include "gnss/receiver_services.h"
#include "gnss/rover_setup.h"
#include "platform/core/clock.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"
#include "shell/control_text.h"
#include "shell/geometry/angulos.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "survey/measure/measurement_screen.h"

namespace {

constexpr UINT kMensajeCargar = WM_APP + 7;
constexpr DWORD kEsperaCarga = 500;

CDlgGraficoMedicion* Vista(void* c) { return static_cast<CDlgGraficoMedicion*>(c); }

}  // namespace

CDlgGraficoMedicion::CDlgGraficoMedicion(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  const int ancho = GetSystemMetrics(SM_CXSCREEN), alto = GetSystemMetrics(SM_CYSCREEN);
  m_vista.FijarOrigen(0, kAltoTitulo + 1);
  // On a screen 320 pixels high the map gets 320 - 18 - 22 - 34 - 2 = 244 pixels, from y 23 up to
  // y 267, where the status line begins.
  m_vista.FijarTamano(ancho, alto - kAltoFila - kAltoTitulo - kAltoBanda - 2);
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  CDlgBase* base = this;  // the bar's context is the screen as a CDlgBase
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
}

CDlgGraficoMedicion::~CDlgGraficoMedicion() { PararEspera(); }

void CDlgGraficoMedicion::FijarCarga(AvisoGraficoMedicion f, void* contexto) {
  carga_ = f;
  contextoCarga_ = contexto;
}
void CDlgGraficoMedicion::FijarGrabacion(AvisoGraficoMedicion f, void* contexto) {
  grabacion_ = f;
  contextoGrabacion_ = contexto;
}
void CDlgGraficoMedicion::FijarMenuTitulo(FuncionMarco f, void* contexto, int datos) {
  menu_ = f;
  contextoMenu_ = contexto;
  datosMenu_ = datos;
}
void CDlgGraficoMedicion::FijarTextoEstado(TextoEstadoGrafico f, void* contexto) {
  estado_ = f;
  contextoEstado_ = contexto;
}
void CDlgGraficoMedicion::FijarUltimo(double x, double y, double z) {
  ultimo_[0] = x, ultimo_[1] = y, ultimo_[2] = z;
}

void CDlgGraficoMedicion::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdVista, m_vista);
}

BOOL CDlgGraficoMedicion::OnInitDialog() {
  FijarTitulo(modo == kModoEje ? ObtenerMensaje(0, 1, 29) : ObtenerMensaje(1, 1, 22));
  if (menu_) AnadirBotonTitulo(menu_, contextoMenu_, datosMenu_);
  CDlgBase::OnInitDialog();
  // Leaving here comes before the hardware keys are taken, so entrada_ stays false and OnDestroy
  // does not release what was never opened.
  if (!PrepararMovil(this, 0, 1)) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  const int ancho = GetSystemMetrics(SM_CXSCREEN), alto = GetSystemMetrics(SM_CYSCREEN);
  // The dialog font needs one pixel more than the row: the text takes the
  // last pixel of the gap under the map.
  if (CWnd* c = GetDlgItem(kIdEstado))
    c->MoveWindow(0, alto - kAltoFila - kAltoBanda - 1, ancho, kAltoFila + 1, FALSE);
  FijarFuenteControl(kIdEstado);
  GXOpenInput();
  entrada_ = true;
  // Counts the opening as a key press, so the quick key is ignored for the first half second.
  gUltimaTeclaRapida = GetTickCount();
  // The worker gets a copy of the handle and never touches the dialog object from its own thread.
  HWND ventana = m_hWnd;
  espera_.Start([ventana](plat::Worker& w) {
    if (w.SleepFor(kEsperaCarga)) ::PostMessage(ventana, kMensajeCargar, 0, 0);
  });
  return TRUE;
}

LRESULT CDlgGraficoMedicion::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMensajeCargar) {
    Cargar();
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

void CDlgGraficoMedicion::Cargar() {
  // The load callback can open a box that pumps messages, so refreshes and key presses arriving
  // meanwhile must find the screen busy.
  ocupado_ = true;
  if (carga_) carga_(&m_vista, contextoCarga_, this);
  cargado_ = true;
  if (GPSConectado(0)) {
    FijarRefrescoSecundario([](void* c, int) { Vista(c)->Refrescar(); }, this, 0);
  } else {
    SuspenderRefresco();
    if (CWnd* c = GetDlgItem(kIdRefresco)) c->EnableWindow(FALSE);
  }
  ocupado_ = false;
}

void CDlgGraficoMedicion::Refrescar() {
  if (ocupado_) return;
  PosicionGPS p;
  char texto[256];
  if (!ObtenerPosicionGPS(p)) {
    FijarTextoControl(this, kIdEstado, ObtenerMensaje(1, 5, 55));
    return;
  }
  m_vista.ActualizarPosicion(CPunto3D(p.x, p.y, p.z), NormalizarAngulo(gVelocidadGPS.rumbo - RotacionSistemaLocal()));
  // Leaves the status line blank when there is no status callback or it writes nothing.
  texto[0] = '\0';
  if (modo == kModoEje) std::snprintf(texto, sizeof texto, "%s %0.2lf", ObtenerMensaje(0, 1, 80), pk);
  else if (estado_) estado_(contextoEstado_, p, texto, static_cast<int>(sizeof texto));
  FijarTextoControl(this, kIdEstado, texto);
}

BOOL CDlgGraficoMedicion::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && static_cast<int>(msg->wParam) == gConfiguracion.TeclaRapida) {
    // One press a half second, as on the measuring screens: a key that
    // bounces must not record the same position twice.
    if (GetTickCount() - gUltimaTeclaRapida > 499) {
      // The time is noted after the callback returns, so the half second runs from the end of a
      // recording. It is noted even when nothing was recorded.
      if (grabacion_ && !ocupado_) grabacion_(&m_vista, contextoGrabacion_, this);
      gUltimaTeclaRapida = GetTickCount();
    }
    return TRUE;
  }
  return CDlgBase::PreTranslateMessage(msg);
}

void CDlgGraficoMedicion::PararEspera() {
  espera_.RequestStop();
  espera_.Join();
}

void CDlgGraficoMedicion::OnDestroy() {
  // The worker is joined while the window still exists, so it cannot post to a dead handle.
  PararEspera();
  if (entrada_) GXCloseInput();
  entrada_ = false;
  CDlgBase::OnDestroy();
}
