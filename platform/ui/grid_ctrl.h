#pragma once
// The grid control: a window of class "MFCGridCtrl" that shows a table of
// cells under fixed header rows, and CGridCtrl, the class object that holds
// the cells and draws, scrolls, selects and edits them.
//
// A template names the class and the screen attaches a CGridCtrl to the
// control (SubclassDlgItem or DDX_Control); without one the window shows an
// empty frame. The grid tells its parent what happens through WM_NOTIFY
// (NM_GRIDVIEW, or GV_DISPINFO for the texts of the virtual mode).
//
// Only the rows in view are drawn; nothing is laid out for the rest, so a
// table of 100 000 rows costs its cells and nothing more. Texts are the
// layer's narrow Windows-1252 strings.
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/wnd.h"

inline constexpr const char* GRIDCTRL_CLASSNAME = "MFCGridCtrl";

// What a GV_ITEM carries (mask bits).
inline constexpr UINT GVIF_TEXT = 0x1;
inline constexpr UINT GVIF_IMAGE = 0x2;
inline constexpr UINT GVIF_PARAM = 0x4;
inline constexpr UINT GVIF_STATE = 0x8;
inline constexpr UINT GVIF_BKCLR = 0x10;
inline constexpr UINT GVIF_FGCLR = 0x20;
inline constexpr UINT GVIF_FORMAT = 0x40;
inline constexpr UINT GVIF_FONT = 0x80;

// Cell states.
inline constexpr UINT GVIS_FOCUSED = 0x1;
inline constexpr UINT GVIS_SELECTED = 0x2;
inline constexpr UINT GVIS_READONLY = 0x40;

// Notifications (NMHDR codes).
inline constexpr UINT GVN_FIRST = static_cast<UINT>(-300);
inline constexpr UINT GVN_BEGINLABELEDIT = GVN_FIRST - 1;
inline constexpr UINT GVN_ENDLABELEDIT = GVN_FIRST - 2;
inline constexpr UINT GVN_SELCHANGING = GVN_FIRST - 3;
inline constexpr UINT GVN_SELCHANGED = GVN_FIRST - 4;
inline constexpr UINT GVN_GETDISPINFO = GVN_FIRST - 5;
inline constexpr UINT NM_RCLICK = static_cast<UINT>(-5);

// Auto-sizing: by the header, the data, or both.
inline constexpr int GVS_HEADER = 1;
inline constexpr int GVS_DATA = 2;
inline constexpr int GVS_BOTH = 3;

// The id of the in-place editor (an edit or a combo box) a cell opens.
inline constexpr int IDC_INPLACE_CONTROL = 8;

// A colour left to the grid's default.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000u;

// One cell as a caller describes it.
struct GV_ITEM {
  UINT mask = 0;
  int row = 0;
  int col = 0;
  UINT nState = 0;
  UINT nFormat = 0;  // DT_ flags
  int iImage = -1;
  COLORREF crBkClr = CLR_DEFAULT;
  COLORREF crFgClr = CLR_DEFAULT;
  LPARAM lParam = 0;
  LOGFONT lfFont{};
  std::string strText;
};

struct NM_GRIDVIEW {
  NMHDR hdr;
  int iRow;
  int iColumn;
};

// Virtual mode: the parent fills item.strText for item.row, item.col.
struct GV_DISPINFO {
  NMHDR hdr;
  GV_ITEM item;
};

struct CCellID {
  int row = -1, col = -1;
  CCellID() = default;
  CCellID(int r, int c) : row(r), col(c) {}
  bool IsValid() const { return row >= 0 && col >= 0; }
  bool operator==(const CCellID&) const = default;
};

struct CCellRange {
  int minRow = -1, minCol = -1, maxRow = -1, maxCol = -1;
  bool IsValid() const { return minRow >= 0 && minCol >= 0 && maxRow >= minRow && maxCol >= minCol; }
  bool InRange(int r, int c) const { return IsValid() && r >= minRow && r <= maxRow && c >= minCol && c <= maxCol; }
  int GetMinRow() const { return minRow; }
  int GetMaxRow() const { return maxRow; }
  int GetMinCol() const { return minCol; }
  int GetMaxCol() const { return maxCol; }
  int Count() const { return IsValid() ? (maxRow - minRow + 1) * (maxCol - minCol + 1) : 0; }
};

