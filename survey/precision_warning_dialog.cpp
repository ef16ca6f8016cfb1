/*
 * Turns a filled AvisoPrecision into a modal question and the surveyor's answer into a return
 * code. MostrarAvisoPrecision copies the request into the dialog's public fields before DoModal,
 * since OnInitDialog reads them once to fill and hide controls. The three answer buttons all leave
 * through Terminar, which notes the check box and then closes; the tolerances button opens its own
 * dialog and leaves the question on screen.
 */
#include "survey/precision_warning_dialog.h"

#include <cstdio>

#include "gnss/precision_dialog.h"
#include "gnss/precision_warning.h"
#include "platform/gdi/gdi.h"
#include "shell/control_text.h"
#include "shell/framework/control_places.h"
#include "shell/message_catalogue.h"

namespace {

// Landscape: the values in one column, the check box under them and the
// three answers in a row.
constexpr LugarControl kApaisado[] = {
    {1537, 4, 14, 180, 10}, {1489, 4, 26, 70, 11},  {1734, 76, 26, 70, 11}, {1804, 4, 38, 70, 11},
    {1636, 76, 38, 70, 11}, {1805, 4, 50, 70, 11},  {1637, 76, 50, 70, 11}, {1808, 4, 62, 70, 11},
    {1546, 76, 62, 70, 11}, {1806, 4, 74, 70, 11},  {1572, 76, 74, 70, 11}, {1353, 156, 28, 25, 21},
    {1978, 4, 87, 140, 10}, {1038, 4, 100, 52, 14}, {1265, 59, 100, 52, 14}, {1554, 114, 100, 70, 14},
};

// kSinValor leaves the field blank instead of printing the marker; the exact comparison holds
// because the marker is assigned, never computed. Other values get three decimals: 0.0234 is shown
// as "0.023".
void Valor(CWnd* dlg, int id, double v) {
  char t[32] = "";
  if (v != CDlgAvisoPrecision::kSinValor) std::snprintf(t, sizeof t, "%0.3lf", v);
  FijarTextoControl(dlg, id, t);
}

void Mostrar(CWnd* dlg, int id, bool mostrar) {
  if (CWnd* c = dlg->GetDlgItem(id)) c->ShowWindow(mostrar ? SW_SHOW : SW_HIDE);
}

}  // namespace

CDlgAvisoPrecision::CDlgAvisoPrecision(CWnd* padre) : CDlgBase(kPlantilla, padre) {}

// WM_SETFONT does not hand the font over to the control, so the dialog owns it and deletes it
// here, after the modal window is gone. It is still null when no value was put in bold.
CDlgAvisoPrecision::~CDlgAvisoPrecision() {
  if (negrita_) ::DeleteObject(negrita_);
}

BOOL CDlgAvisoPrecision::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 7, 61));
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  struct Texto {
    int id, grupo, indice;
  } textos[] = {{kIdEtiquetaSolucion, 4, 79}, {kIdEtiquetaHp, 7, 63},  {kIdEtiquetaVp, 7, 64},
                {kIdEtiquetaPdop, 7, 65},     {kIdEtiquetaSatelites, 2, 56}, {kIdGrabar, 1, 69},
                {kIdIgnorar, 7, 66},          {kIdCalidad, 2, 1},     {kIdDetener, 7, 67},
                {kIdNoPreguntar, 7, 68}};
  for (const Texto& t : textos) FijarTextoControl(this, t.id, ObtenerMensaje(1, t.grupo, t.indice));
  // Same order as the numbering of fallo: 3 takes kValores[2], the Vp field. A number outside 1 to
  // 5 puts nothing in bold and creates no font.
  constexpr int kValores[] = {kIdSolucion, kIdHp, kIdVp, kIdPdop, kIdSatelites};
  if (fallo >= 1 && fallo <= 5) {
    negrita_ = ::CreateFont(18, 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SendDlgItemMessage(kValores[fallo - 1], WM_SETFONT, reinterpret_cast<WPARAM>(negrita_), TRUE);
  }
  FijarTextoControl(this, kIdInformacion, informacion.c_str());
  FijarTextoControl(this, kIdSolucion, solucion.c_str());
  Valor(this, kIdHp, hp);
  Valor(this, kIdVp, vp);
  Valor(this, kIdPdop, pdop);
  char t[16];
  std::snprintf(t, sizeof t, "%d", satelites);
  FijarTextoControl(this, kIdSatelites, t);
  Mostrar(this, kIdCalidad, mostrarCalidad != 0);
  Mostrar(this, kIdDetener, mostrarDetener != 0);
  Mostrar(this, kIdNoPreguntar, ofrecerNoPreguntar != 0);
  calidad_.SubclassDlgItem(kIdCalidad, this);
  calidad_.LoadBitmaps(2568, 2568, 2568, 2568);
  // After the base's own focus request, so "Ignorar" ends with it.
  if (CWnd* c = GetDlgItem(kIdIgnorar)) PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(c->m_hWnd), 1);
  ::BringWindowToTop(m_hWnd);
  // FALSE tells the dialog manager not to give the focus to its own default control, which would
  // compete with the request posted above.
  return FALSE;
}

// Both keys are swallowed before the dialog manager can turn them into a press of the focused
// button or into IDOK and IDCANCEL.
BOOL CDlgAvisoPrecision::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE)) return TRUE;
  return CDlgBase::PreTranslateMessage(msg);
}

BOOL CDlgAvisoPrecision::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdGrabar:
        Terminar(IDOK);
        return TRUE;
      case kIdIgnorar:
        Terminar(IDCANCEL);
        return TRUE;
      case kIdDetener:
        Terminar(kDetenerGrabacion);
        return TRUE;
      case kIdCalidad:
        // Not an answer: the dialog stays open, and comes back to the front once the tolerances
        // are closed.
        MostrarPrecisionGrabacion(this);
        ::BringWindowToTop(m_hWnd);
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

// Common way out of the three answers, so the check box counts whichever button is pressed. It is
// read before EndDialog, while the control still exists.
void CDlgAvisoPrecision::Terminar(int codigo) {
  // A hidden check box was never offered: the question stays.
  const bool marcada = ofrecerNoPreguntar && IsDlgButtonChecked(kIdNoPreguntar) == BST_CHECKED;
  preguntarOtraVez = marcada ? 0 : 1;
  EndDialog(codigo);
}

int MostrarAvisoPrecision(const AvisoPrecision& aviso, int* noPreguntar) {
  CDlgAvisoPrecision dlg(nullptr);
  dlg.fallo = aviso.fallo;
  // A std::string cannot be built from a null pointer, so an absent text becomes an empty one.
  dlg.informacion = aviso.punto ? aviso.punto : "";
  dlg.solucion = aviso.textoSolucion ? aviso.textoSolucion : "";
  dlg.hp = aviso.hp, dlg.vp = aviso.vp, dlg.pdop = aviso.pdop;
  dlg.satelites = aviso.satelites;
  dlg.mostrarDetener = aviso.detenerGrabacion;
  dlg.ofrecerNoPreguntar = aviso.tipoDialogo != 0;
  const int r = static_cast<int>(dlg.DoModal());
  // The sense is inverted here: a ticked box leaves preguntarOtraVez at 0 and gives the caller 1.
  // The caller may pass null when it has no use for the reply.
  if (noPreguntar) *noPreguntar = dlg.preguntarOtraVez ? 0 : 1;
  return r;
}
