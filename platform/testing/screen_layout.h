/*
 * Walks the live windows of a dialog and compares rectangles and text extents, changing nothing in
 * the controls. LayoutFaults collects the visible children, checks each one's position and its
 * overlap with those after it, then hands it to TextFaults, which picks a measurement by window
 * class and passes grids on to GridFaults. Tab pages are dialogs themselves, so LayoutFaults calls
 * itself for them. The findings are appended to one list in the order the controls are visited.
 */
#pragma once
// Layout faults a person sees on a screen, measured the way the controls
// paint: a control reaching past the screen or its dialog, two controls on
// top of each other (group boxes aside), a text wider or taller than where
// its control draws it, a list or grid column that cuts its header or a
// cell (a grid's cells in view). One
// line per fault; none when the screen is clean.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid_ctrl.h"
#include "platform/ui/messages.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/window.h"

namespace plat::testing {

namespace layout_detail {

inline std::string ClassOf(HWND h) {
  char c[64] = {0};
  GetClassName(h, c, sizeof c);
  return c;
}
inline bool Is(HWND h, const char* cls) { return plat::EqualsNoCase(ClassOf(h), cls); }

// Labels a control in the fault lines by its id and its text, as in 12 "Accept". Window text is in
// code page 1252 and the report in UTF-8.
inline std::string Name(HWND h) {
  return std::to_string(GetDlgCtrlID(h)) + " \"" + plat::Cp1252ToUtf8(plat::automation::WindowTextOf(h)) + "\"";
}

// Measures texts in a control's own font.
class Measure {
 public:
  explicit Measure(HWND h) : h_(h), dc_(GetDC(h)) {
    HFONT f = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0));
    // A null font means the control uses the system font, which a fresh DC already has selected.
    if (f) old_ = SelectObject(dc_, f);
  }
  ~Measure() {
    // The control's font is taken out of the DC before the DC is released. Copying is disabled
    // because two owners would release the same DC.
    if (old_) SelectObject(dc_, old_);
    ReleaseDC(h_, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  SIZE Line(const std::string& t) const {
    SIZE s{};
    GetTextExtentPoint32(dc_, t.c_str(), static_cast<int>(t.size()), &s);
    return s;
  }
  // Wrapped at width: the rectangle the words need.
  RECT Wrapped(const std::string& t, int width) const {
    // DT_CALCRECT draws nothing and only adjusts the rectangle. A single word wider than the width
    // pushes the right edge out: a 70 px word at width 50 gives right = 70, which is how
    // TextFaults notices a word that cannot wrap.
    RECT r{0, 0, width, 0};
    DrawText(dc_, t.c_str(), static_cast<int>(t.size()), &r, DT_CALCRECT | DT_WORDBREAK);
    return r;
  }

 private:
  HWND h_;
  HDC dc_;
  HGDIOBJ old_ = nullptr;
};

// List boxes and combo boxes differ only in their message numbers, so the caller passes the three
// to use. A negative count yields an empty list.
inline std::vector<std::string> Items(HWND h, UINT count, UINT len, UINT get) {
  std::vector<std::string> out;
  int n = static_cast<int>(SendMessage(h, count, 0, 0));
  for (int i = 0; i < n; ++i) {
    LRESULT l = SendMessage(h, len, static_cast<WPARAM>(i), 0);
    // The control writes a terminating null after the text, hence the extra byte, which the resize
    // below removes again. A negative length, the error result, is treated as 0.
    std::string t(static_cast<std::size_t>(std::max<LRESULT>(l, 0)) + 1, '\0');
    SendMessage(h, get, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
    t.resize(static_cast<std::size_t>(std::max<LRESULT>(l, 0)));
    out.push_back(t);
  }
  return out;
}

// A grid's header cells and the cells in view: each text with its margins
// (and its picture) within its column, in the cell's own font.
inline void GridFaults(HWND h, std::vector<std::string>& out) {
  CGridCtrl* g = plat::ui::GridOfWindow(h);
  if (!g) return;
  // These starting values describe an empty range, so the loops below do nothing unless
  // VisibleCells fills them in.
  int r0 = 0, r1 = -1, c0 = 0, c1 = -1;
  g->VisibleCells(r0, r1, c0, c1);
  HDC dc = GetDC(h);
  int picture = 0;
  if (HIMAGELIST images = g->GetImageList()) {
    int cy = 0;
    ImageList_GetIconSize(images, &picture, &cy);
    picture += 2;
  }
  auto check = [&](int row, int col) {
    std::string text = g->GetItemText(row, col);
    if (text.empty()) return;
    HGDIOBJ old = SelectObject(dc, g->CellFont(row, col));
    SIZE s{};
    GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &s);
    SelectObject(dc, old);
    // A 40 px text beside a 16 px picture needs 40 + 6 + 18 = 64 px; without a picture in that
    // cell it needs 46.
    int need = static_cast<int>(s.cx) + 6 + (g->GetItemImage(row, col) >= 0 ? picture : 0);
    int room = g->GetColumnWidth(col);
    std::string what = row < g->GetFixedRowCount() ? " header \"" : " cell \"";
    if (need > room)
      out.push_back(Name(h) + ": column " + std::to_string(col) + what + plat::Cp1252ToUtf8(text) + "\" needs " +
                    std::to_string(need) + " px, has " + std::to_string(room));
    if (s.cy > g->GetRowHeight(row))
      out.push_back(Name(h) + ": row " + std::to_string(row) + " is lower than its text");
  };
  // Starts at 0 because fixed columns stay in view when the grid is scrolled. With one fixed
  // column and columns 5 to 7 in view, it checks 0, 5, 6 and 7. Header rows are checked for the
  // same columns, then the rows in view.
  for (int c = 0; c <= c1; ++c) {
    if (c < g->GetFixedColumnCount() || c >= c0) {
      for (int r = 0; r < g->GetFixedRowCount(); ++r) check(r, c);
      for (int r = r0; r <= r1; ++r) check(r, c);
    }
  }
  ReleaseDC(h, dc);
}

inline void TextFaults(HWND h, std::vector<std::string>& out) {
  DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
  RECT r{};
  GetClientRect(h, &r);
  int w = r.right - r.left, ht = r.bottom - r.top;
  std::string text = plat::automation::WindowTextOf(h);
  Measure m(h);
  // A text that fits exactly is no fault; it takes one pixel more than the room.
  auto wide = [&](const std::string& what, int need, int room) {
    if (need > room)
      out.push_back(Name(h) + ": " + what + " needs " + std::to_string(need) + " px, has " + std::to_string(room));
  };
  if (Is(h, WC_STATIC)) {
    DWORD type = style & SS_TYPEMASK;
    if (type == SS_BITMAP || type == SS_ICON || text.empty()) return;
    // These two styles draw a single line, so the text is measured unwrapped; other text labels
    // wrap at the client width and may run out of height instead.
    if (type == SS_LEFTNOWORDWRAP || (style & SS_CENTERIMAGE)) {
      SIZE s = m.Line(text);
      wide("text", s.cx, w);
      wide("text height", s.cy, ht);
    } else {
      RECT need = m.Wrapped(text, w);
      wide("text", need.right - need.left, w);
      wide("wrapped text height", need.bottom - need.top, ht);
    }
  } else if (Is(h, WC_BUTTON)) {
    DWORD type = style & BS_TYPEMASK;
    if (text.empty() || type == BS_OWNERDRAW || (style & BS_BITMAP)) return;
    SIZE s = m.Line(text);
    if (type == BS_GROUPBOX) {
      wide("caption", s.cx + 12, w);
    } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
               type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
      // The extra width depends on the kind of button: a 60 px text needs 76 px here, 72 as a
      // group box caption and 64 on a push button.
      wide("text", s.cx + 16, w);
      wide("text height", s.cy, ht);
    } else {
      wide("caption", s.cx + 4, w);  // inside the raised edge
      wide("caption height", s.cy, ht);
    }
  } else if (Is(h, WC_EDIT)) {
    if (style & (ES_MULTILINE | ES_AUTOHSCROLL)) return;  // these scroll their text
    wide("text", m.Line(text).cx + 5, w);
  } else if (Is(h, WC_LISTBOX)) {
    const std::vector<std::string> items = Items(h, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT);
    const int row = std::max(1, static_cast<int>(SendMessage(h, LB_GETITEMHEIGHT, 0, 0)));
    // The scroll bar takes width only when the rows do not fit: 10 rows of 16 px make 160, more
    // than the 148 left in a height of 150, so the bar's width comes off the room. The row height
    // is kept at 1 or more in case the message returns 0 or an error.
    const bool bar = static_cast<int>(items.size()) * row > ht - 2;
    const int room = w - 5 - (bar ? GetSystemMetrics(SM_CXVSCROLL) : 0);
    for (const std::string& item : items) wide("row \"" + plat::Cp1252ToUtf8(item) + "\"", m.Line(item).cx, room);
  } else if (Is(h, WC_COMBOBOX)) {
    // The drop-down button's width is taken off whatever the number of entries, unlike the list
    // box's scroll bar.
    int room = w - GetSystemMetrics(SM_CXVSCROLL) - 5;
    for (const std::string& item : Items(h, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT))
      wide("entry \"" + plat::Cp1252ToUtf8(item) + "\"", m.Line(item).cx, room);
  } else if (Is(h, GRIDCTRL_CLASSNAME)) {
    GridFaults(h, out);
  } else if (Is(h, WC_LISTVIEW)) {
    for (int c = 0;; ++c) {
      char head[128] = {0};
      LVCOLUMN col{LVCF_TEXT | LVCF_WIDTH, 0, 0, head, sizeof head, 0};
      // The list view is not asked for its column count; the loop ends when a column index is
      // refused.
      if (!SendMessage(h, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col))) break;
      if (!(style & LVS_NOCOLUMNHEADER))
        wide("column " + std::to_string(c) + " header \"" + plat::Cp1252ToUtf8(head) + "\"", m.Line(head).cx,
             col.cx - 6);
      // Rows scrolled out of view are measured too, unlike a grid's.
      int rows = static_cast<int>(SendMessage(h, LVM_GETITEMCOUNT, 0, 0));
      for (int i = 0; i < rows; ++i) {
        char cell[256] = {0};
        LVITEM it{};
        it.iSubItem = c;
        it.pszText = cell;
        it.cchTextMax = sizeof cell;
        SendMessage(h, LVM_GETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
        wide("column " + std::to_string(c) + " cell \"" + plat::Cp1252ToUtf8(cell) + "\"", m.Line(cell).cx,
             col.cx - 5);
      }
    }
  }
}

}  // namespace layout_detail

