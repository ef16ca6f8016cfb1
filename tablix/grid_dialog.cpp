/*
 * Shows one table in a modal grid dialog and passes the user's changes to an adapter.
 * MostrarRejilla loads the texts and templates, runs the dialog and then stores the column widths
 * and the focused row. The functions share the state that Rejilla() returns: columns, a queue of
 * cells, the adapter and the pending-edit mark. In the editable table an edit runs through
 * InicioEdicion, which keeps the old text in the queue, FinEdicion, which checks the new one, and
 * Aplicar, which writes and reports it. Grid row 0 holds the titles, so grid row n is row n - 1
 * for the adapter.
 */
#include "tablix/grid_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <utility>

#include "gnss/antenna_height_dialog.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/gdi/gdi.h"
#include "shell/framework/control_places.h"
#include "shell/framework/frame_switches.h"
#include "shell/framework/keyboard.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/program_folders.h"
#include "tablix/colour_cell.h"
#include "tablix/grid_templates.h"
#include "tablix/repeated_rows.h"

namespace {

constexpr COLORREF kFondoCeldas = RGB(255, 255, 224);
constexpr COLORREF kMarcaElementos = RGB(135, 206, 235);
constexpr COLORREF kMarcaCoordenadas = RGB(255, 165, 0);

// On a landscape screen the grid takes the width and the buttons stay
// under it (dialog units, like the template).
const LugarControl kApaisado[] = {
    {1001, 3, 14, 180, 96},  {1002, 3, 113, 22, 18}, {1003, 25, 113, 22, 18}, {1007, 47, 113, 22, 18},
    {1004, 69, 113, 22, 18}, {1005, 91, 113, 22, 18}, {1006, 113, 113, 22, 18},
};

// Works byte by byte on its own copy. The cast to unsigned char is needed because toupper is
// undefined for a negative char, which is what an accented letter gives where char is signed.
std::string Mayusculas(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

// A positive lfHeight asks for the height of the whole character cell, not of the letters alone.
LOGFONT Fuente(const std::string& cara, int alto = 15) {
  LOGFONT f{};
  f.lfHeight = alto;
  f.lfWeight = FW_NORMAL;
  // A face the system does not know draws in Arial.
  std::string nombre = cara.empty() || plat::gdi::FontFileFor(cara.c_str(), FW_NORMAL).empty() ? "Arial" : cara;
  plat::CopyBounded(f.lfFaceName, sizeof f.lfFaceName, nombre);
  return f;
}

// The message is built in a fixed buffer of 512 bytes whose size goes to the formatter, and
// returned as a copy, so the caller depends neither on the buffer nor on the catalogue's text.
std::string Formato(int fichero, int grupo, int indice, std::initializer_list<ArgumentoMensaje> args) {
  char salida[512];
  FormatearMensaje(salida, sizeof salida, ObtenerMensaje(fichero, grupo, indice), args);
  return salida;
}

}  // namespace

// ---- The grid's changes ----

// With the keyboard on, the keyboard has already written the text into the
// cell: two blanks make the grid see a change and report the end, and the
// screen's trimming takes them off again.
std::string CRejillaTabla::OnEndInPlaceEdit(int, int, const std::string& text) {
  const EstadoRejilla& e = Rejilla();
  return e.edicionPendiente && e.teclado ? text + "  " : text;
}

std::string CRejillaTabla::OnEndInPlaceList(int, int, const std::string& text, DWORD listStyle) {
  const EstadoRejilla& e = Rejilla();
  std::string v = text;
  // The two low style bits tell the kinds of list apart. Only in a pure drop-down list does this
  // catalogue text stand for no choice and become an empty value; in a list the user can type
  // into, the same words are kept. The catalogue is checked first because the comparison reads
  // from it.
  if ((listStyle & 0x3) == CBS_DROPDOWNLIST && CatalogoMensajesCargado(0) && v == ObtenerMensaje(0, 6, 144)) v.clear();
  return e.edicionPendiente && e.teclado ? v + "  " : v;
}

// A stored width wins; a column the stored list does not reach (short or
// damaged) is measured.
int CRejillaTabla::AutoSizeColumnWidth(int col, int how) {
  const std::vector<int>& a = Rejilla().anchosGuardados;
  // Element 0 of the stored list is the row the table was left at, so the width of column 0 is
  // element 1 and that of column 3 is element 4. A list of one element therefore holds no widths
  // at all.
  std::size_t i = static_cast<std::size_t>(col) + 1;
  if (a.size() > 1 && i < a.size() && a[i] > 0) return a[i];
  return MeasuredColumnWidth(col, how);
}

// The index is built on first use and kept while indiceVigente_ is true. It gives the positions in
// the queue of a row's cells, not the cells themselves, so it only fits the queue it was built
// from.
const IndiceCola& CRejillaTabla::Indice() const {
  if (!indiceVigente_) {
    indice_.Construir(Rejilla().celdas, GetRowCount());
    indiceVigente_ = true;
  }
  return indice_;
}

// Latest first, so that a cell queued twice keeps its first value, as the
// whole queue written backwards gives.
void CRejillaTabla::FillDeferredRow(int row) {
  // Without a dialog set there is nobody to write the cells. If positions 4 and 9 of the queue
  // name the same cell, 9 is written first and 4 last, so 4 stays.
  if (!dialogo_) return;
  std::span<const int> p = Indice().DeFila(row);
  const auto& cola = Rejilla().celdas;
  for (auto it = p.rbegin(); it != p.rend(); ++it) dialogo_->EscribirCelda(cola[static_cast<std::size_t>(*it)]);
}

// Answers for a cell of a row that has not been written yet. It walks the queue forwards and takes
// the first entry that carries each part, which is the value FillDeferredRow would leave in place.
// Text and image are sought separately, since they may come from different entries; with none
// found the text is empty and the image is -1.
void CRejillaTabla::DeferredCell(int row, int col, std::string& text, int& image) const {
  text.clear();
  image = -1;
  if (!dialogo_) return;
  bool conTexto = false, conImagen = false;
  const auto& cola = Rejilla().celdas;
  for (int i : Indice().DeFila(row)) {
    const CeldaRejilla& q = cola[static_cast<std::size_t>(i)];
    if (q.columna != col) continue;
    if (!conTexto && (q.mascara & kMascaraTexto)) {
      text = dialogo_->TextoCelda(q);
      conTexto = true;
    }
    if (!conImagen && (q.mascara & kMascaraImagen)) {
      image = dialogo_->ImagenCelda(q);
      conImagen = true;
    }
  }
}

// ---- The caption button ----

CBotonTexto::~CBotonTexto() {
  if (fuente_) DeleteObject(fuente_);
}

void CBotonTexto::CrearFuente(const char* cara, int alto) {
  // The button owns its font: the previous one is released here and the last one in the
  // destructor.
  if (fuente_) DeleteObject(fuente_);
  fuente_ = CreateFont(alto, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, cara);
}

void CBotonTexto::DrawItem(DRAWITEMSTRUCT* item) {
  if (!item || item->CtlType != ODT_BUTTON) return;
  HDC dc = item->hDC;
  RECT r = item->rcItem;
  RECT marco = r;
  DrawEdge(dc, &marco, EDGE_SUNKEN, BF_RECT);
  // Being pressed and having the focus look the same: either one selects the second bitmap.
  bool activo = (item->itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
  if (HBITMAP b = LoadBitmap(nullptr, MAKEINTRESOURCE(activo ? 596 : 594))) {
    HDC mem = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(mem, b);
    BitBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, SRCCOPY);
    // The bitmap has to leave the memory DC before the DC and the bitmap are deleted, as GDI does
    // not free an object that is still selected.
    SelectObject(mem, old);
    DeleteDC(mem);
    DeleteObject(b);
  }
  if (texto_.empty()) return;
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, (item->itemState & ODS_DISABLED) ? inactivo_ : color_);
  // With no font created the text is drawn in whatever font the DC already has, and there is
  // nothing to put back afterwards.
  HGDIOBJ old = fuente_ ? SelectObject(dc, fuente_) : nullptr;
  DrawText(dc, texto_.c_str(), static_cast<int>(texto_.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old) SelectObject(dc, old);
}

LRESULT CBotonTexto::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT r = CButton::WindowProc(message, wParam, lParam);
  // DrawItem picks its bitmap by focus and its text colour by the disabled state, so a change in
  // either needs a repaint. The base class runs first, and the handle is tested afterwards in case
  // the window has gone.
  if ((message == WM_SETFOCUS || message == WM_ENABLE) && m_hWnd) Invalidate();
  return r;
}

