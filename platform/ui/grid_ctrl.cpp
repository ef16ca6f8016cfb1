// The grid control's table: rows and cells, sizes, focus and selection,
// scrolling, taps, drags and keys. Drawing is in grid_paint.cpp, the
// in-place editors in grid_inplace.cpp.
#include "platform/ui/grid_ctrl.h"

#include <algorithm>
#include <cstring>

#include "platform/ui/internal.h"
#include "platform/ui/list_scroll.h"

namespace {

const std::vector<std::string> kNoChoices;

bool SameFont(const LOGFONT& a, const LOGFONT& b) {
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

LOGFONT DefaultFont() {
  LOGFONT f{};
  f.lfHeight = 15;
  f.lfWeight = FW_NORMAL;
  std::strncpy(f.lfFaceName, "Arial", LF_FACESIZE - 1);
  return f;
}

// Messages the grid posts itself.
constexpr UINT kDeleteEditor = WM_APP + 0x6A1;

}  // namespace

CGridCtrl::CGridCtrl() {
  gridFont_ = DefaultFont();
  fonts_.push_back(gridFont_);
}

CGridCtrl::~CGridCtrl() {
  editor_.reset();
  dying_.reset();
  for (HFONT f : fontHandles_)
    if (f) DeleteObject(f);
}

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style) {
  return CWnd::Create(GRIDCTRL_CLASSNAME, "", style, rect, parent, id);
}

// ---- Size of the table ----

void CGridCtrl::RowsChanged() {
  rowTopsDirty_ = true;
  if (focus_.row >= rowCount_) focus_ = CCellID();
  if (selection_.IsValid() && selection_.maxRow >= rowCount_) {
    selection_.maxRow = rowCount_ - 1;
    if (selection_.maxRow < selection_.minRow) selection_ = CCellRange();
  }
  ClampScroll();
  if (m_hWnd) Invalidate();
}

BOOL CGridCtrl::SetRowCount(int rows) {
  if (rows < 0) return FALSE;
  if (editor_) EndEditing(true);
  rowCount_ = rows;
  int h = DefaultRowHeight();
  rowHeights_.resize(static_cast<std::size_t>(rows), h);
  deferred_.resize(static_cast<std::size_t>(rows), 0);
  // A row holds no cells until one of them is written.
  if (!virtual_) rows_.resize(static_cast<std::size_t>(rows));
  fixedRows_ = std::min(fixedRows_, rows);
  RowsChanged();
  return TRUE;
}

BOOL CGridCtrl::SetColumnCount(int cols) {
  if (cols < 0) return FALSE;
  if (editor_) EndEditing(true);
  colWidths_.resize(static_cast<std::size_t>(cols), 60);
  choices_.resize(static_cast<std::size_t>(cols));
  if (!virtual_)
    for (auto& r : rows_)
      if (!r.empty()) r.resize(static_cast<std::size_t>(cols));
  fixedCols_ = std::min(fixedCols_, cols);
  if (focus_.col >= cols) focus_ = CCellID();
  if (selection_.IsValid() && selection_.maxCol >= cols) selection_ = CCellRange();
  ClampScroll();
  if (m_hWnd) Invalidate();
  return TRUE;
}

BOOL CGridCtrl::SetFixedRowCount(int rows) {
  if (rows < 0 || rows > rowCount_) return FALSE;
  fixedRows_ = rows;
  rowTopsDirty_ = true;
  if (m_hWnd) Invalidate();
  return TRUE;
}

BOOL CGridCtrl::SetFixedColumnCount(int cols) {
  if (cols < 0 || cols > GetColumnCount()) return FALSE;
  fixedCols_ = cols;
  if (m_hWnd) Invalidate();
  return TRUE;
}

int CGridCtrl::InsertRow(const char* heading, int before) {
  if (editor_) EndEditing(true);
  int at = (before < 0 || before > rowCount_) ? rowCount_ : before;
  int h = at > 0 ? rowHeights_[static_cast<std::size_t>(at - 1)] : DefaultRowHeight();
  rowHeights_.insert(rowHeights_.begin() + at, h);
  deferred_.insert(deferred_.begin() + at, 0);
  if (!virtual_) {
    rows_.insert(rows_.begin() + at, std::vector<Cell>(colWidths_.size()));
    if (heading && !colWidths_.empty()) rows_[static_cast<std::size_t>(at)][0].text = heading;
  }
  ++rowCount_;
  if (focus_.row >= at) ++focus_.row;
  RowsChanged();
  return at;
}

BOOL CGridCtrl::DeleteRow(int row) {
  if (row < 0 || row >= rowCount_) return FALSE;
  DeleteRows({row});
  return TRUE;
}

