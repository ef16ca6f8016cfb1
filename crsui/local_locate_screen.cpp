/*
 * Runs the two dialogs that work out a local shift on site. The list dialog opens the insert
 * dialog modally, reads the name and both coordinate triples from its public fields after IDOK and
 * hands them to the pair set, which recomputes mean and residuals before the list is redrawn. OK
 * stores the mean, Borrar stores zeros and Utilizar closes without storing. In the insert dialog
 * the on-screen text holds the coordinates until OK parses it.
 */
#include "crsui/local_locate_screen.h"

#include <cstdio>
#include <cstdlib>

#include "gnss/coordinate_entry.h"
#include "gnss/current_position.h"
#include "gnss/epoch_dialog.h"
#include "gnss/measuring_bar.h"
#include "gnss/precision_dialog.h"
#include "gnss/precision_warning.h"
#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/job_crs.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

using S = CDlgSituarSistemaLocal;
using I = CDlgInsertarParLocal;

const LugarControl kApaisadoSituar[] = {
    {S::kIdEtiquetaCalibracion, 3, 15, 70, 9}, {S::kIdCalibracion, 75, 13, 104, 12},
    {S::kIdLista, 3, 28, 179, 52},             {S::kIdEtiquetaHorizontal, 3, 84, 72, 9},
    {S::kIdHorizontal, 76, 84, 30, 9},         {S::kIdEtiquetaVertical, 3, 94, 72, 9},
    {S::kIdVertical, 76, 94, 30, 9},           {S::kIdInsertar, 110, 83, 35, 13},
    {S::kIdEliminar, 147, 83, 35, 13},         {S::kIdUtilizar, 3, 105, 179, 13},
    {S::kIdBorrar, 3, 120, 179, 13},           {S::kIdCancelar, 3, 120, 179, 13},
};

// The bare numbers are the axis labels: 2119 to 2121 are kIdEtiquetaMedida + 0 to 2, and 2116 to
// 2118 are kIdEtiquetaLocal + 0 to 2. Each group of three ids has to stay consecutive, since the
// dialog addresses an axis as base id plus 0, 1 or 2.
const LugarControl kApaisadoInsertar[] = {
    {I::kIdGrupoGPS, 2, 14, 88, 74},        {2119, 5, 25, 28, 9},  {I::kIdMedida, 34, 25, 54, 9},
    {2120, 5, 36, 28, 9},                   {I::kIdMedida + 1, 34, 36, 54, 9},
    {2121, 5, 47, 28, 9},                   {I::kIdMedida + 2, 34, 47, 54, 9},
    {I::kIdGPS, 6, 60, 40, 13},             {I::kIdPrecision, 56, 59, 25, 21},
    {I::kIdGrupoLocal, 92, 14, 88, 74},     {2116, 95, 25, 28, 9}, {I::kIdLocal, 124, 25, 54, 9},
    {2117, 95, 36, 28, 9},                  {I::kIdLocal + 1, 124, 36, 54, 9},
    {2118, 95, 47, 28, 9},                  {I::kIdLocal + 2, 124, 47, 54, 9},
    {I::kIdElegir, 96, 60, 40, 13},         {I::kIdCancelar, 138, 60, 40, 13},
};

void Coordenada(CWnd* w, int id, double v) {
  char t[64];
  std::snprintf(t, sizeof t, "%0.3lf", v);
  w->SetDlgItemText(id, t);
}

}  // namespace

void CDlgSituarSistemaLocal::DoDataExchange(CDataExchange* dx) {
  CDlgBase::DoDataExchange(dx);
  DDX_Control(dx, kIdLista, lista_);
}

BOOL CDlgSituarSistemaLocal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 7, 32));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisadoSituar);
  SetDlgItemText(kIdEtiquetaCalibracion, ObtenerMensaje(1, 6, 192));
  SetDlgItemText(kIdEtiquetaHorizontal, ObtenerMensaje(1, 6, 193));
  SetDlgItemText(kIdEtiquetaVertical, ObtenerMensaje(1, 6, 194));
  SetDlgItemText(kIdInsertar, ObtenerMensaje(1, 8, 146));
  SetDlgItemText(kIdEliminar, ObtenerMensaje(1, 5, 5));
  SetDlgItemText(kIdUtilizar, ObtenerMensaje(1, 6, 195));
  SetDlgItemText(kIdBorrar, ObtenerMensaje(1, 10, 18));
  SetDlgItemText(kIdCancelar, ObtenerMensaje(1, 1, 53));
  SistemaCoordenadasProyecto s;
  if (LeerSistemaCoordenadasProyecto(s)) SetDlgItemText(kIdCalibracion, s.SistemaLocal);
  lista_.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  CRect r;
  lista_.GetClientRect(&r);
  const int ancho = r.Width() / 4 + 35;
  const int cabeceras[4][2] = {{1, 68}, {8, 172}, {8, 173}, {8, 174}};
  for (int i = 0; i < 4; ++i)
    lista_.InsertColumn(i, ObtenerMensaje(1, cabeceras[i][0], cabeceras[i][1]), LVCFMT_LEFT, ancho);
  ::EnableWindow(::GetDlgItem(m_hWnd, kIdUtilizar),
                 gDesplazamientosProyecto[0] != 0.0 || gDesplazamientosProyecto[1] != 0.0 ||
                         gDesplazamientosProyecto[2] != 0.0
                     ? TRUE
                     : FALSE);
  Rellenar();
  return TRUE;
}