// ---- The screen ----

CDlgRejilla::CDlgRejilla(bool vista, CWnd* padre) : CDlgBase(kPlantilla, padre), vista_(vista) {
  m_hTemplateModule = ModuloRejilla();
  FijarTitulo(Rejilla().fichero.substr(0, 64).c_str());
  AnadirBotonCancelar();
  AnadirBotonAceptar();
  AnadirBotonTitulo(&CDlgRejilla::EnBotonTitulo, this, 0);
}

// A position outside the table gives a shared default column, so callers can pass on a cell number
// from the grid, even -1, without checking it. The reference points into the shared column list
// and must not be kept across a change to that list.
const ColumnaRejilla& CDlgRejilla::Columna(int c) const {
  static const ColumnaRejilla ninguna;
  const auto& cs = Rejilla().columnas;
  return c >= 0 && c < static_cast<int>(cs.size()) ? cs[static_cast<std::size_t>(c)] : ninguna;
}

bool CDlgRejilla::HayDatos() { return Rejilla().adaptador && Rejilla().adaptador->HayDatos(); }

// Holds one message until the selection changes; a later one replaces it.
void CDlgRejilla::Pendiente(const std::string& texto) {
  hayPendiente_ = true;
  pendiente_ = texto.substr(0, 255);
}

void CDlgRejilla::PrepararCelda(int fila, int columna) {
  const ColumnaRejilla& c = Columna(columna);
  UINT formato = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  // Text is aligned left and the two numeric kinds right; a column of another kind keeps the
  // format the cell already had.
  if (c.TipoValor == 0) rejilla_.SetItemFormat(fila, columna, formato | DT_LEFT);
  else if (c.TipoValor == 1 || c.TipoValor == 2) rejilla_.SetItemFormat(fila, columna, formato | DT_RIGHT);
  const EstadoRejilla& e = Rejilla();
  if (c.TipoCelda == 1) {
    rejilla_.SetCellType(fila, columna, GridCellKind("CGridCellCombo"));
  } else if (c.TipoCelda == 2) {
    rejilla_.SetCellType(fila, columna, CeldaColor());
  }
  (void)e;
  // The flag is added to the present state, so that selection and focus bits survive.
  if (!c.Editable) rejilla_.SetItemState(fila, columna, rejilla_.GetItemState(fila, columna) | GVIS_READONLY);
}

// Shortens long text only where it cannot be edited: 30 characters become the first 20 plus "
// ...", while 25 are shown whole. The queue keeps the full text, which a double click shows. An
// editable cell must hold everything, because FinEdicion reads the value back from the grid.
std::string CDlgRejilla::TextoCelda(const CeldaRejilla& q) const {
  const ColumnaRejilla& c = Columna(q.columna);
  if (c.TipoValor == 0 && !c.Editable && q.texto.size() > 25) return q.texto.substr(0, 20) + " ...";
  return q.texto;
}

// An image list without images gives the cell none.
int CDlgRejilla::ImagenCelda(const CeldaRejilla& q) const {
  int n = imagenes_ ? ImageList_GetImageCount(imagenes_) : 0;
  // The image follows from the cell's position: with 5 images, row 3 and column 2 give 23 % 5 = 3.
  // The same cell thus gets the same image each time while the list and its position stay the
  // same.
  return n > 0 ? (q.fila * 7 + q.columna) % n : -1;
}