void CGridCtrl::DeleteRows(const std::vector<int>& rowsAscending) {
  if (rowsAscending.empty()) return;
  if (editor_) EndEditing(true);
  // One pass: every kept row moves down over the deleted ones before it.
  std::size_t next = 0, out = 0;
  int removed = 0, focusShift = 0;
  bool focusGone = false;
  for (int r = 0; r < rowCount_; ++r) {
    while (next < rowsAscending.size() && rowsAscending[next] < r) ++next;
    if (next < rowsAscending.size() && rowsAscending[next] == r) {
      ++removed;
      if (r == focus_.row) focusGone = true;
      if (r < focus_.row) ++focusShift;
      continue;
    }
    if (out != static_cast<std::size_t>(r)) {
      rowHeights_[out] = rowHeights_[static_cast<std::size_t>(r)];
      deferred_[out] = deferred_[static_cast<std::size_t>(r)];
      if (!virtual_) rows_[out] = std::move(rows_[static_cast<std::size_t>(r)]);
    }
    ++out;
  }
  rowHeights_.resize(out);
  deferred_.resize(out);
  if (!virtual_) rows_.resize(out);
  rowCount_ = static_cast<int>(out);
  fixedRows_ = std::min(fixedRows_, rowCount_);
  if (focusGone) focus_ = CCellID();
  else if (focus_.IsValid()) focus_.row -= focusShift;
  if (removed) selection_ = CCellRange();
  RowsChanged();
}

BOOL CGridCtrl::DeleteAllItems() {
  if (editor_) EndEditing(true);
  rows_.clear();
  rowHeights_.clear();
  deferred_.clear();
  colWidths_.clear();
  choices_.clear();
  rowCount_ = fixedRows_ = fixedCols_ = 0;
  focus_ = CCellID();
  selection_ = CCellRange();
  scrollX_ = scrollY_ = 0;
  RowsChanged();
  return TRUE;
}

// ---- Cells ----

CGridCtrl::Cell* CGridCtrl::At(int row, int col) {
  if (virtual_ || !IsValid(row, col)) return nullptr;
  FillIfDeferred(row);
  auto& cells = rows_[static_cast<std::size_t>(row)];
  if (cells.empty()) cells.resize(colWidths_.size());
  return &cells[static_cast<std::size_t>(col)];
}
const CGridCtrl::Cell* CGridCtrl::At(int row, int col) const {
  static const Cell plain;
  if (virtual_ || !IsValid(row, col)) return nullptr;
  FillIfDeferred(row);
  const auto& cells = rows_[static_cast<std::size_t>(row)];
  return cells.empty() ? &plain : &cells[static_cast<std::size_t>(col)];
}

// The flag goes first, so the filler's own writes find the row filled.
void CGridCtrl::FillIfDeferred(int row) const {
  auto& flag = deferred_[static_cast<std::size_t>(row)];
  if (!flag) return;
  flag = 0;
  const_cast<CGridCtrl*>(this)->FillDeferredRow(row);
}

void CGridCtrl::DeferRows(int fromRow) {
  if (virtual_) return;
  for (int r = std::max(fromRow, 0); r < rowCount_; ++r) {
    std::vector<Cell>().swap(rows_[static_cast<std::size_t>(r)]);
    deferred_[static_cast<std::size_t>(r)] = 1;
  }
}

BOOL CGridCtrl::IsRowDeferred(int row) const {
  return row >= 0 && row < rowCount_ && !virtual_ && deferred_[static_cast<std::size_t>(row)];
}

int CGridCtrl::FontIndex(const LOGFONT& f) {
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (SameFont(fonts_[i], f)) return static_cast<int>(i);
  fonts_.push_back(f);
  return static_cast<int>(fonts_.size()) - 1;
}

HFONT CGridCtrl::FontHandle(int index) const {
  if (index < 0 || index >= static_cast<int>(fonts_.size())) index = 0;
  if (fontHandles_.size() < fonts_.size()) fontHandles_.resize(fonts_.size(), nullptr);
  HFONT& h = fontHandles_[static_cast<std::size_t>(index)];
  if (!h) h = CreateFontIndirect(&fonts_[static_cast<std::size_t>(index)]);
  return h;
}

HFONT CGridCtrl::CellFont(int row, int col) const {
  const Cell* c = At(row, col);
  return FontHandle(c && c->font >= 0 ? c->font : 0);
}

BOOL CGridCtrl::SetItem(const GV_ITEM* item) {
  if (!item) return FALSE;
  Cell* c = At(item->row, item->col);
  if (!c) return FALSE;
  if (item->mask & GVIF_TEXT) c->text = item->strText;
  if (item->mask & GVIF_IMAGE) c->image = item->iImage;
  if (item->mask & GVIF_PARAM) c->param = item->lParam;
  if (item->mask & GVIF_STATE) c->state = item->nState;
  if (item->mask & GVIF_BKCLR) c->bk = item->crBkClr;
  if (item->mask & GVIF_FGCLR) c->fg = item->crFgClr;
  if (item->mask & GVIF_FORMAT) {
    c->format = item->nFormat;
    c->ownFormat = true;
  }
  if (item->mask & GVIF_FONT) c->font = FontIndex(item->lfFont);
  return TRUE;
}