class CGridCtrl;

// How a kind of cell edits and draws. One object serves every cell of its
// kind: the cell's own values stay in the grid. Kinds are made by the
// module that uses them and must outlive the grids that hold them.
class CGridCellBase {
 public:
  virtual ~CGridCellBase() = default;
  virtual const char* ClassName() const { return "CGridCell"; }
  // Opens the cell's in-place editor over rect (grid pixels); false when it
  // opens none. firstChar: the key that started the edit, or 0.
  virtual bool Edit(CGridCtrl& grid, int row, int col, const RECT& rect, UINT firstChar) const;
  // Draws the cell's content (text and image) over its background.
  virtual void Draw(CGridCtrl& grid, HDC dc, int row, int col, const RECT& rect) const;
};

// A cell edited with a drop-down list: the column's choices, in the list
// style the column was given (CBS_DROPDOWN or CBS_DROPDOWNLIST).
class CGridCellCombo : public CGridCellBase {
 public:
  const char* ClassName() const override { return "CGridCellCombo"; }
  bool Edit(CGridCtrl& grid, int row, int col, const RECT& rect, UINT firstChar) const override;
};

// The kinds the layer itself offers, by name (nullptr for others).
const CGridCellBase* GridCellKind(const char* className);

// An in-place editor the grid can end (its value goes in unless cancelled).
class CGridInPlace {
 public:
  virtual ~CGridInPlace() = default;
  virtual void EndInPlace(bool cancel) = 0;
};

// The in-place drop-down list of a list cell; a cell kind of its own fills
// it and opens it (CGridCtrl::OpenEditor, then CB_SHOWDROPDOWN).
class CGridInPlaceList : public CComboBox, public CGridInPlace {
 public:
  CGridInPlaceList(CGridCtrl& grid, int row, int col, DWORD listStyle, std::string before);
  BOOL Create(const RECT& cell, int dropHeight);
  void EndInPlace(bool cancel) override;

 protected:
  UINT OnGetDlgCode() override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnKillFocus(CWnd* next) override;

 private:
  std::string Chosen() const;
  CGridCtrl& grid_;
  int row_, col_;
  DWORD style_;
  std::string before_;
  bool done_ = false;
};

class CGridCtrl : public CWnd {
 public:
  CGridCtrl();
  ~CGridCtrl() override;