// Writes only the parts named in the mask and leaves the cell's other properties alone.
// PrepararCelda goes first, so the cell has its kind and format before it receives content.
void CDlgRejilla::EscribirCelda(const CeldaRejilla& q) {
  if (!rejilla_.IsValid(q.fila, q.columna)) return;  // a cell outside the grid is dropped
  PrepararCelda(q.fila, q.columna);
  if (q.mascara & kMascaraTexto) rejilla_.SetItemText(q.fila, q.columna, TextoCelda(q).c_str());
  if (q.mascara & kMascaraFondo) rejilla_.SetItemBkColour(q.fila, q.columna, q.fondo);
  if (q.mascara & kMascaraFuente) {
    const auto& caras = Rejilla().caras;
    // A face number outside the list, such as -1, becomes an empty name, which Fuente turns into
    // Arial.
    LOGFONT f = Fuente(q.cara >= 0 && q.cara < static_cast<int>(caras.size()) ? caras[static_cast<std::size_t>(q.cara)] : "");
    rejilla_.SetItemFont(q.fila, q.columna, &f);
  }
  if (q.mascara & kMascaraImagen) rejilla_.SetItemImage(q.fila, q.columna, ImagenCelda(q));
}

BOOL CDlgRejilla::OnInitDialog() {
  CDlgBase::OnInitDialog();
  const EstadoRejilla& e = Rejilla();
  if (anchoPantalla_ > altoPantalla_) ColocarControles(m_hWnd, kApaisado);
  // The grid must be attached to its control before the calls below, and it gets its column count
  // before any title is written.
  rejilla_.SubclassDlgItem(kIdRejilla, this);
  rejilla_.SetDefaultCellBkColour(kFondoCeldas);
  rejilla_.SetGridFont(Fuente("Arial"));
  imagenes_ = ImageList_LoadBitmap(nullptr, 104, 16, 0, RGB(255, 255, 255));
  rejilla_.SetImageList(imagenes_);
  int columnas = static_cast<int>(e.columnas.size());
  if (vista_) {
    // The view stores no texts in the grid: they are fetched from the queue through
    // GVN_GETDISPINFO when needed. An empty table gets no fixed row, since it has no row to fix.
    rejilla_.SetVirtualMode(TRUE);
    rejilla_.SetEditable(FALSE);
    rejilla_.SetColumnCount(e.numColumnas);
    rejilla_.SetRowCount(e.filas);
    rejilla_.SetFixedRowCount(std::min(1, e.filas));
  } else {
    rejilla_.SetEditable(TRUE);
    rejilla_.SetColumnCount(columnas);
    // There is at least one row even without data, because row 0 has to hold the titles.
    rejilla_.SetRowCount(std::max(e.filas, 1));
    rejilla_.SetFixedRowCount(1);
    for (int c = 0; c < columnas; ++c) rejilla_.SetItemText(0, c, Columna(c).Titulo.c_str());
    if (e.columnaLista >= 0 && e.columnaLista < columnas)
      rejilla_.SetColumnChoices(e.columnaLista, e.opciones, e.estiloLista == 3 ? CBS_DROPDOWNLIST : CBS_DROPDOWN);
    // The data rows are written as they are shown, so a large table opens
    // at once. A cell with a font of its own sets its row's height: such a
    // table is written whole.
    rejilla_.FijarDialogo(this);
    bool fuentes = std::any_of(e.celdas.begin(), e.celdas.end(),
                               [](const CeldaRejilla& c) { return (c.mascara & kMascaraFuente) != 0; });
    if (fuentes) {
      for (auto it = e.celdas.rbegin(); it != e.celdas.rend(); ++it) EscribirCelda(*it);
    } else {
      rejilla_.DeferRows(1);
      // Deferral starts at row 1, so queue entries meant for the title row have to be written
      // here.
      rejilla_.FillDeferredRow(0);
    }
  }
  rejilla_.AutoSize();
  // Buttons.
  boton1_.SubclassDlgItem(kIdBoton1, this);
  boton1_.FijarTexto(e.tituloBoton1.c_str());
  boton1_.CrearFuente("Arial", 15);
  boton1_.FijarColores(RGB(0, 0, 187), RGB(129, 129, 129));
  if (!e.boton1) boton1_.ShowWindow(SW_HIDE);
  struct {
    CBotonBitmap& b;
    int id, n, p, f, d;
  } bits[] = {{insertar_, kIdInsertar, 146, 587, 601, 587}, {eliminar_, kIdEliminar, 148, 590, 599, 590},
              {buscar_, kIdBuscar, 588, 589, 598, 589},      {boton2_, kIdBoton2, 105, 597, 600, 597},
              {deshacer_, kIdDeshacer, 604, 602, 603, 602}};
  for (auto& b : bits) {
    b.b.SubclassDlgItem(b.id, this);
    b.b.LoadBitmaps(b.n, b.p, b.f, b.d);
  }
  if (vista_ || e.ocultarInsertar) insertar_.ShowWindow(SW_HIDE);
  if (vista_ || e.ocultarEliminar) eliminar_.ShowWindow(SW_HIDE);
  if (vista_ || e.ocultarDeshacer) deshacer_.ShowWindow(SW_HIDE);
  if (e.ocultarBuscar) buscar_.ShowWindow(SW_HIDE);
  if (e.boton2) boton2_.EnableWindow(FALSE);
  else boton2_.ShowWindow(SW_HIDE);
  // The row the table was left at, when the same file is shown again.
  int a = e.mostrarUltimos ? rejilla_.GetRowCount() - 1 : (e.anchosGuardados.empty() ? -1 : e.anchosGuardados[0]);
  if (a > 1 && a < rejilla_.GetRowCount() && plat::EqualsNoCase(e.fichero, e.ultimoFichero)) {
    rejilla_.SetFocusCell(a, 0);
    int h = rejilla_.GetRowHeight(a);
    // Scrolls the rows before this one out of sight, counting each as tall as this one: for row 10
    // at 20 pixels the position is 200 - 20 = 180, the height of data rows 1 to 9.
    rejilla_.SetScrollPos32(SB_VERT, a * h - h);
  }
  return TRUE;
}