BOOL CGridCtrl::GetItem(GV_ITEM* item) const {
  if (!item || !IsValid(item->row, item->col)) return FALSE;
  if (virtual_) {
    if (item->mask & GVIF_TEXT) item->strText = DisplayText(item->row, item->col);
    return TRUE;
  }
  const Cell* c = At(item->row, item->col);
  if (item->mask & GVIF_TEXT) item->strText = c->text;
  if (item->mask & GVIF_IMAGE) item->iImage = c->image;
  if (item->mask & GVIF_PARAM) item->lParam = c->param;
  if (item->mask & GVIF_STATE) item->nState = GetItemState(item->row, item->col);
  if (item->mask & GVIF_BKCLR) item->crBkClr = c->bk;
  if (item->mask & GVIF_FGCLR) item->crFgClr = c->fg;
  if (item->mask & GVIF_FORMAT) item->nFormat = GetItemFormat(item->row, item->col);
  if (item->mask & GVIF_FONT) item->lfFont = fonts_[static_cast<std::size_t>(c->font >= 0 ? c->font : 0)];
  return TRUE;
}

BOOL CGridCtrl::SetItemText(int row, int col, const char* text) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->text = text ? text : "";
  return TRUE;
}

std::string CGridCtrl::GetItemText(int row, int col) const { return DisplayText(row, col); }

std::string CGridCtrl::DisplayText(int row, int col) const {
  if (!IsValid(row, col)) return "";
  if (!virtual_) {
    if (!IsRowDeferred(row)) return At(row, col)->text;
    std::string text;
    int image = -1;
    DeferredCell(row, col, text, image);
    return text;
  }
  GV_DISPINFO info{};
  info.hdr.hwndFrom = m_hWnd;
  info.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  info.hdr.code = GVN_GETDISPINFO;
  info.item.mask = GVIF_TEXT;
  info.item.row = row;
  info.item.col = col;
  HWND parent = ::GetParent(m_hWnd);
  if (parent) ::SendMessage(parent, WM_NOTIFY, info.hdr.idFrom, reinterpret_cast<LPARAM>(&info));
  return info.item.strText;
}

BOOL CGridCtrl::SetItemState(int row, int col, UINT state) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->state = state & ~(GVIS_FOCUSED | GVIS_SELECTED);
  return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const {
  const Cell* c = At(row, col);
  UINT s = c ? c->state : 0;
  if (focus_ == CCellID(row, col)) s |= GVIS_FOCUSED;
  if (IsCellSelected(row, col)) s |= GVIS_SELECTED;
  return s;
}

BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->format = format;
  c->ownFormat = true;
  return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const {
  const Cell* c = At(row, col);
  if (c && c->ownFormat) return c->format;
  return (IsCellFixed(row, col) ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
}

BOOL CGridCtrl::SetItemImage(int row, int col, int image) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->image = image;
  return TRUE;
}
int CGridCtrl::GetItemImage(int row, int col) const {
  const Cell* c = At(row, col);
  return c ? c->image : -1;
}
BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->bk = colour;
  return TRUE;
}
COLORREF CGridCtrl::GetItemBkColour(int row, int col) const {
  const Cell* c = At(row, col);
  return c ? c->bk : CLR_DEFAULT;
}
BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->fg = colour;
  return TRUE;
}
BOOL CGridCtrl::SetItemFont(int row, int col, const LOGFONT* font) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->font = font ? FontIndex(*font) : -1;
  return TRUE;
}
const LOGFONT* CGridCtrl::GetItemFont(int row, int col) const {
  const Cell* c = At(row, col);
  return c && c->font >= 0 ? &fonts_[static_cast<std::size_t>(c->font)] : nullptr;
}
BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->param = data;
  return TRUE;
}
LPARAM CGridCtrl::GetItemData(int row, int col) const {
  const Cell* c = At(row, col);
  return c ? c->param : 0;
}

BOOL CGridCtrl::IsCellEditable(int row, int col) const {
  if (!editable_ || virtual_ || !IsValid(row, col) || IsCellFixed(row, col)) return FALSE;
  return (At(row, col)->state & GVIS_READONLY) == 0;
}

BOOL CGridCtrl::SetCellType(int row, int col, const CGridCellBase* kind) {
  Cell* c = At(row, col);
  if (!c) return FALSE;
  c->kind = kind;
  return TRUE;
}

const CGridCellBase* CGridCtrl::GetCellType(int row, int col) const {
  static const CGridCellBase plain;
  const Cell* c = At(row, col);
  return c && c->kind ? c->kind : &plain;
}

void CGridCtrl::SetColumnChoices(int col, std::vector<std::string> choices, DWORD listStyle) {
  if (col < 0 || col >= GetColumnCount()) return;
  choices_[static_cast<std::size_t>(col)] = Choices{std::move(choices), listStyle};
}

const std::vector<std::string>& CGridCtrl::GetColumnChoices(int col) const {
  if (col < 0 || col >= static_cast<int>(choices_.size())) return kNoChoices;
  return choices_[static_cast<std::size_t>(col)].items;
}

DWORD CGridCtrl::GetColumnListStyle(int col) const {
  if (col < 0 || col >= static_cast<int>(choices_.size())) return CBS_DROPDOWN;
  DWORD s = choices_[static_cast<std::size_t>(col)].style;
  return s ? s : CBS_DROPDOWN;
}

void CGridCtrl::SetDefaultCellBkColour(COLORREF c) {
  defaultBk_ = c;
  if (m_hWnd) Invalidate();
}