  // Makes the window (the class object attaches to it).
  BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER);

  // Size of the table.
  BOOL SetRowCount(int rows);
  BOOL SetColumnCount(int cols);
  BOOL SetFixedRowCount(int rows);
  BOOL SetFixedColumnCount(int cols);
  int GetRowCount() const { return rowCount_; }
  int GetColumnCount() const { return static_cast<int>(colWidths_.size()); }
  int GetFixedRowCount() const { return fixedRows_; }
  int GetFixedColumnCount() const { return fixedCols_; }
  int InsertRow(const char* heading, int before = -1);  // -1 appends; returns the row
  BOOL DeleteRow(int row);
  // Deletes many rows in one pass; rows ascending, each once.
  void DeleteRows(const std::vector<int>& rowsAscending);
  BOOL DeleteAllItems();

  // Cells.
  BOOL SetItem(const GV_ITEM* item);
  BOOL GetItem(GV_ITEM* item) const;
  BOOL SetItemText(int row, int col, const char* text);
  std::string GetItemText(int row, int col) const;
  BOOL SetItemState(int row, int col, UINT state);
  UINT GetItemState(int row, int col) const;
  BOOL SetItemFormat(int row, int col, UINT format);
  UINT GetItemFormat(int row, int col) const;
  BOOL SetItemImage(int row, int col, int image);
  int GetItemImage(int row, int col) const;
  BOOL SetItemBkColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  COLORREF GetItemBkColour(int row, int col) const;  // CLR_DEFAULT when the grid's
  BOOL SetItemFgColour(int row, int col, COLORREF colour = CLR_DEFAULT);
  BOOL SetItemFont(int row, int col, const LOGFONT* font);
  const LOGFONT* GetItemFont(int row, int col) const;  // the cell's own, or null
  BOOL SetItemData(int row, int col, LPARAM data);
  LPARAM GetItemData(int row, int col) const;
  BOOL IsCellEditable(int row, int col) const;
  BOOL IsCellFixed(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
  BOOL IsValid(int row, int col) const { return row >= 0 && row < rowCount_ && col >= 0 && col < GetColumnCount(); }

  // Cell kinds.
  BOOL SetCellType(int row, int col, const CGridCellBase* kind);
  const CGridCellBase* GetCellType(int row, int col) const;
  // The choices a list cell of the column offers, and the list's style.
  void SetColumnChoices(int col, std::vector<std::string> choices, DWORD listStyle);
  const std::vector<std::string>& GetColumnChoices(int col) const;
  DWORD GetColumnListStyle(int col) const;

  // Defaults of the normal cells and of the grid.
  void SetDefaultCellBkColour(COLORREF c);
  COLORREF GetDefaultCellBkColour() const { return defaultBk_; }
  void SetGridFont(const LOGFONT& font);  // the grid's, its fixed and its normal cells'
  const LOGFONT& GetGridFont() const { return gridFont_; }
  void SetImageList(HIMAGELIST images) { images_ = images; }
  HIMAGELIST GetImageList() const { return images_; }
  void SetEditable(BOOL on = TRUE) { editable_ = on != 0; }
  BOOL IsEditable() const { return editable_; }
  // Virtual mode: no cells are kept; texts come from GVN_GETDISPINFO.
  void SetVirtualMode(BOOL on = TRUE);
  BOOL GetVirtualMode() const { return virtual_; }
  // Rows from fromRow on are filled only when first drawn or used: what
  // they held is dropped, FillDeferredRow writes a row's cells the first
  // time one of them is read or written, and until then DeferredCell gives
  // their texts, so measuring and searching fill nothing. A deferred row
  // draws in the grid's font. Rows inserted or added later are not deferred.
  void DeferRows(int fromRow);
  BOOL IsRowDeferred(int row) const;

  // Sizes.
  BOOL SetRowHeight(int row, int height);
  int GetRowHeight(int row) const;
  BOOL SetColumnWidth(int col, int width);
  int GetColumnWidth(int col) const;
  void AutoSizeColumn(int col, int how = GVS_BOTH);
  void AutoSizeColumns(int how = GVS_BOTH);
  void AutoSizeRows();
  void AutoSize(int how = GVS_BOTH);
  // Spreads the columns over the grid's width (never narrower).
  void ExpandColumnsToFit();
  // The width that shows the column's texts whole (measured).
  int MeasuredColumnWidth(int col, int how = GVS_BOTH) const;

  // Focus and selection.
  CCellID GetFocusCell() const { return focus_; }
  void SetFocusCell(int row, int col);
  void SetFocusCell(CCellID cell) { SetFocusCell(cell.row, cell.col); }
  CCellRange GetSelectedRange() const { return selection_; }
  void SetSelectedRange(int minRow, int minCol, int maxRow, int maxCol, BOOL forceRepaint = FALSE);
  void SetSelectedRange(const CCellRange& r) { SetSelectedRange(r.minRow, r.minCol, r.maxRow, r.maxCol); }
  BOOL IsCellSelected(int row, int col) const { return selection_.InRange(row, col); }
  void ResetSelectedRange();
  BOOL IsEditing() const { return editor_ != nullptr; }
  CCellID GetEditingCell() const { return editing_; }

  // Scrolling (pixels down the data rows).
  int GetScrollPos(int bar) const { return bar == SB_VERT ? scrollY_ : scrollX_; }
  void SetScrollPos32(int bar, int pos);
  void EnsureVisible(int row, int col);
  int GetTopRow() const;  // the first non-fixed row in view
  // The cell under a point of the grid's client area (-1 parts outside).
  CCellID GetCellFromPt(POINT p) const;
  BOOL GetCellRect(int row, int col, RECT* r) const;  // grid pixels

  void Refresh() { Invalidate(); }

  // Starts editing a cell as a tap or Enter would (the begin-edit notice
  // first).
  void EditCell(int row, int col, UINT firstChar = 0);
  // Ends the open editor; the text goes in unless it was cancelled.
  void EndEditing(bool cancel = false);

  // Called by the in-place editors as they end; the value they hand back
  // is what the cell takes. A screen changes them to rework a value.
  virtual std::string OnEndInPlaceEdit(int row, int col, const std::string& text) {
    (void)row, (void)col;
    return text;
  }
  virtual std::string OnEndInPlaceList(int row, int col, const std::string& text, DWORD listStyle) {
    (void)row, (void)col, (void)listStyle;
    return text;
  }
  // The width auto-sizing gives a column: the measured one unless changed.
  virtual int AutoSizeColumnWidth(int col, int how) { return MeasuredColumnWidth(col, how); }
  // The filler of the deferred rows: the cells of a row, written with the
  // setters, and meanwhile a cell's text and image as they will be.
  virtual void FillDeferredRow(int row) { (void)row; }
  virtual void DeferredCell(int row, int col, std::string& text, int& image) const {
    (void)row, (void)col;
    text.clear();
    image = -1;
  }

  // For the cell kinds: the in-place editor they open, handed to the grid,
  // which ends it; the font a cell draws in; texts in a cell's font.
  void OpenEditor(std::unique_ptr<CWnd> editor, int row, int col, const std::string& startText);
  CWnd* Editor() const { return editor_.get(); }
  void FinishEditor(const std::string& text, bool cancel);
  HFONT CellFont(int row, int col) const;
  // The text a cell shows (the virtual mode asks the parent).
  std::string DisplayText(int row, int col) const;
  void DrawCellText(HDC dc, int row, int col, const RECT& rect) const;

  // For drawing and checks: the rows and columns in view.
  void VisibleCells(int& firstRow, int& lastRow, int& firstCol, int& lastCol) const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
  void OnChar(UINT ch, UINT repeat, UINT flags) override;
  UINT OnGetDlgCode() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  struct Cell {
    std::string text;
    const CGridCellBase* kind = nullptr;
    LPARAM param = 0;
    COLORREF bk = CLR_DEFAULT;
    COLORREF fg = CLR_DEFAULT;
    int image = -1;
    UINT state = 0;
    UINT format = 0;
    bool ownFormat = false;
    int font = -1;  // index into fonts_
  };
  struct Choices {
    std::vector<std::string> items;
    DWORD style = 0;
  };

  // Null outside the table or in the virtual mode; a deferred row is
  // filled first.
  Cell* At(int row, int col);
  const Cell* At(int row, int col) const;
  void FillIfDeferred(int row) const;
  int FontIndex(const LOGFONT& f);
  HFONT FontHandle(int index) const;
  int DefaultRowHeight() const;
  int FixedHeight() const;
  int FixedWidth() const;
  int RowTop(int row) const;  // pixels from the first non-fixed row
  int RowAtOffset(int y) const;
  int ContentHeight() const;
  int ContentWidth() const;
  void RowsChanged();
  void Bars(int& width, int& height, bool& down, bool& across, int& bar) const;
  void ClampScroll();
  int Notify(UINT code, int row, int col);
  void ChangeSelection(CCellID focus, const CCellRange& range);
  void MoveFocus(int row, int col);
  bool TapOnBars(CPoint p);
  void PaintBars(HDC dc) const;

  int rowCount_ = 0;
  int fixedRows_ = 0;
  int fixedCols_ = 0;
  // A row without cells holds plain ones, so a large table costs nothing
  // per row until its cells are written.
  std::vector<std::vector<Cell>> rows_;
  mutable std::vector<char> deferred_;  // one flag a row
  std::vector<int> rowHeights_;
  std::vector<int> colWidths_;
  mutable std::vector<int> rowTops_;  // rebuilt on use after a change
  mutable bool rowTopsDirty_ = true;
  std::vector<Choices> choices_;
  std::vector<LOGFONT> fonts_;
  mutable std::vector<HFONT> fontHandles_;
  LOGFONT gridFont_{};
  COLORREF defaultBk_ = RGB(255, 255, 255);
  HIMAGELIST images_ = nullptr;
  bool editable_ = true;
  bool virtual_ = false;
  CCellID focus_;
  CCellRange selection_;
  CCellID dragStart_;
  bool dragging_ = false;
  int scrollX_ = 0, scrollY_ = 0;
  std::unique_ptr<CWnd> editor_;
  std::unique_ptr<CWnd> dying_;  // an editor that ended, deleted once its handler returned
  CCellID editing_;
  std::string editStartText_;
  bool ending_ = false;
};

namespace plat::ui {
// The grid attached to a window of the grid class, or null.
CGridCtrl* GridOfWindow(HWND hwnd);
}  // namespace plat::ui