// Rebuilds the whole list because adding or removing one pair moves the mean, and with it the
// residuals of the other rows. Row i shows pair i, and Eliminar depends on that match.
void CDlgSituarSistemaLocal::Rellenar() {
  lista_.DeleteAllItems();
  char t[64];
  for (int i = 0; i < pares_.Cuenta(); ++i) {
    const ParDesplazamiento& p = pares_.Par(i);
    const int fila = lista_.InsertItem(i, p.nombre);
    const double v[3] = {p.residuoX, p.residuoY, p.residuoZ};
    for (int e = 0; e < 3; ++e) {
      std::snprintf(t, sizeof t, "%0.3lf", v[e]);
      lista_.SetItemText(fila, e + 1, t);
    }
  }
  if (pares_.Cuenta())
    for (int c = 0; c < 4; ++c) lista_.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
  Coordenada(this, kIdHorizontal, pares_.ErrorHorizontal());
  Coordenada(this, kIdVertical, pares_.ErrorVertical());
}

int CDlgSituarSistemaLocal::AnadirPar(const char* nombre, const double medido[3], const double local[3]) {
  if (!pares_.Anadir(nombre, medido[0], medido[1], medido[2], local[0], local[1], local[2])) {
    MensajeError(ObtenerMensaje(1, 6, 199));
    return 0;
  }
  Rellenar();
  return 1;
}

void CDlgSituarSistemaLocal::Insertar() {
  CDlgInsertarParLocal dlg(this);
  if (dlg.DoModal() != IDOK) return;
  // A refused pair is not kept: its dialog ends with this call, so the point has to be inserted
  // again.
  AnadirPar(dlg.nombre, dlg.medido, dlg.local);
}

void CDlgSituarSistemaLocal::Eliminar() {
  if (!pares_.Cuenta()) return MensajeAviso(ObtenerMensaje(1, 6, 197));
  const int fila = lista_.GetNextItem(-1, LVNI_SELECTED);
  if (fila < 0) return MensajeAviso(ObtenerMensaje(1, 5, 34));
  if (!PreguntaSiNo(ObtenerMensaje(1, 6, 198))) return;
  pares_.Eliminar(fila);
  Rellenar();
}

// The catalogue text is the format here, so it may take no more than three doubles, in X, Y, Z
// order. Closing goes straight to the base's OnOK, because this class's own would ask for pairs
// and store their mean over the offsets being kept.
void CDlgSituarSistemaLocal::Utilizar() {
  char t[256];
  std::snprintf(t, sizeof t, ObtenerMensaje(1, 6, 200), gDesplazamientosProyecto[0], gDesplazamientosProyecto[1],
                gDesplazamientosProyecto[2]);
  if (PreguntaSiNo(t)) CDlgBase::OnOK();
}

// Clearing works with no pairs listed: the zeros take the same path as a mean, base-change entry
// included, and the base's OnOK closes past this class's empty-list check.
void CDlgSituarSistemaLocal::Borrar() {
  if (!PreguntaSiNo(ObtenerMensaje(1, 10, 19))) return;
  const double cero[3] = {0.0, 0.0, 0.0};
  // The job's reader and writer say why it failed; the screen stays open.
  if (!GrabarDesplazamientosProyecto(cero)) return;
  CDlgBase::OnOK();
}

// The mean of an empty list is 0, 0, 0, so without the first check OK would store zeros over the
// job's offsets. A failed store keeps the screen and its pairs.
void CDlgSituarSistemaLocal::OnOK() {
  if (!pares_.Cuenta()) return MensajeError(ObtenerMensaje(1, 6, 196));
  if (!GrabarDesplazamientosProyecto(pares_.Media())) return;
  CDlgBase::OnOK();
}

BOOL CDlgSituarSistemaLocal::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdInsertar: return Insertar(), TRUE;
      case kIdEliminar: return Eliminar(), TRUE;
      case kIdUtilizar: return Utilizar(), TRUE;
      case kIdBorrar: return Borrar(), TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

CDlgInsertarParLocal::CDlgInsertarParLocal(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  CDlgBase* base = this;
  RegistrarRefresco(CrearBarraMedicion, base, 0, ActualizarBarraMedicion, base, 0, nullptr, nullptr, 0);
}

