/*
 * Shared ground for the map screens. Disponer turns margins into a map area and a status
 * rectangle, the data exchange ties the two controls to their members, and OnInitDialog gives the
 * status control its font and place. Disponer has to run before OnInitDialog, which is where this
 * class applies the status rectangle.
 */
#include "survey/stakeout/graphic_screen_base.h"

#include "mapview/barra_botones.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/window.h"
#include "survey/stakeout/graphic_screen_layout.h"
#include "survey/stakeout/guidance.h"

// Target and position start at the value the guidance code reads as not set, so they can't pass
// for a point at the origin.
CDlgGraficoBase::CDlgGraficoBase(CWnd* padre)
    : CDlgBase(kPlantilla, padre),
      m_objetivo(kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo),
      m_posicion(kSinValorReplanteo, kSinValorReplanteo, kSinValorReplanteo) {}

CDlgGraficoBase::~CDlgGraficoBase() {
  // WM_SETFONT doesn't hand the font over to the control, so the object that created it deletes
  // it.
  if (fuenteEstado_) ::DeleteObject(fuenteEstado_);
}

void CDlgGraficoBase::Disponer(int arriba, int abajo, int lineas) {
  const DisposicionGrafica d =
      CalcularDisposicion(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), arriba, abajo, lineas);
  m_vista.FijarOrigen(d.xVista, d.yVista);
  m_vista.FijarTamano(d.anchoVista, d.altoVista);
  m_rectEstado = d.estado;
}

void CDlgGraficoBase::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdVista, m_vista);
  DDX_Control(dx, kIdEstado, m_controlEstado);
}

BOOL CDlgGraficoBase::OnInitDialog() {
  CDlgBase::OnInitDialog();
  // The screen's 18-pixel font needs 19 pixels a line; the status lines
  // have 18.
  if (!fuenteEstado_) fuenteEstado_ = ::CreateFont(16, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 32, "Arial");
  if (m_controlEstado.m_hWnd)
    ::SendMessage(m_controlEstado.m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(fuenteEstado_), TRUE);
  // An empty rectangle, as when Disponer was not called, leaves the status control where the
  // template put it.
  if (!IsRectEmpty(&m_rectEstado) && m_controlEstado.m_hWnd) {
    const RECT& r = m_rectEstado;
    ::SetWindowPos(m_controlEstado.m_hWnd, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top,
                   SWP_SHOWWINDOW);
  }
  return TRUE;
}

void CDlgGraficoBase::MostrarEstado() {
  if (m_controlEstado.m_hWnd) m_controlEstado.SetWindowText(m_estado);
}

void CDlgGraficoBase::OnOK() {
  // The flag is atomic, so a thread other than the UI's can hold the screen open while it works.
  if (!m_ocupado) CDlgBase::OnOK();
}

void CDlgGraficoBase::OnCancel() {
  if (!m_ocupado) CDlgBase::OnCancel();
}

void CDlgGraficoBase::MostrarCapasVista(CVistaMapa& vista) { ComandoCapas(&vista, nullptr); }

void CDlgGraficoBase::MostrarPropiedadesVista(CVistaMapa& vista) { ComandoPropiedades(&vista, nullptr); }