void CGridCtrl::SetGridFont(const LOGFONT& font) {
  gridFont_ = font;
  fonts_[0] = font;
  if (!fontHandles_.empty() && fontHandles_[0]) {
    DeleteObject(fontHandles_[0]);
    fontHandles_[0] = nullptr;
  }
  if (m_hWnd) ::SendMessage(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(0)), TRUE);
}

void CGridCtrl::SetVirtualMode(BOOL on) {
  if (editor_) EndEditing(true);
  virtual_ = on != 0;
  rows_.clear();
  std::fill(deferred_.begin(), deferred_.end(), 0);
  if (!virtual_) rows_.resize(static_cast<std::size_t>(rowCount_));
  if (m_hWnd) Invalidate();
}

// ---- Sizes ----

int CGridCtrl::DefaultRowHeight() const {
  HDC dc = GetDC(m_hWnd);
  HGDIOBJ old = SelectObject(dc, FontHandle(0));
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(m_hWnd, dc);
  return std::max<int>(static_cast<int>(tm.tmHeight) + 4, 10);
}

BOOL CGridCtrl::SetRowHeight(int row, int height) {
  if (row < 0 || row >= rowCount_ || height < 0) return FALSE;
  rowHeights_[static_cast<std::size_t>(row)] = height;
  rowTopsDirty_ = true;
  ClampScroll();
  if (m_hWnd) Invalidate();
  return TRUE;
}

int CGridCtrl::GetRowHeight(int row) const {
  if (row < 0 || row >= rowCount_) return 0;
  return rowHeights_[static_cast<std::size_t>(row)];
}

BOOL CGridCtrl::SetColumnWidth(int col, int width) {
  if (col < 0 || col >= GetColumnCount() || width < 0) return FALSE;
  colWidths_[static_cast<std::size_t>(col)] = width;
  ClampScroll();
  if (m_hWnd) Invalidate();
  return TRUE;
}

int CGridCtrl::GetColumnWidth(int col) const {
  if (col < 0 || col >= GetColumnCount()) return 0;
  return colWidths_[static_cast<std::size_t>(col)];
}

// A cell keeps 3 pixels before its text and 3 after; an image and 2 pixels
// stand before the text of a cell that has one.
int CGridCtrl::MeasuredColumnWidth(int col, int how) const {
  if (col < 0 || col >= GetColumnCount()) return 0;
  HDC dc = GetDC(m_hWnd);
  int imageWidth = 0;
  if (images_) {
    int cy = 0;
    ImageList_GetIconSize(images_, &imageWidth, &cy);
  }
  int widest = 0;
  int from = (how & GVS_HEADER) ? 0 : fixedRows_;
  int to = (how & GVS_DATA) ? rowCount_ : fixedRows_;
  // Every text is sized from a table of character advances per font, and
  // only the texts that may be the widest are measured whole: a column of
  // 100 000 rows costs one pass over its texts.
  struct Advances {
    double ch[256];
  };
  std::vector<std::unique_ptr<Advances>> tables(fonts_.size());
  auto tableFor = [&](int font) -> const Advances& {
    auto& t = tables[static_cast<std::size_t>(font)];
    if (!t) {
      t = std::make_unique<Advances>();
      HGDIOBJ old = SelectObject(dc, FontHandle(font));
      for (int c = 0; c < 256; ++c) {
        char run[16];
        std::memset(run, c ? c : ' ', sizeof run);
        SIZE s{};
        GetTextExtentPoint32(dc, run, sizeof run, &s);
        t->ch[c] = s.cx / 16.0;
      }
      SelectObject(dc, old);
    }
    return *t;
  };
  struct Candidate {
    int row;
    double estimate;
  };
  std::vector<Candidate> best;
  double top = 0;
  std::string asked;  // a text of the parent's or the filler's
  for (int r = from; r < to; ++r) {
    // A deferred row is measured from its filler's texts, in the grid's font.
    const std::string* text = &asked;
    int font = 0;
    bool image = false;
    if (virtual_) {
      asked = DisplayText(r, col);
    } else if (IsRowDeferred(r)) {
      int i = -1;
      DeferredCell(r, col, asked, i);
      image = i >= 0;
    } else {
      const Cell* c = At(r, col);
      text = &c->text;
      font = std::max(c->font, 0);
      image = c->image >= 0;
    }
    const Advances& a = tableFor(font);
    double e = 0;
    for (unsigned char c : *text) e += a.ch[c];
    if (image && images_) e += imageWidth + 2;
    if (e >= top - 4) {
      best.push_back({r, e});
      if (e > top) {
        top = e;
        std::erase_if(best, [&](const Candidate& k) { return k.estimate < top - 4; });
      }
    }
  }
  // Texts of one estimate are equally wide: only the widest few estimates
  // are measured whole, so a column of like texts (coordinates) costs a
  // handful of measurements, not one a row.
  constexpr std::size_t kMeasured = 64;
  if (best.size() > kMeasured) {
    auto wider = [](const Candidate& x, const Candidate& y) { return x.estimate > y.estimate; };
    std::nth_element(best.begin(), best.begin() + kMeasured - 1, best.end(), wider);
    best.resize(kMeasured);
  }
  for (const Candidate& k : best) {
    std::string text;
    int image = -1;
    HFONT font = FontHandle(0);
    if (virtual_) {
      text = DisplayText(k.row, col);
    } else if (IsRowDeferred(k.row)) {
      DeferredCell(k.row, col, text, image);
    } else {
      text = At(k.row, col)->text;
      image = At(k.row, col)->image;
      font = CellFont(k.row, col);
    }
    HGDIOBJ old = SelectObject(dc, font);
    SIZE s{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &s);
    SelectObject(dc, old);
    int w = static_cast<int>(s.cx) + 6;
    if (image >= 0 && images_) w += imageWidth + 2;
    widest = std::max(widest, w);
  }
  ReleaseDC(m_hWnd, dc);
  return std::max(widest, 6);
}