std::vector<int> CDlgRejilla::Anchos() const {
  std::vector<int> a;
  for (int c = 0; c < rejilla_.GetColumnCount(); ++c) a.push_back(rejilla_.GetColumnWidth(c));
  return a;
}

// Handles the grid's own notifications and leaves those of other controls to the base class.
BOOL CDlgRejilla::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* h = reinterpret_cast<NMHDR*>(lParam);
  if (!h || h->idFrom != kIdRejilla) return CDlgBase::OnNotify(wParam, lParam, result);
  if (h->code == GVN_GETDISPINFO) {
    auto* info = reinterpret_cast<GV_DISPINFO*>(lParam);
    const EstadoRejilla& e = Rejilla();
    int r = info->item.row, c = info->item.col;
    if (r == 0) info->item.strText = Columna(c).Titulo;
    else {
      // Past the queue the cell is empty.
      long long i = static_cast<long long>(r - 1) * e.numColumnas + c;
      info->item.strText = i >= 0 && i < static_cast<long long>(e.celdas.size()) ? e.celdas[static_cast<std::size_t>(i)].texto : "";
    }
    return TRUE;
  }
  auto* nm = reinterpret_cast<NM_GRIDVIEW*>(lParam);
  CTablaGrid* ad = Rejilla().adaptador;
  switch (h->code) {
    case NM_CLICK:
      if (ad) ad->FijarFilaActual(nm->iRow - 1);
      if (rejilla_.IsValid(nm->iRow, nm->iColumn) && ::IsWindow(boton2_.m_hWnd))
        boton2_.EnableWindow(Columna(nm->iColumn).TipoValor == 3 && rejilla_.GetItemImage(nm->iRow, nm->iColumn) >= 0);
      break;
    case NM_DBLCLK: {
      const ColumnaRejilla& c = Columna(nm->iColumn);
      // The text comes from the queue because the grid may hold only the shortened form.
      CeldaRejilla* q = CeldaEnCola(nm->iRow, nm->iColumn);
      if (c.TipoValor == 0 && !c.Editable && q && q->texto.size() > 25) MensajeInformacion(q->texto.c_str());
      if (Rejilla().dobleClic && ad) ad->FilaActivada(nm->iRow - 1);
      break;
    }
    case GVN_BEGINLABELEDIT:
      InicioEdicion(nm->iRow, nm->iColumn);
      *result = 0;
      break;
    case GVN_ENDLABELEDIT:
      FinEdicion(nm->iRow, nm->iColumn);
      break;
    case GVN_SELCHANGED:
      // Shown once the tap that changed the selection is over, so the
      // box never takes the pen-up the grid is waiting for.
      if (hayPendiente_) PostMessage(kMostrarPendiente);
      break;
    default:
      break;
  }
  return TRUE;
}

// Decides whether an edit may start and on which rows. Several columns are refused, several rows
// need a yes, and with edicionSimple only the clicked cell counts. A refusal returns before
// edicionPendiente is set.
void CDlgRejilla::InicioEdicion(int fila, int columna) {
  EstadoRejilla& e = Rejilla();
  CCellRange r = rejilla_.GetSelectedRange();
  // Keeps the text from before the edit in the cell's queue entry, or in a new one that carries
  // text only. FinEdicion restores it when it rejects a value, and Deshacer writes it back. Each
  // edit overwrites it, so undo reaches one step back. The entry is looked up anew for each row,
  // since push_back can move the queue in memory.
  auto recordar = [&](int f) {
    std::string t = rejilla_.GetItemText(f, columna);
    if (CeldaRejilla* q = CeldaEnCola(f, columna)) q->texto = t;
    else e.celdas.push_back(CeldaRejilla{f, columna, kMascaraTexto, 0, -1, t});
  };
  if (r.IsValid() && r.GetMinCol() != r.GetMaxCol()) {
    MensajeError(ObtenerMensaje(0, 9, 88));
    return;
  }
  if (!r.IsValid() || r.GetMinRow() == r.GetMaxRow() || e.edicionSimple) {
    rejilla_.SetFocusCell(fila, columna);
    rejilla_.SetSelectedRange(fila, columna, fila, columna);
    recordar(fila);
  } else {
    if (!PreguntaSiNo(ObtenerMensaje(0, 9, 89))) {
      rejilla_.SetFocusCell(-1, -1);
      rejilla_.ResetSelectedRange();
      return;
    }
    for (int f = r.GetMinRow(); f <= r.GetMaxRow(); ++f) recordar(f);
  }
  e.edicionPendiente = true;
  const ColumnaRejilla& c = Columna(columna);
  // Cells whose value can only be picked from a list, and colour cells, open no keyboard.
  bool soloLista = (c.TipoCelda == 1 && e.estiloLista == 3 && e.columnaLista == columna) || c.TipoCelda == 2;
  if (e.teclado && !soloLista) AbrirTecladoCelda(fila, columna);
}

void CDlgRejilla::AbrirTecladoCelda(int fila, int columna) {
  // The focus moves on first: the grid holds no focus while the keyboard
  // runs, and the focus comes back to the next control when it closes.
  NextDlgCtrl();
  CTecladoPantalla teclado(this, &kTablaTeclado);
  teclado.m_hTemplateModule = ModuloRejilla();
  teclado.FijarTexto(rejilla_.GetItemText(fila, columna).c_str());
  if (teclado.DoModal() == IDOK) rejilla_.SetItemText(fila, columna, teclado.Texto().substr(0, 255).c_str());
  else Rejilla().edicionPendiente = false;
}

