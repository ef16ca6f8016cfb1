/*
 * Lets the user switch satellites on and off in memory and sends the result to the receiver only
 * on OK. LeerSatelites has to succeed before the dialog runs, since it fills the arrays the lists
 * show. A tap flips one entry and rebuilds its list, and OnOK sends the arrays back. While
 * glonassLeido_ is false, the GLONASS list is disabled and none of its states are sent.
 */
#include "gnss/satellites_dialog.h"

#include <cstring>
#include <string>

#include "gnss/receiver_forwarders.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"

namespace {

// On a landscape screen the two lists stand side by side.
const LugarControl kApaisado[] = {
    {CDlgSatelites::kIdGPS, 2, 15, 90, 122},
    {CDlgSatelites::kIdGLONASS, 94, 15, 90, 122},
};

}  // namespace

CDlgSatelites::CDlgSatelites(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

// GLONASS is optional: when it cannot be read the result is still 1 and only the GPS list can be
// used.
int CDlgSatelites::LeerSatelites() {
  CWaitCursor espera;
  std::memset(estadoGPSA_, 0, sizeof estadoGPSA_);
  std::memset(estadoGPSB_, 0, sizeof estadoGPSB_);
  std::memset(estadoGLONASSA_, 0, sizeof estadoGLONASSA_);
  std::memset(estadoGLONASSB_, 0, sizeof estadoGLONASSB_);
  glonassLeido_ = false;
  // Rows all "off" from a mask never read would switch every satellite off
  // on OK: without a GPS mask there is nothing to show.
  if (!GPSPermiteMascaraGPS() || !GPSObtenerMascaraGPS(estadoGPSA_, estadoGPSB_)) return 0;
  if (GPSPermiteActivarSatelites() && GPSPermiteMascaraGLONASS())
    glonassLeido_ = GPSObtenerMascaraGLONASS(estadoGLONASSA_, estadoGLONASSB_) != 0;
  // A failed read may have filled part of the arrays, so they are cleared again.
  if (!glonassLeido_) {
    std::memset(estadoGLONASSA_, 0, sizeof estadoGLONASSA_);
    std::memset(estadoGLONASSB_, 0, sizeof estadoGLONASSB_);
  }
  return 1;
}

void CDlgSatelites::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdGPS, gps_);
  DDX_Control(dx, kIdGLONASS, glonass_);
}

BOOL CDlgSatelites::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 2, 56));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  LlenarGPS();
  if (glonassLeido_) LlenarGLONASS();
  else glonass_.EnableWindow(FALSE);
  return TRUE;
}

void CDlgSatelites::LlenarLista(CListCtrl& lista, const int* estados, int numero, const char* primera,
                                int desplazamiento) {
  lista.DeleteAllItems();
  // Deletes column 0 until the call fails because none is left; otherwise each refill would add
  // three more columns.
  while (lista.DeleteColumn(0)) {
  }
  RECT r{};
  lista.GetClientRect(&r);
  // The rows always outnumber the list's height: the scroll bar's room is
  // left free, so the third column shows whole.
  const int ancho = (r.right - r.left - GetSystemMetrics(SM_CXVSCROLL)) / 3;
  lista.InsertColumn(0, primera, LVCFMT_LEFT, ancho);
  lista.InsertColumn(1, "ID", LVCFMT_LEFT, ancho);
  lista.InsertColumn(2, ObtenerMensaje(1, 1, 199), LVCFMT_LEFT, ancho);
  for (int i = 0; i < numero; ++i) {
    lista.InsertItem(i, std::to_string(i + 1).c_str());
    // With the offset of 64, GLONASS rows 0 to 23 show IDs 65 to 88; GPS, with offset 0, shows 1
    // to 32.
    lista.SetItemText(i, 1, std::to_string(i + 1 + desplazamiento).c_str());
    lista.SetItemText(i, 2, estados[i] ? ObtenerMensaje(0, 3, 101) : ObtenerMensaje(0, 3, 102));
  }
}

void CDlgSatelites::LlenarGPS() { LlenarLista(gps_, estadoGPSB_, kSatelitesGPS, "PRN", 0); }

void CDlgSatelites::LlenarGLONASS() { LlenarLista(glonass_, estadoGLONASSB_, kSatelitesGLONASS, "FCN", 64); }

BOOL CDlgSatelites::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
  if (nm && nm->code == NM_CLICK && (nm->idFrom == kIdGPS || nm->idFrom == kIdGLONASS)) {
    // A click outside the rows gives -1, which the range tests below keep away from the arrays.
    const int fila = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    if (nm->idFrom == kIdGPS && fila >= 0 && fila < kSatelitesGPS) {
      estadoGPSB_[fila] = !estadoGPSB_[fila];
      LlenarGPS();
    } else if (nm->idFrom == kIdGLONASS && glonassLeido_ && fila >= 0 && fila < kSatelitesGLONASS) {
      estadoGLONASSB_[fila] = !estadoGLONASSB_[fila];
      LlenarGLONASS();
    }
    return TRUE;
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

void CDlgSatelites::OnOK() {
  {
    // The inner block ends the wait cursor before the dialog closes.
    CWaitCursor espera;
    // Satellites count from 1 and the arrays from 0, so satellite 5 takes entry 4. GLONASS is also
    // sent as 1 to 24, not by the ID shown in the list.
    for (int n = 1; n <= kSatelitesGPS; ++n) GPSActivarSateliteGPS(n, 1, estadoGPSB_[n - 1]);
    if (glonassLeido_)
      for (int n = 1; n <= kSatelitesGLONASS; ++n) GPSActivarSateliteGLONASS(n, 1, estadoGLONASSB_[n - 1]);
    // Comes after the loops, so the mask is applied once with all the states sent.
    GPSAplicarMascaraSatelites();
  }
  CDlgBase::OnOK();
}
