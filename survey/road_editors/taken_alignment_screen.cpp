/*
 * Collects points in a list and, on OK, joins them with straights that continue an alignment, with
 * a grade line through their elevations. The rows and puntos_ run in parallel: OnInsertar appends
 * to both and OnEliminar removes the same index from both, so row i is point i. OnOK calls
 * ValidarPK, then GenerarEje, which hands the points to EscribirRectasYRasante; the job is given
 * the two files only after that succeeds. FijarFicheros must have supplied the paths before then.
 */
#include "survey/road_editors/taken_alignment_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "gnss/coordinate_entry.h"
#include "gnss/rover_setup.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "project/coordinate_labels.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "road/fichero_eje.h"
#include "shell/control_text.h"
#include "shell/field_validation.h"
#include "shell/framework/control_places.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/road_editors/straights_writer.h"

namespace {

// Landscape: the station above, the list on the left and the two buttons
// beside it.
constexpr LugarControl kApaisado[] = {
    {CDlgTomarEje::kIdEtiquetaPK, 4, 17, 60, 10}, {CDlgTomarEje::kIdPKInicial, 66, 15, 69, 12},
    {CDlgTomarEje::kIdLista, 2, 31, 135, 104},    {CDlgTomarEje::kIdInsertar, 140, 31, 44, 14},
    {CDlgTomarEje::kIdEliminar, 140, 49, 44, 14},
};

// A heading or a coordinate wider than its column's share makes the column
// grow (the list scrolls across); it never narrows.
void Ensanchar(CListCtrl& lista, int c) {
  // Autosizing can also shrink a column, so the width is taken beforehand and put back if the
  // result is smaller.
  const int minimo = lista.GetColumnWidth(c);
  lista.SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);
  if (lista.GetColumnWidth(c) < minimo) lista.SetColumnWidth(c, minimo);
}

}  // namespace

CDlgTomarEje::CDlgTomarEje(CWnd* padre) : CDlgBase(kPlantilla, padre) {
  AnadirBotonAceptar();
  AnadirBotonCancelar();
}

// A null path is kept as an empty string; for the grade line, the writer takes that as a request
// to write none.
void CDlgTomarEje::FijarFicheros(const char* rutaEje, const char* rutaRasante) {
  plat::CopyBounded(rutaEje_, sizeof rutaEje_, rutaEje ? rutaEje : "");
  plat::CopyBounded(rutaRasante_, sizeof rutaRasante_, rutaRasante ? rutaRasante : "");
}

BOOL CDlgTomarEje::OnInitDialog() {
  FijarTitulo(ObtenerMensaje(0, 10, 59));
  CDlgBase::OnInitDialog();
  // When this preparation fails the dialog ends at once, before the list is attached or filled.
  if (PrepararMovil(this, 0, 1) != 1) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  lista_.SubclassDlgItem(kIdLista, this);
  lista_.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  PrepararLista();
  FijarTextoControl(this, kIdEtiquetaPK, ObtenerMensaje(1, 3, 49));
  FijarTextoControl(this, kIdInsertar, ObtenerMensaje(0, 1, 91));
  FijarTextoControl(this, kIdEliminar, ObtenerMensaje(0, 2, 48));
  FijarTextoControl(this, kIdPKInicial, "0.000");
  return TRUE;
}

void CDlgTomarEje::PrepararLista() {
  lista_.DeleteAllItems();
  // Removing column 0 shifts the others down, so repeating it until it fails clears them however
  // many there are.
  while (lista_.DeleteColumn(0)) {
  }
  RECT r{};
  lista_.GetClientRect(&r);
  // The number column gives up 24 pixels and the three coordinates gain 8 each, so the total stays
  // four quarters: a 200 pixel list gives 26 + 3 x 58 = 200. Below a quarter of 40 the 16 pixel
  // floor takes over.
  const int cuarto = (r.right - r.left) / 4;
  char x[kLongitudNombreCoordenada], y[kLongitudNombreCoordenada], z[kLongitudNombreCoordenada];
  NombresCoordenadas(x, y, z);
  lista_.InsertColumn(0, ObtenerMensaje(0, 3, 108), LVCFMT_LEFT, std::max(cuarto - 24, 16));
  lista_.InsertColumn(1, x, LVCFMT_LEFT, cuarto + 8);
  lista_.InsertColumn(2, y, LVCFMT_LEFT, cuarto + 8);
  lista_.InsertColumn(3, z, LVCFMT_LEFT, cuarto + 8);
  for (int c = 0; c < 4; ++c) Ensanchar(lista_, c);
}

void CDlgTomarEje::AnadirFila(int numero, double x, double y, double z) {
  char t[64];
  std::snprintf(t, sizeof t, "%d", numero);
  const int fila = lista_.InsertItem(lista_.GetItemCount(), t);
  const double v[3] = {x, y, z};
  for (int c = 0; c < 3; ++c) {
    std::snprintf(t, sizeof t, "%0.3lf", v[c]);
    // Column 0 holds the number, so coordinate c goes into column c + 1.
    lista_.SetItemText(fila, c + 1, t);
    Ensanchar(lista_, c + 1);
  }
}