// Checks the text the grid now holds and then either restores the old one or applies the new one.
// Both ways clear edicionPendiente, so an end reported twice is handled once.
void CDlgRejilla::FinEdicion(int fila, int columna) {
  EstadoRejilla& e = Rejilla();
  if (!e.edicionPendiente) return;
  const ColumnaRejilla& c = Columna(columna);
  // Trimming comes first, so the two blanks added at the end of a keyboard edit do not count
  // towards the 255 characters.
  std::string nuevo = Recortar(rejilla_.GetItemText(fila, columna)).substr(0, 255);
  // Rejects the value: the cell gets back the text kept by InicioEdicion, and the message waits in
  // Pendiente instead of opening a box in the middle of the grid's notification.
  auto devolver = [&](const std::string& mensaje) {
    Pendiente(mensaje);
    CeldaRejilla* q = CeldaEnCola(fila, columna);
    rejilla_.SetItemText(fila, columna, q ? q->texto.c_str() : "");
    rejilla_.Invalidate();
    e.edicionPendiente = false;
  };
  if (HayDatos() && !c.PermiteRepetidos) {
    std::string m = Mayusculas(nuevo);
    // Compares without regard to case or outer blanks, so "p1 " repeats "P1". The loop starts at
    // row 0, so a value equal to the column's title is refused as well.
    for (int i = 0; i < rejilla_.GetRowCount(); ++i)
      if (i != fila && Mayusculas(Recortar(rejilla_.GetItemText(i, columna))) == m)
        return devolver(Formato(0, 9, 149, {c.Titulo, nuevo}));
  }
  std::string normal = nuevo;
  // A colour cell holds a colour's name, turned into its number as it is reported.
  bool valido = c.TipoCelda == 2 || NormalizarTexto(nuevo, c, normal);
  // A number the column cannot hold, or a required one emptied, never
  // reaches the adapter as 0.
  if (!valido || (c.TipoCelda != 2 && (c.TipoValor == 1 || c.TipoValor == 2) && nuevo.empty() && !c.PermiteVacio))
    return devolver(Formato(0, 11, 4, {c.Titulo, nuevo}));
  normal = Recortar(normal);
  CCellRange r = rejilla_.GetSelectedRange();
  // The value goes to every row of the selection, or to the edited row alone if nothing is
  // selected.
  int desde = r.IsValid() ? r.GetMinRow() : fila, hasta = r.IsValid() ? r.GetMaxRow() : fila;
  Aplicar(columna, normal, desde, hasta, c.TipoCelda == 2);
}

// Writes one value into a run of rows and reports each to the adapter. For rows 3 to 5 the adapter
// hears of rows 2, 3 and 4.
void CDlgRejilla::Aplicar(int columna, const std::string& texto, int desde, int hasta, bool colorPorNombre) {
  EstadoRejilla& e = Rejilla();
  CTablaGrid* ad = e.adaptador;
  // An adapter that has no data yet is told of a new row first, so that the edit that follows has
  // a row to go to.
  if (ad && !HayDatos()) ad->FilaInsertada();
  std::string informado = texto;
  if (colorPorNombre) {
    int n = NumeroDeNombreColor(texto);
    // The grid keeps showing the colour's name while the adapter receives its number as text; a
    // name that is not known is reported as it stands.
    informado = n >= 0 ? std::to_string(n) : texto;
  }
  for (int f = desde; f <= hasta; ++f) {
    rejilla_.SetItemText(f, columna, texto.c_str());
    // The window is tested on every turn, so once it has gone the remaining rows are not reported.
    if (ad && ::IsWindow(m_hWnd)) ad->CeldaEditada(f - 1, columna, informado.c_str());
  }
  rejilla_.Invalidate();
  e.edicionPendiente = false;
  cambiado_ = true;
}

BOOL CDlgRejilla::OnCommand(WPARAM wParam, LPARAM lParam) {
  // BN_CLICKED is 0, the same high word a menu command carries, so a non-zero lParam is what shows
  // that a control sent it.
  if (HIWORD(wParam) == BN_CLICKED && lParam) {
    switch (LOWORD(wParam)) {
      case kIdInsertar: Insertar(); return TRUE;
      case kIdEliminar: Eliminar(); cambiado_ = true; return TRUE;
      case kIdBuscar: Buscar(); return TRUE;
      case kIdBoton1: Boton1(); return TRUE;
      case kIdBoton2: Boton2(); return TRUE;
      case kIdDeshacer: Deshacer(); cambiado_ = true; return TRUE;
      default: break;
    }
  }
  return CDlgBase::OnCommand(wParam, lParam);
}

LRESULT CDlgRejilla::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMostrarPendiente) {
    if (hayPendiente_) {
      // Cleared before the box opens, because the box runs its own message loop and a second
      // posted message would otherwise show the same text again.
      hayPendiente_ = false;
      MensajeError(pendiente_.c_str());
    }
    return 0;
  }
  return CDlgBase::WindowProc(message, wParam, lParam);
}

// Catches Enter and Escape only when the grid itself has the focus; an editor inside a cell has
// its own window and is left alone. The grid gets the key first and the dialog acts afterwards.
// Returning TRUE keeps the dialog's usual handling from acting on the same key again.
BOOL CDlgRejilla::PreTranslateMessage(MSG* msg) {
  if (msg->message == WM_KEYDOWN && (msg->wParam == VK_RETURN || msg->wParam == VK_ESCAPE) &&
      msg->hwnd == rejilla_.m_hWnd) {
    ::SendMessage(rejilla_.m_hWnd, WM_KEYDOWN, msg->wParam, msg->lParam);
    if (msg->wParam == VK_ESCAPE) {
      OnCancel();
    } else {
      CCellID f = rejilla_.GetFocusCell();
      // Enter closes the dialog only if the grid has no use for it: no cell has the focus, or none
      // is being edited and the focused one is not selected.
      if (!f.IsValid() || (!rejilla_.IsEditing() && !rejilla_.IsCellSelected(f.row, f.col))) OnOK();
    }
    return TRUE;
  }
  return CDlgBase::PreTranslateMessage(msg);
}