// The faults of the dialog's visible controls on a screen of the given size.
inline std::vector<std::string> LayoutFaults(HWND dialog, int screenWidth, int screenHeight) {
  using namespace layout_detail;
  std::vector<std::string> out;
  RECT frame{};
  GetWindowRect(dialog, &frame);
  std::vector<HWND> shown;
  // Direct children only. Hidden ones are left out, so controls that share a place but are shown
  // in turn do not count as overlapping.
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (IsWindowVisible(c)) shown.push_back(c);
  // A tab control frames its pages as a group box frames its controls; the
  // pages, child dialogs over it, are checked control by control.
  const bool conPestanas = std::any_of(shown.begin(), shown.end(), [](HWND h) { return Is(h, WC_TABCONTROL); });
  // A child dialog counts as a page only if a tab control is visible beside it; otherwise it is
  // checked for overlaps like other controls.
  auto isPage = [conPestanas](HWND h) { return conPestanas && Is(h, WC_DIALOG); };
  auto isGroup = [&isPage](HWND h) {
    return (Is(h, WC_BUTTON) && (static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK) == BS_GROUPBOX) ||
           Is(h, WC_TABCONTROL) || isPage(h);
  };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    RECT r{};
    GetWindowRect(shown[i], &r);
    // The rectangles are in screen coordinates with exclusive right and bottom edges, so on a 240
    // px wide screen right = 240 still fits.
    if (r.left < 0 || r.top < 0 || r.right > screenWidth || r.bottom > screenHeight || r.left < frame.left ||
        r.top < frame.top || r.right > frame.right || r.bottom > frame.bottom)
      out.push_back(Name(shown[i]) + ": off screen at " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                    std::to_string(r.right) + "," + std::to_string(r.bottom));
    if (!isGroup(shown[i]))
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        RECT o{}, both{};
        GetWindowRect(shown[j], &o);
        // Controls that merely touch do not intersect: one ending at x = 50 and another starting
        // there are fine.
        if (!isGroup(shown[j]) && IntersectRect(&both, &r, &o))
          out.push_back(Name(shown[i]) + " overlaps " + Name(shown[j]));
      }
    if (isPage(shown[i])) {
      // The page becomes the frame for its own controls, which must lie inside it as well as on
      // the screen. Its faults join this list, and the page itself has no text to measure.
      for (const std::string& f : LayoutFaults(shown[i], screenWidth, screenHeight)) out.push_back(f);
      continue;
    }
    TextFaults(shown[i], out);
  }
  return out;
}

}  // namespace plat::testing