BOOL CDlgInsertarParLocal::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(1, 8, 146));
  AnadirBotonAceptar();
  AnadirBotonCancelar();
  CDlgBase::OnInitDialog();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisadoInsertar);
  SetDlgItemText(kIdGrupoGPS, ObtenerMensaje(0, 2, 54));
  SetDlgItemText(kIdGrupoLocal, ObtenerMensaje(0, 2, 66));
  for (int e = 0; e < 3; ++e) {
    SetDlgItemText(kIdEtiquetaMedida + e, ObtenerMensaje(1, 9, 147 + e));
    SetDlgItemText(kIdEtiquetaLocal + e, ObtenerMensaje(1, 9, 147 + e));
  }
  SetDlgItemText(kIdGPS, "GPS");
  SetDlgItemText(kIdCancelar, ObtenerMensaje(1, 1, 53));
  precision_.SubclassDlgItem(kIdPrecision, this);
  precision_.LoadBitmaps(493, 494, 495, 493);
  return TRUE;
}

// Takes one position when the epoch count is below 2, otherwise the result of the epoch dialog.
// Each early return comes before the fields are written, so a failed or declined reading leaves
// the earlier measured values standing.
void CDlgInsertarParLocal::TomarGPS() {
  PosicionGPS p;
  if (gNumeroEpocas < 2) {
    // The measured side of the pair is taken before the job's offsets: they
    // are what is being worked out.
    p.aplicarDesplazamientos = 0;
    if (!ObtenerPosicionGPS(p)) return MensajeError(ObtenerMensaje(1, 5, 33));
  } else {
    CDlgEpocas epocas(this);
    // Say the job holds 10, the receiver reads 100 and the point is 112: the raw reading gives a
    // shift of 12, but one with the 10 already added gives 2, and storing replaces the old offset
    // rather than adding to it.
    epocas.desplazamientos = 0;
    epocas.DoModal();
    if (epocas.Estado() != 1) return MensajeError(ObtenerMensaje(1, 8, 147));
    epocas.ObtenerResultado(p, nullptr, nullptr, nullptr);
  }
  char mensaje[kLongitudMensajePrecision];
  // Starts as IDOK so that a failed check which leaves it alone does not discard the position; it
  // takes both a failed check and IDCANCEL to stop.
  int respuesta = IDOK;
  if (!ComprobarPrecisionPosicion(mensaje, "", p.pdop, p.hp, p.vp, p.satelites, p.textoSolucion, &respuesta, 1, 0) &&
      respuesta == IDCANCEL)
    return;
  const double v[3] = {p.x, p.y, p.z};
  for (int e = 0; e < 3; ++e) Coordenada(this, kIdMedida + e, v[e]);
}

void CDlgInsertarParLocal::Elegir() {
  EntradaCoordenadas e;
  e.titulo = ObtenerMensaje(1, 8, 130);
  e.permitirReceptor = 0;
  // The offsets are what the locating finds: a receiver point is taken without them.
  e.aplicarDesplazamientos = 0;
  if (PedirCoordenadas(e) != IDOK) return;
  const double v[3] = {e.x, e.y, e.z};
  for (int i = 0; i < 3; ++i) Coordenada(this, kIdLocal + i, v[i]);
  // The pair's name comes from the local point; TomarGPS leaves it as it is. The list's duplicate
  // check works on this name.
  plat::CopyBounded(nombre, sizeof nombre, e.nombre);
}

void CDlgInsertarParLocal::OnOK() {
  char t[3][64] = {}, l[3][64] = {};
  for (int e = 0; e < 3; ++e) {
    GetDlgItemText(kIdMedida + e, t[e], sizeof t[e]);
    GetDlgItemText(kIdLocal + e, l[e], sizeof l[e]);
  }
  // Blank fields are what is refused here. A coordinate of zero reads 0.000 and passes.
  if (!t[0][0] || !t[1][0] || !t[2][0]) return MensajeAviso(ObtenerMensaje(1, 8, 148));
  if (!l[0][0] || !l[1][0] || !l[2][0]) return MensajeAviso(ObtenerMensaje(1, 8, 149));
  // Filled once both sides are complete, so after IDOK the caller reads two whole triples; atof
  // turns text that is no number into 0.0.
  for (int e = 0; e < 3; ++e) medido[e] = std::atof(t[e]), local[e] = std::atof(l[e]);
  CDlgBase::OnOK();
}

BOOL CDlgInsertarParLocal::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam && HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdGPS: return TomarGPS(), TRUE;
      case kIdElegir: return Elegir(), TRUE;
      case kIdPrecision:
        // The refresh is halted round the precision window; a return between the two calls would
        // leave it halted.
        SuspenderRefresco();
        MostrarPrecisionGrabacion(this);
        ReanudarRefresco();
        return TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}