void CDlgRejilla::Insertar() {
  // On the first data row, with no widths stored, the columns are spread over the grid. A stored
  // list of one element counts as none, as it holds just the row.
  if (rejilla_.GetRowCount() <= 1 && Rejilla().anchosGuardados.size() <= 1) rejilla_.ExpandColumnsToFit();
  int fila = rejilla_.InsertRow("");
  rejilla_.SetItemText(fila, 0, "");
  // A new row has no queue entries, and so EscribirCelda never prepares its cells; their format,
  // kind and read-only state are set here.
  for (int c = 0; c < rejilla_.GetColumnCount(); ++c) PrepararCelda(fila, c);
  rejilla_.EnsureVisible(fila, 0);
  rejilla_.Invalidate();
  if (Rejilla().adaptador) Rejilla().adaptador->FilaInsertada();
}

// Takes grid rows in ascending order without repeats. The grid drops them first, then the queue,
// and ColaCambiada follows because row positions found in the old queue no longer fit.
void CDlgRejilla::BorrarFilas(const std::vector<int>& filas) {
  if (filas.empty()) return;
  rejilla_.DeleteRows(filas);
  ColaFilasBorradas(filas);
  rejilla_.ColaCambiada();
  CTablaGrid* ad = Rejilla().adaptador;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    // Each report shifts the adapter's later rows up by one, so the number is corrected by the
    // rows already gone: deleting 3, 4 and 7 reports 2, 2 and 4. HayDatos is asked each time,
    // since the table may run empty on the way.
    int f = filas[i] - static_cast<int>(i);
    if (ad && HayDatos()) ad->FilaBorrada(f - 1);
  }
  rejilla_.Invalidate();
}

void CDlgRejilla::EliminarFilas(const std::vector<int>& filas) {
  BorrarFilas(filas);
  cambiado_ = true;
}

// A selection of several rows takes precedence over the focused row. Each case asks its own
// question before anything is deleted.
void CDlgRejilla::Eliminar() {
  int r = rejilla_.GetFocusCell().row;
  if (r < 0) return MensajeError(ObtenerMensaje(0, 9, 93));
  if (r == 0) return MensajeError(ObtenerMensaje(0, 9, 92));
  CCellRange s = rejilla_.GetSelectedRange();
  if (s.IsValid() && s.GetMaxRow() > s.GetMinRow()) {
    if (!PreguntaSiNo(ObtenerMensaje(0, 9, 91))) return;
    std::vector<int> filas;
    // Starting at 1 keeps the title row out even when the selection includes it.
    for (int f = std::max(1, s.GetMinRow()); f <= s.GetMaxRow(); ++f) filas.push_back(f);
    BorrarFilas(filas);
  } else {
    if (!PreguntaSiNo(ObtenerMensaje(0, 4, 127))) return;
    BorrarFilas({r});
  }
}

void CDlgRejilla::Buscar() {
  const EstadoRejilla& e = Rejilla();
  // The antenna height dialog serves here as a plain text prompt: its check is switched off and
  // its title and label are replaced.
  CDlgAlturaAntena dlg(this);
  dlg.m_hTemplateModule = ModuloRejilla();
  dlg.FijarValidacion(false);
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(0, 1, 37));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, Columna(e.columnaBusqueda).Titulo);
  if (dlg.DoModal() != IDOK || !dlg.Valor[0]) return;
  ultimaBusqueda_ = dlg.Valor;
  std::string m = Mayusculas(ultimaBusqueda_);
  int s = e.columnaBusqueda;
  // Looks for the whole text without regard to case and stops at the first match from the top, so
  // searching again for the same text finds the same row.
  for (int f = 0; f < rejilla_.GetRowCount(); ++f) {
    if (Mayusculas(rejilla_.GetItemText(f, s)) != m) continue;
    rejilla_.SetFocusCell(f, s);
    rejilla_.SetSelectedRange(f, rejilla_.GetFixedColumnCount(), f, rejilla_.GetColumnCount() - 1);
    rejilla_.EnsureVisible(f, s);
    if (e.adaptador) e.adaptador->FijarFilaActual(f - 1);
    return;
  }
  MensajeError(ObtenerMensaje(0, 9, 90));
}

// Writes back the text kept in the queue, which is the one from before the last edit or, without
// an edit, the one loaded. A cell with no entry becomes empty. Aplicar itself does not touch the
// queue, so undoing twice gives the same text.
void CDlgRejilla::Deshacer() {
  CCellID f = rejilla_.GetFocusCell();
  if (f.row <= 0) return MensajeError("No ha seleccionado ninguna celda.");
  if (rejilla_.GetSelectedRange().Count() > 1) return MensajeError("Seleccione sólo una celda.");
  CeldaRejilla* q = CeldaEnCola(f.row, f.col);
  std::string t = q ? q->texto : "";
  const ColumnaRejilla& c = Columna(f.col);
  // The old value may meanwhile be another row's.
  if (HayDatos() && !c.PermiteRepetidos && !t.empty()) {
    std::string m = Mayusculas(Recortar(t));
    for (int i = 0; i < rejilla_.GetRowCount(); ++i)
      if (i != f.row && Mayusculas(Recortar(rejilla_.GetItemText(i, f.col))) == m)
        return MensajeError(Formato(0, 9, 149, {c.Titulo, Recortar(t)}).c_str());
  }
  Rejilla().edicionPendiente = true;
  Aplicar(f.col, t, f.row, f.row, c.TipoCelda == 2);
}