void CGridCtrl::AutoSizeColumn(int col, int how) {
  if (col < 0 || col >= GetColumnCount()) return;
  colWidths_[static_cast<std::size_t>(col)] = std::max(0, AutoSizeColumnWidth(col, how));
  ClampScroll();
  if (m_hWnd) Invalidate();
}

void CGridCtrl::AutoSizeColumns(int how) {
  for (int c = 0; c < GetColumnCount(); ++c) AutoSizeColumn(c, how);
}

// Every cell shows one line: a row is as high as the tallest font among
// its cells, which needs no text laid out.
void CGridCtrl::AutoSizeRows() {
  HDC dc = GetDC(m_hWnd);
  std::vector<int> heights(fonts_.size(), 0);
  auto heightOf = [&](int font) {
    int& h = heights[static_cast<std::size_t>(font)];
    if (!h) {
      HGDIOBJ old = SelectObject(dc, FontHandle(font));
      TEXTMETRIC tm{};
      GetTextMetrics(dc, &tm);
      SelectObject(dc, old);
      h = std::max<int>(static_cast<int>(tm.tmHeight) + 4, 10);
    }
    return h;
  };
  int base = heightOf(0);
  for (int r = 0; r < rowCount_; ++r) {
    int h = base;
    if (!virtual_)
      for (const Cell& c : rows_[static_cast<std::size_t>(r)])
        if (c.font > 0) h = std::max(h, heightOf(c.font));
    rowHeights_[static_cast<std::size_t>(r)] = h;
  }
  ReleaseDC(m_hWnd, dc);
  rowTopsDirty_ = true;
  ClampScroll();
  if (m_hWnd) Invalidate();
}

void CGridCtrl::AutoSize(int how) {
  AutoSizeColumns(how);
  AutoSizeRows();
}

void CGridCtrl::ExpandColumnsToFit() {
  int n = GetColumnCount();
  if (n == 0 || !m_hWnd) return;
  RECT rc{};
  GetClientRect(&rc);
  int room = rc.right - rc.left;
  int used = ContentWidth();
  if (used >= room) return;
  int extra = room - used;
  for (int c = 0; c < n; ++c) colWidths_[static_cast<std::size_t>(c)] += extra / n + (c < extra % n ? 1 : 0);
  ClampScroll();
  Invalidate();
}

// ---- Geometry ----

int CGridCtrl::FixedHeight() const {
  int h = 0;
  for (int r = 0; r < fixedRows_; ++r) h += rowHeights_[static_cast<std::size_t>(r)];
  return h;
}

int CGridCtrl::FixedWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols_; ++c) w += colWidths_[static_cast<std::size_t>(c)];
  return w;
}

int CGridCtrl::RowTop(int row) const {
  if (rowTopsDirty_) {
    rowTops_.resize(static_cast<std::size_t>(rowCount_) + 1);
    int y = 0;
    for (int r = 0; r < rowCount_; ++r) {
      rowTops_[static_cast<std::size_t>(r)] = y;
      if (r >= fixedRows_) y += rowHeights_[static_cast<std::size_t>(r)];
    }
    rowTops_[static_cast<std::size_t>(rowCount_)] = y;
    rowTopsDirty_ = false;
  }
  return rowTops_[static_cast<std::size_t>(std::clamp(row, 0, rowCount_))];
}

int CGridCtrl::ContentHeight() const { return RowTop(rowCount_); }

int CGridCtrl::ContentWidth() const {
  int w = 0;
  for (int cw : colWidths_) w += cw;
  return w;
}

// The non-fixed row holding pixel y of the scrolled rows, or -1.
int CGridCtrl::RowAtOffset(int y) const {
  if (y < 0 || fixedRows_ >= rowCount_ || y >= ContentHeight()) return -1;
  RowTop(0);
  auto it = std::upper_bound(rowTops_.begin() + fixedRows_, rowTops_.begin() + rowCount_, y);
  return static_cast<int>(it - rowTops_.begin()) - 1;
}

void CGridCtrl::Bars(int& width, int& height, bool& down, bool& across, int& bar) const {
  RECT rc{};
  ::GetClientRect(m_hWnd, &rc);
  auto s = plat::ui::detail::LayoutListScroll(rc.right, rc.bottom, FixedHeight(), 1, ContentHeight(), ContentWidth());
  width = s.width;
  height = s.height;
  down = s.down;
  across = s.across;
  bar = s.bar;
}