BOOL CDlgTomarEje::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case kIdInsertar:
        OnInsertar();
        return TRUE;
      case kIdEliminar:
        OnEliminar();
        return TRUE;
      default:
        break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

BOOL CDlgTomarEje::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const NMHDR* nm = reinterpret_cast<const NMHDR*>(lParam);
  if (nm && nm->idFrom == static_cast<UINT_PTR>(kIdLista) && (nm->code == NM_CLICK || nm->code == NM_DBLCLK)) {
    const int fila = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
    // A click on the empty part of the list reports row -1 and leaves the earlier selection in
    // place.
    if (fila >= 0 && fila < lista_.GetItemCount()) seleccionada_ = fila;
    return TRUE;
  }
  return CDlgBase::OnNotify(wParam, lParam, result);
}

void CDlgTomarEje::OnInsertar() {
  EntradaCoordenadas e;
  e.titulo = ObtenerMensaje(0, 10, 59);
  e.permitirReceptor = 1;
  if (PedirCoordenadas(e) != IDOK) return;
  int numero = 1;
  // The number follows the last row's text and not the row count: after 2 is deleted from 1, 2, 3,
  // the next row is 4 and not a second 3.
  if (const int n = lista_.GetItemCount(); n > 0) numero = std::max(std::atoi(lista_.GetItemText(n - 1, 0).c_str()) + 1, 0);
  AnadirFila(numero, e.x, e.y, e.z);
  RegistroPunto p;
  std::snprintf(p.Nombre, sizeof p.Nombre, "%d", contador_);
  p.X = e.x, p.Y = e.y, p.Z = e.z;
  puntos_.Anadir(p);
  ++contador_;
}

void CDlgTomarEje::OnEliminar() {
  if (seleccionada_ < 0 || seleccionada_ >= lista_.GetItemCount()) return;
  lista_.DeleteItem(seleccionada_);
  if (seleccionada_ < puntos_.Numero()) puntos_.Eliminar(seleccionada_, 1);
  contador_ = lista_.GetItemCount();
  // Row indices have shifted, so the selection is dropped; another delete does nothing until a row
  // is clicked.
  seleccionada_ = -1;
}

// A real; when the alignment already has records, not below its last
// station, so that the new records carry on from it.
int CDlgTomarEje::ValidarPK() {
  char texto[300] = "";
  GetDlgItemText(kIdPKInicial, texto, sizeof texto);
  LimiteCampo minimo, maximo;
  if (ContarRegistrosEje(rutaEje_) > 0) {
    double primero = 0.0, ultimo = 0.0;
    if (PKInicialFinalEje(rutaEje_, primero, ultimo) != 1) {
      // A bad record hides where the alignment ends: nothing is added to it.
      MensajeError(ObtenerMensaje(1, 5, 52));
      return 0;
    }
    // With an alignment ending at 250.000, a start of 249 is refused. A missing or empty alignment
    // sets no minimum.
    minimo.real = ultimo;
  }
  if (ValidarCampo(texto, kCampoReal, minimo, maximo)) return 1;
  if (CWnd* c = GetDlgItem(kIdPKInicial)) c->SetFocus();
  return 0;
}

// Reads the station text again, so it relies on ValidarPK having just accepted it. Fewer than two
// points make no straight: it returns 0 and OnOK leaves the dialog open with its list.
int CDlgTomarEje::GenerarEje() {
  char texto[300] = "";
  GetDlgItemText(kIdPKInicial, texto, sizeof texto);
  CWaitCursor espera;
  if (puntos_.Numero() < 2) return 0;
  std::vector<VerticeXYZ> v;
  v.reserve(static_cast<std::size_t>(puntos_.Numero()));
  for (int i = 0; i < puntos_.Numero(); ++i) v.push_back({puntos_[i].X, puntos_[i].Y, puntos_[i].Z});
  DestinoRectas d;
  d.rutaEje = rutaEje_;
  d.rutaRasante = rutaRasante_;
  // Existing records stay ahead of the new ones; a point whose station is already in the file gets
  // no second record.
  d.continuarEje = true;
  d.pkInicial = std::atof(texto);
  return EscribirRectasYRasante(d, v.data(), static_cast<int>(v.size()));
}

void CDlgTomarEje::OnOK() {
  if (!ValidarPK()) return;
  if (!GenerarEje()) return;
  // Reached only when the writer has returned 1, so a failed write leaves the job's file settings
  // as they were.
  FijarFicheroProyecto(rutaEje_, kComponenteEje);
  FijarFicheroProyecto(rutaRasante_, kComponenteRasante);
  MensajeInformacion(ObtenerMensaje(1, 9, 17));
  CDlgBase::OnOK();
}