void CDlgRejilla::Boton1() {
  CTablaGrid* ad = Rejilla().adaptador;
  CCellRange s = rejilla_.GetSelectedRange();
  int r = rejilla_.GetFocusCell().row;
  if (!s.IsValid() || r < 0) return MensajeError(ObtenerMensaje(0, 9, 98));
  if (s.GetMaxRow() > s.GetMinRow()) {
    if (!PreguntaSiNo(ObtenerMensaje(0, 9, 89))) return;
    // The second argument tells the adapter which button was pressed: 0 here, 1 in Boton2. Without
    // an adapter the loop does not run.
    for (int i = s.GetMinRow(); i <= s.GetMaxRow() && ad; ++i) ad->CeldaPulsada(i - 1, 0);
  } else if (ad) {
    ad->CeldaPulsada(r - 1, 0);
  }
}

void CDlgRejilla::Boton2() {
  int r = rejilla_.GetFocusCell().row;
  if (r < 1) MensajeError(ObtenerMensaje(0, 9, 98));
  else if (Rejilla().adaptador) Rejilla().adaptador->CeldaPulsada(r - 1, 1);
  // Switched off after every press, also a rejected one, until a click on an image cell enables it
  // again.
  if (::IsWindow(boton2_.m_hWnd)) boton2_.EnableWindow(FALSE);
}

void CDlgRejilla::EnBotonTitulo(void* dlg, int) { static_cast<CDlgRejilla*>(dlg)->MenuTitulo(); }

// Refreshing is suspended while an option runs. Every case leaves through break, so
// ReanudarRefresco is always reached; a return inside the switch would skip it. Options 4 and 6
// ask before searching and then delete, while 3 and 5 let Repetidos ask once the number found is
// known.
void CDlgRejilla::EnMenu(void* dlg, int opcion) {
  auto* d = static_cast<CDlgRejilla*>(dlg);
  d->SuspenderRefresco();
  switch (opcion) {
    case 1:
      d->rejilla_.AutoSizeColumns(GVS_BOTH);
      d->rejilla_.Invalidate();
      break;
    case 2:
      if (Rejilla().adaptador) Rejilla().adaptador->OpcionMenuTitulo();
      break;
    case 3: d->Repetidos(false, false); break;
    case 4:
      if (PreguntaSiNo(ObtenerMensaje(0, 9, 79))) d->Repetidos(false, true);
      break;
    case 5: d->Repetidos(true, false); break;
    case 6:
      if (PreguntaSiNo(ObtenerMensaje(0, 9, 80))) d->Repetidos(true, true);
      break;
    default: break;
  }
  d->ReanudarRefresco();
}

// The menu is filled afresh on each press, so it is emptied first or its options would pile up.
// The last argument of each entry comes back to EnMenu as opcion, and both sets of numbers must
// agree. The read-only view gets none of the options that delete rows.
void CDlgRejilla::MenuTitulo() {
  const EstadoRejilla& e = Rejilla();
  VaciarMenuEmergente();
  AnadirOpcionMenu(3, ObtenerMensaje(0, 9, 2), nullptr, nullptr, 0);
  AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 150), &CDlgRejilla::EnMenu, this, 1);
  if (e.hayOpcionMenu) {
    AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
    AnadirOpcionMenu(0, e.opcionMenu.c_str(), &CDlgRejilla::EnMenu, this, 2);
  }
  if (!vista_) {
    if (e.menuElementos) {
      AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
      AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 84), &CDlgRejilla::EnMenu, this, 3);
      AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 85), &CDlgRejilla::EnMenu, this, 4);
    }
    if (e.menuCoordenadas) {
      AnadirOpcionMenu(1, "", nullptr, nullptr, 0);
      AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 86), &CDlgRejilla::EnMenu, this, 5);
      AnadirOpcionMenu(0, ObtenerMensaje(0, 9, 87), &CDlgRejilla::EnMenu, this, 6);
    }
  }
  MostrarMenuEmergente();
}

void CDlgRejilla::Repetidos(bool coordenadas, bool borrar) {
  int s = Rejilla().columnaBusqueda;
  // Items are compared in the search column and coordinates in the two columns after it: with
  // search column 0, those are 1 and 2. The check below stops the search if the table does not
  // reach that far.
  int c1 = coordenadas ? s + 1 : s, c2 = coordenadas ? s + 2 : s;
  if (c2 >= rejilla_.GetColumnCount() || s < 0) return;
  FilasRepetidas rep = BuscarRepetidas(rejilla_, c1, coordenadas ? c2 : -1);
  for (int f : rep.listadas) {
    if (coordenadas) {
      rejilla_.SetItemBkColour(f, c1, kMarcaCoordenadas);
      rejilla_.SetItemBkColour(f, c2, kMarcaCoordenadas);
    } else {
      rejilla_.SetItemBkColour(f, s, kMarcaElementos);
    }
  }
  rejilla_.Invalidate();
  int g = rep.grupos;
  std::string nombre = ObtenerMensaje(0, 9, coordenadas ? 95 : 94);
  if (!borrar) {
    if (g == 0) return MensajeError(Formato(0, 9, 96, {nombre}).c_str());
    // Answering no leaves the rows coloured, so the user can look at them in the table.
    if (!PreguntaSiNo(Formato(0, 9, 97, {g, nombre}).c_str())) return;
  }
  // The colours are taken off before any row goes, since the listed numbers are only right until
  // then. Without coordinates the three columns are the same one, and writing it again does no
  // harm.
  for (int f : rep.listadas)
    for (int c : {s, c1, c2}) rejilla_.SetItemBkColour(f, c, CLR_DEFAULT);
  BorrarFilas(rep.marcadas);
  cambiado_ = true;
}