void CGridCtrl::ClampScroll() {
  if (!m_hWnd) return;
  int w, h, bar;
  bool down, across;
  Bars(w, h, down, across, bar);
  int rowsRoom = (across ? h - bar : h) - FixedHeight();
  int colsRoom = down ? w - bar : w;
  scrollY_ = std::clamp(scrollY_, 0, std::max(0, ContentHeight() - rowsRoom));
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, ContentWidth() - colsRoom));
}

void CGridCtrl::SetScrollPos32(int bar, int pos) {
  if (bar == SB_VERT) scrollY_ = pos;
  else scrollX_ = pos;
  ClampScroll();
  if (m_hWnd) Invalidate();
}

int CGridCtrl::GetTopRow() const {
  int r = RowAtOffset(scrollY_);
  return r < 0 ? fixedRows_ : r;
}

BOOL CGridCtrl::GetCellRect(int row, int col, RECT* r) const {
  if (!r || !IsValid(row, col)) return FALSE;
  int y = row < fixedRows_ ? RowTop(0) : FixedHeight() + RowTop(row) - scrollY_;
  if (row < fixedRows_) {
    y = 0;
    for (int i = 0; i < row; ++i) y += rowHeights_[static_cast<std::size_t>(i)];
  }
  int x = 0;
  for (int c = 0; c < col; ++c) x += colWidths_[static_cast<std::size_t>(c)];
  if (col >= fixedCols_) x -= scrollX_;
  *r = RECT{x, y, x + colWidths_[static_cast<std::size_t>(col)], y + rowHeights_[static_cast<std::size_t>(row)]};
  return TRUE;
}

CCellID CGridCtrl::GetCellFromPt(POINT p) const {
  CCellID id;
  int fh = FixedHeight();
  if (p.y < 0) return id;
  if (p.y < fh) {
    int y = 0;
    for (int r = 0; r < fixedRows_; ++r) {
      y += rowHeights_[static_cast<std::size_t>(r)];
      if (p.y < y) {
        id.row = r;
        break;
      }
    }
  } else {
    id.row = RowAtOffset(p.y - fh + scrollY_);
  }
  int fw = FixedWidth();
  int x = p.x < fw ? p.x : p.x + scrollX_;
  int left = 0;
  for (int c = 0; c < GetColumnCount(); ++c) {
    if (x >= left && x < left + colWidths_[static_cast<std::size_t>(c)]) {
      id.col = c;
      break;
    }
    left += colWidths_[static_cast<std::size_t>(c)];
  }
  if (id.row < 0 || id.col < 0) return CCellID();
  return id;
}

void CGridCtrl::VisibleCells(int& firstRow, int& lastRow, int& firstCol, int& lastCol) const {
  int w, h, bar;
  bool down, across;
  Bars(w, h, down, across, bar);
  int bottom = (across ? h - bar : h) - FixedHeight();
  int right = down ? w - bar : w;
  firstRow = GetTopRow();
  lastRow = firstRow - 1;
  for (int r = firstRow; r < rowCount_ && RowTop(r) - scrollY_ < bottom; ++r) lastRow = r;
  firstCol = fixedCols_;
  lastCol = firstCol - 1;
  int x = 0;
  for (int c = 0; c < GetColumnCount(); ++c) {
    int cw = colWidths_[static_cast<std::size_t>(c)];
    if (c >= fixedCols_) {
      int left = x - scrollX_;
      if (left + cw <= FixedWidth()) firstCol = c + 1;
      else if (left < right) lastCol = c;
    }
    x += cw;
  }
}

void CGridCtrl::EnsureVisible(int row, int col) {
  if (!IsValid(row, col) || !m_hWnd) return;
  int w, h, bar;
  bool down, across;
  Bars(w, h, down, across, bar);
  int room = (across ? h - bar : h) - FixedHeight();
  if (row >= fixedRows_) {
    int top = RowTop(row), bottom = top + rowHeights_[static_cast<std::size_t>(row)];
    if (top < scrollY_) scrollY_ = top;
    else if (bottom > scrollY_ + room) scrollY_ = std::min(top, bottom - room);
  }
  if (col >= fixedCols_) {
    int left = 0;
    for (int c = fixedCols_; c < col; ++c) left += colWidths_[static_cast<std::size_t>(c)];
    int cw = colWidths_[static_cast<std::size_t>(col)];
    int colsRoom = (down ? w - bar : w) - FixedWidth();
    if (left < scrollX_) scrollX_ = left;
    else if (left + cw > scrollX_ + colsRoom) scrollX_ = std::min(left, left + cw - colsRoom);
  }
  ClampScroll();
  Invalidate();
}

// ---- Focus and selection ----

int CGridCtrl::Notify(UINT code, int row, int col) {
  NM_GRIDVIEW nm{};
  nm.hdr.hwndFrom = m_hWnd;
  nm.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  nm.hdr.code = code;
  nm.iRow = row;
  nm.iColumn = col;
  HWND parent = ::GetParent(m_hWnd);
  if (!parent) return 0;
  return static_cast<int>(::SendMessage(parent, WM_NOTIFY, nm.hdr.idFrom, reinterpret_cast<LPARAM>(&nm)));
}