// Looks for rows that lack a required value. Wholly empty ones are dropped without a word. For a
// partly filled one, avisar decides: true shows the message, moves to the missing cell and returns
// false; false deletes the row and ends the check. A row whose columns may all be empty is kept
// even with nothing in it.
bool CDlgRejilla::Comprobar(bool avisar) {
  // Nothing can be edited in the read-only view: no row of it is dropped.
  if (vista_ || !HayDatos()) return true;
  // There is no step in the loop header: after a deletion the next row has moved up to f, and
  // stepping on would skip it.
  for (int f = 1; f < rejilla_.GetRowCount();) {
    int falta = -1;
    bool vacia = true;
    for (int c = 0; c < rejilla_.GetColumnCount(); ++c) {
      // A colour read from the file is the cell's background, with no text.
      const bool valor = !Recortar(rejilla_.GetItemText(f, c)).empty() ||
                         (Columna(c).TipoCelda == 2 && rejilla_.GetItemBkColour(f, c) != CLR_DEFAULT);
      if (valor) vacia = false;
      if (!valor && !Columna(c).PermiteVacio && falta < 0) falta = c;
    }
    if (falta < 0) {
      ++f;
      continue;
    }
    if (vacia || !avisar) {
      BorrarFilas({f});
      if (!vacia) return true;
      continue;
    }
    MensajeError(Formato(0, 9, 99, {Columna(falta).Titulo}).c_str());
    rejilla_.SetFocusCell(f, falta);
    rejilla_.SetSelectedRange(f, falta, f, falta);
    rejilla_.EnsureVisible(f, falta);
    return false;
  }
  return true;
}

void CDlgRejilla::OnOK() {
  if (Rejilla().adaptador) Rejilla().adaptador->Modificado = 1;
  // The open edit is closed before the check so that its text counts. If the check fails the
  // dialog stays open.
  if (rejilla_.IsEditing()) rejilla_.EndEditing(false);
  if (!Comprobar(true)) return;
  CDlgBase::OnOK();
}

// Edits reached the adapter as they were made and are not taken back here; Modificado at 0 is what
// tells it that the user cancelled. Answering no to the question keeps the dialog open.
void CDlgRejilla::OnCancel() {
  if (Rejilla().adaptador) Rejilla().adaptador->Modificado = 0;
  if (rejilla_.IsEditing()) rejilla_.EndEditing(true);
  if (cambiado_ && !PreguntaSiNo(ObtenerMensaje(0, 9, 100))) return;
  Comprobar(false);
  CDlgBase::OnCancel();
}

void CDlgRejilla::Terminar() { OnOK(); }

void CDlgRejilla::Actualizar() {
  // A row not yet shown takes the queue when it is.
  const auto& cola = Rejilla().celdas;
  // Backwards for the same reason as in FillDeferredRow: the first entry for a cell must be the
  // last one written.
  for (auto it = cola.rbegin(); it != cola.rend(); ++it)
    if (!rejilla_.IsRowDeferred(it->fila)) EscribirCelda(*it);
  rejilla_.Invalidate();
  cambiado_ = true;
}

// Changes the cell in the grid only; the queue keeps its text, and that is what Deshacer would
// write. In a colour column the text names a colour that becomes the background, and one that is
// not recognised gives the default background.
void CDlgRejilla::ActualizarCelda(int fila, int columna, const std::string& texto, const std::string& fuente) {
  if (!rejilla_.IsValid(fila, columna)) return;
  if (!fuente.empty()) {
    LOGFONT f = Fuente(fuente);
    rejilla_.SetItemFont(fila, columna, &f);
  }
  if (Columna(columna).TipoCelda == 2) {
    int n = NumeroDeColor(texto.c_str());
    rejilla_.SetItemBkColour(fila, columna, n >= 0 ? ColorRejilla(n) : CLR_DEFAULT);
  } else {
    rejilla_.SetItemText(fila, columna, texto.c_str());
  }
  rejilla_.Invalidate();
  cambiado_ = true;
}

// ---- Showing one table ----

namespace {
// Only the address matters: it is a unique handle under which the dialog templates are registered
// and found. It is not a module loaded by Windows, so system calls that expect one must not be
// given it.
char gModulo;
}

HINSTANCE ModuloRejilla() { return &gModulo; }

// Loads the common texts, or keeps those already loaded from the same folder. The folder is joined
// to the file name as it is, so it has to end in its separator. The global folder is set before
// loading because the loader is passed only the catalogue number.
bool CargarCatalogoRejilla() {
  const EstadoRejilla& e = Rejilla();
  std::string comun = e.carpetaMensajes + "COMUN.MSG";
  if (e.carpetaMensajes.size() > 240 || !plat::FileExists(comun)) return false;
  if (CatalogoMensajesCargado(0) && e.carpetaMensajes == gCarpetaMensajes) return true;
  plat::CopyBounded(gCarpetaMensajes, sizeof gCarpetaMensajes, e.carpetaMensajes);
  return CargarCatalogoMensajes(0) == 1 || CatalogoMensajesCargado(0);
}

void MostrarRejilla(bool vista) {
  EstadoRejilla& e = Rejilla();
  static bool plantillas = false;
  // Loaded once for the program; if it fails, the flag stays false and the next call tries again.
  if (!plantillas) plantillas = LoadDialogTemplates(ModuloRejilla(), kPlantillasRejilla);
  // Without its catalogue the library has no texts to show: it says so in
  // words of its own and the table stays as it was.
  if (!CargarCatalogoRejilla()) {
    MensajeError("COMUN.MSG ?");
    if (e.adaptador) e.adaptador->Modificado = 0;
    return;
  }
  gInterruptoresMarco.teclado = &kTablaTeclado;
  gInterruptoresMarco.moduloTeclado = ModuloRejilla();
  {
    CDlgRejilla dlg(vista, nullptr);
    // The pointer is only valid while the dialog runs and is cleared before dlg goes out of scope.
    e.dialogo = &dlg;
    dlg.DoModal();
    e.dialogo = nullptr;
    // Done after OK and Cancel alike, while the dialog object still exists. The row goes first and
    // the widths after it, the order in which anchosGuardados is read.
    GuardarAnchos(e.etiqueta, TextoAnchos(dlg.FilaFoco(), dlg.Anchos()), e.fichero);
  }
  // Released last, as the dialog takes its texts from the catalogue right up to its closing
  // questions.
  LiberarCatalogoMensajes(0);
}