void CGridCtrl::SetFocusCell(int row, int col) {
  focus_ = IsValid(row, col) ? CCellID(row, col) : CCellID();
  if (m_hWnd) Invalidate();
}

void CGridCtrl::SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL) {
  CCellRange r{std::max(minRow, 0), std::max(minCol, 0), std::min(maxRow, rowCount_ - 1),
               std::min(maxCol, GetColumnCount() - 1)};
  selection_ = r.IsValid() ? r : CCellRange();
  if (m_hWnd) Invalidate();
}

void CGridCtrl::ResetSelectedRange() {
  selection_ = CCellRange();
  if (m_hWnd) Invalidate();
}

void CGridCtrl::ChangeSelection(CCellID focus, const CCellRange& range) {
  HWND self = m_hWnd;
  Notify(GVN_SELCHANGING, focus.row, focus.col);
  if (!::IsWindow(self)) return;
  focus_ = focus;
  selection_ = range;
  Invalidate();
  Notify(GVN_SELCHANGED, focus.row, focus.col);
}

void CGridCtrl::MoveFocus(int row, int col) {
  if (rowCount_ <= fixedRows_ || GetColumnCount() <= fixedCols_) return;
  row = std::clamp(row, fixedRows_, rowCount_ - 1);
  col = std::clamp(col, fixedCols_, GetColumnCount() - 1);
  ChangeSelection(CCellID(row, col), CCellRange{row, col, row, col});
  if (::IsWindow(m_hWnd)) EnsureVisible(row, col);
}

// ---- Editing ----

void CGridCtrl::EditCell(int row, int col, UINT firstChar) {
  if (!IsCellEditable(row, col)) return;
  if (editor_) EndEditing(false);
  HWND self = m_hWnd;
  EnsureVisible(row, col);
  if (Notify(GVN_BEGINLABELEDIT, row, col) < 0) return;
  if (!::IsWindow(self) || editor_ || !IsValid(row, col)) return;
  RECT r{};
  GetCellRect(row, col, &r);
  GetCellType(row, col)->Edit(*this, row, col, r, firstChar);
}

void CGridCtrl::OpenEditor(std::unique_ptr<CWnd> editor, int row, int col, const std::string& startText) {
  editor_ = std::move(editor);
  editing_ = CCellID(row, col);
  editStartText_ = startText;
  ending_ = false;
}

void CGridCtrl::EndEditing(bool cancel) {
  if (!editor_ || ending_) return;
  if (auto* e = dynamic_cast<CGridInPlace*>(editor_.get())) return e->EndInPlace(cancel);
  FinishEditor(plat::ui::WindowText(editor_->m_hWnd), cancel);
}

// The cell takes the editor's value; only a changed text is reported, as a
// value typed back unchanged changes nothing.
void CGridCtrl::FinishEditor(const std::string& text, bool cancel) {
  if (!editor_ || ending_) return;
  ending_ = true;
  CCellID cell = editing_;
  std::string start = editStartText_;
  bool hadFocus = ::GetFocus() == editor_->m_hWnd;
  ::ShowWindow(editor_->m_hWnd, SW_HIDE);
  dying_ = std::move(editor_);
  editing_ = CCellID();
  ending_ = false;
  if (m_hWnd) ::PostMessage(m_hWnd, kDeleteEditor, 0, 0);
  if (hadFocus && m_hWnd) ::SetFocus(m_hWnd);
  if (!cancel && IsValid(cell.row, cell.col) && text != start) {
    SetItemText(cell.row, cell.col, text.c_str());
    Invalidate();
    Notify(GVN_ENDLABELEDIT, cell.row, cell.col);
  }
  if (::IsWindow(m_hWnd)) Invalidate();
}

// ---- Input ----

bool CGridCtrl::TapOnBars(CPoint p) {
  int w, h, bar;
  bool down, across;
  Bars(w, h, down, across, bar);
  int rowsBottom = across ? h - bar : h;
  int rowsRight = down ? w - bar : w;
  if (down && p.x >= rowsRight && p.y < rowsBottom) {
    int room = rowsBottom - FixedHeight();
    int last = std::max(0, ContentHeight() - room);
    scrollY_ = plat::ui::detail::ScrollTap(p.y, rowsBottom, bar, scrollY_, last, room, DefaultRowHeight());
    ClampScroll();
    Invalidate();
    return true;
  }
  if (across && p.y >= rowsBottom) {
    if (p.x < rowsRight) {
      int last = std::max(0, ContentWidth() - rowsRight);
      scrollX_ = plat::ui::detail::ScrollTap(p.x, rowsRight, bar, scrollX_, last, rowsRight, 16);
      ClampScroll();
      Invalidate();
    }
    return true;
  }
  return false;
}

void CGridCtrl::OnLButtonDown(UINT, CPoint point) {
  HWND self = m_hWnd;
  if (editor_) EndEditing(false);
  if (!::IsWindow(self)) return;
  if (::GetFocus() != m_hWnd) ::SetFocus(m_hWnd);
  if (TapOnBars(point)) return;
  CCellID cell = GetCellFromPt(point);
  if (!cell.IsValid()) {
    Notify(NM_CLICK, -1, -1);
    return;
  }
  if (cell.row < fixedRows_) {
    // A tap on the header takes the column.
    ChangeSelection(cell, rowCount_ > fixedRows_ ? CCellRange{fixedRows_, cell.col, rowCount_ - 1, cell.col}
                                                 : CCellRange());
    if (::IsWindow(self)) Notify(NM_CLICK, cell.row, cell.col);
    return;
  }
  bool again = focus_ == cell && selection_.Count() == 1 && selection_.InRange(cell.row, cell.col);
  if (!again) ChangeSelection(cell, CCellRange{cell.row, cell.col, cell.row, cell.col});
  if (!::IsWindow(self)) return;
  dragStart_ = cell;
  dragging_ = true;
  ::SetCapture(m_hWnd);
  Notify(NM_CLICK, cell.row, cell.col);
  if (!::IsWindow(self)) return;
  // A second tap on the chosen cell edits it.
  if (again) {
    dragging_ = false;
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    EditCell(cell.row, cell.col);
  }
}

void CGridCtrl::OnMouseMove(UINT, CPoint point) {
  // A drag ends with the capture, also when a box took it away.
  if (dragging_ && ::GetCapture() != m_hWnd) dragging_ = false;
  if (!dragging_ || !dragStart_.IsValid()) return;
  CCellID cell = GetCellFromPt(point);
  if (!cell.IsValid() || cell.row < fixedRows_) return;
  CCellRange r{std::min(dragStart_.row, cell.row), std::min(dragStart_.col, cell.col), std::max(dragStart_.row, cell.row),
               std::max(dragStart_.col, cell.col)};
  if (r.minRow == selection_.minRow && r.maxRow == selection_.maxRow && r.minCol == selection_.minCol &&
      r.maxCol == selection_.maxCol)
    return;
  ChangeSelection(cell, r);
  if (::IsWindow(m_hWnd)) EnsureVisible(cell.row, cell.col);
}

void CGridCtrl::OnLButtonUp(UINT, CPoint) {
  dragging_ = false;
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point) {
  CCellID cell = GetCellFromPt(point);
  Notify(NM_DBLCLK, cell.row, cell.col);
}

// Arrows, page keys and Home/End move the focus cell (Home and End to the
// first and last row); Enter edits the focus cell.
void CGridCtrl::OnKeyDown(UINT key, UINT, UINT) {
  if (editor_) return;
  CCellID f = focus_;
  bool has = f.IsValid() && f.row >= fixedRows_;
  int page = 1;
  {
    int r0, r1, c0, c1;
    VisibleCells(r0, r1, c0, c1);
    page = std::max(1, r1 - r0);
  }
  int row = has ? f.row : fixedRows_, col = has ? f.col : fixedCols_;
  switch (key) {
    case VK_UP: MoveFocus(has ? row - 1 : row, col); break;
    case VK_DOWN: MoveFocus(has ? row + 1 : row, col); break;
    case VK_LEFT: MoveFocus(row, has ? col - 1 : col); break;
    case VK_RIGHT: MoveFocus(row, has ? col + 1 : col); break;
    case VK_PRIOR: MoveFocus(row - page, col); break;
    case VK_NEXT: MoveFocus(row + page, col); break;
    case VK_HOME: MoveFocus(fixedRows_, col); break;
    case VK_END: MoveFocus(rowCount_ - 1, col); break;
    case VK_RETURN:
      if (has) EditCell(f.row, f.col);
      break;
    default: break;
  }
}

void CGridCtrl::OnChar(UINT ch, UINT, UINT) {
  if (editor_ || ch < 32 || !focus_.IsValid()) return;
  EditCell(focus_.row, focus_.col, ch);
}

UINT CGridCtrl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

BOOL CGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

void CGridCtrl::OnDestroy() {
  editor_.reset();
  CWnd::OnDestroy();
}

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kDeleteEditor) {
    dying_.reset();
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  return CWnd::WindowProc(message, wParam, lParam);
}

// ---- The window class ----

namespace plat::ui {

CGridCtrl* GridOfWindow(HWND hwnd) {
  CWnd* w = CWnd::FromHandlePermanent(hwnd);
  return dynamic_cast<CGridCtrl*>(w);
}

}  // namespace plat::ui

namespace plat::ui::detail {

// The window alone (no class object attached) shows an empty frame.
LRESULT GridWindowProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc{};
    GetClientRect(h, &rc);
    FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
    HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
    FrameRect(dc, &rc, b);
    DeleteObject(b);
    EndPaint(h, &ps);
    if (Window* w = Get(h)) w->invalid = false;
    return 0;
  }
  if (msg == WM_GETDLGCODE) return DLGC_WANTARROWS | DLGC_WANTCHARS;
  return DefWindowProc(h, msg, wParam, lParam);
}

}  // namespace plat::ui::detail
