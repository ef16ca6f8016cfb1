// The list view in report form: columns, rows with sub-items, selection,
// and the click and double-click notifications that carry the row.
#include <algorithm>
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_scroll.h"

using namespace plat::ui::detail;

namespace {

struct Column {
  std::string text;
  int width = 60;
  int fmt = LVCFMT_LEFT;
};

struct Row {
  std::vector<std::string> texts;
  LPARAM param = 0;
  UINT state = 0;
  int image = 0;
};

struct ViewData : ControlData {
  std::vector<Column> columns;
  std::vector<Row> rows;
  DWORD exStyle = 0;
  HIMAGELIST images[3]{};
  int top = 0;
  int left = 0;  // pixels scrolled across
};

ViewData& DataOf(Window* w) { return ControlDataOf<ViewData>(w); }

int HeaderHeight(const Window* w) { return (w->style & LVS_NOCOLUMNHEADER) ? 0 : kHeaderHeight; }
int ContentWidth(const ViewData& d) {
  int sum = 0;
  for (const Column& c : d.columns) sum += c.width;
  return sum;
}
ListScroll Bars(const Window* w, const ViewData& d) {
  return LayoutListScroll(w->rect.right - w->rect.left, w->rect.bottom - w->rect.top, HeaderHeight(w), kRowHeight,
                          static_cast<int>(d.rows.size()), ContentWidth(d));
}
int PerPage(const Window* w, const ViewData& d) {
  return std::max(1, (Bars(w, d).RowsBottom() - HeaderHeight(w)) / kRowHeight);
}
int LastLeft(const Window* w, const ViewData& d) { return std::max(0, ContentWidth(d) - Bars(w, d).RowsRight()); }

std::string& TextAt(Row& r, std::size_t sub) {
  if (r.texts.size() <= sub) r.texts.resize(sub + 1);
  return r.texts[sub];
}

// The width that shows a column's longest text whole, measured in the list's
// font as the list paints it: a cell keeps 3 pixels before its text and 2
// after, a header 3 on each side, and the first column's small picture
// stands before its text.
int FittingWidth(HWND h, const ViewData& d, std::size_t index, bool withHeader) {
  HDC dc = GetDC(h);
  HGDIOBJ old = nullptr;
  if (HFONT f = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0))) old = SelectObject(dc, f);
  auto width = [dc](const std::string& t) {
    SIZE s{};
    GetTextExtentPoint32(dc, t.c_str(), static_cast<int>(t.size()), &s);
    return static_cast<int>(s.cx);
  };
  int picture = 0;
  if (index == 0 && d.images[LVSIL_SMALL]) {
    int cy = 0;
    ImageList_GetIconSize(d.images[LVSIL_SMALL], &picture, &cy);
    picture += 2;
  }
  int widest = withHeader ? width(d.columns[index].text) + 6 : 0;
  for (const Row& r : d.rows)
    if (r.texts.size() > index) widest = std::max(widest, picture + width(r.texts[index]) + 5);
  if (old) SelectObject(dc, old);
  ReleaseDC(h, dc);
  return widest;
}

void NotifyChange(HWND h, int item, UINT oldState, UINT newState, LPARAM param) {
  NMLISTVIEW nm{};
  nm.hdr.code = LVN_ITEMCHANGED;
  nm.iItem = item;
  nm.uOldState = oldState;
  nm.uNewState = newState;
  nm.uChanged = LVIF_STATE;
  nm.lParam = param;
  NotifyParentNmhdr(h, &nm.hdr);
}

// Sets state bits of one row (mask), with the single-selection rule.
void SetState(HWND h, Window* w, ViewData& d, int item, UINT state, UINT mask) {
  std::vector<std::pair<int, UINT>> changed;  // row, old state
  auto apply = [&](int i, UINT st, UINT m) {
    Row& r = d.rows[static_cast<std::size_t>(i)];
    UINT old = r.state;
    r.state = (r.state & ~m) | (st & m);
    if (r.state != old) changed.emplace_back(i, old);
  };
  int n = static_cast<int>(d.rows.size());
  if (item == -1) {
    for (int i = 0; i < n; ++i) apply(i, state, mask);
  } else if (item >= 0 && item < n) {
    if ((mask & LVIS_SELECTED) && (state & LVIS_SELECTED) && (w->style & LVS_SINGLESEL))
      for (int i = 0; i < n; ++i)
        if (i != item) apply(i, 0, LVIS_SELECTED);
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
      for (int i = 0; i < n; ++i)
        if (i != item) apply(i, 0, LVIS_FOCUSED);
    apply(item, state, mask);
  }
  w->invalid = true;
  for (auto [i, old] : changed) {
    if (!Get(h)) return;
    ViewData& dd = DataOf(Get(h));
    if (i >= static_cast<int>(dd.rows.size())) continue;
    NotifyChange(h, i, old, dd.rows[static_cast<std::size_t>(i)].state, dd.rows[static_cast<std::size_t>(i)].param);
  }
}

int ColumnAt(const ViewData& d, int x) {
  x += d.left;
  int left = 0;
  for (std::size_t c = 0; c < d.columns.size(); ++c) {
    if (x < left + d.columns[c].width) return static_cast<int>(c);
    left += d.columns[c].width;
  }
  return d.columns.empty() ? 0 : -1;
}

void Ensure(Window* w, ViewData& d, int i) { ScrollIntoView(d.top, i, PerPage(w, d)); }

}  // namespace

namespace plat::ui::detail {

LRESULT ListViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  ViewData& d = DataOf(w);
  int n = static_cast<int>(d.rows.size());
  auto index = static_cast<int>(static_cast<std::intptr_t>(wParam));
  switch (msg) {
    case LVM_INSERTCOLUMN: {
      auto* col = reinterpret_cast<const LVCOLUMN*>(lParam);
      if (!col) return -1;
      Column c;
      if ((col->mask & LVCF_TEXT) && col->pszText) c.text = col->pszText;
      if (col->mask & LVCF_WIDTH) c.width = col->cx;
      if (col->mask & LVCF_FMT) c.fmt = col->fmt;
      std::size_t pos = std::min<std::size_t>(static_cast<std::size_t>(std::max(index, 0)), d.columns.size());
      d.columns.insert(d.columns.begin() + static_cast<std::ptrdiff_t>(pos), c);
      // Sub-item texts follow their column.
      if (d.columns.size() > 1)
        for (Row& r : d.rows)
          if (r.texts.size() > pos) r.texts.insert(r.texts.begin() + static_cast<std::ptrdiff_t>(pos), std::string());
      w->invalid = true;
      return static_cast<LRESULT>(pos);
    }
    case LVM_DELETECOLUMN:
      if (index < 0 || index >= static_cast<int>(d.columns.size())) return FALSE;
      d.columns.erase(d.columns.begin() + index);
      for (Row& r : d.rows)
        if (static_cast<int>(r.texts.size()) > index) r.texts.erase(r.texts.begin() + index);
      w->invalid = true;
      return TRUE;
    case LVM_SETCOLUMN:
    case LVM_GETCOLUMN: {
      auto* col = reinterpret_cast<LVCOLUMN*>(lParam);
      if (!col || index < 0 || index >= static_cast<int>(d.columns.size())) return FALSE;
      Column& c = d.columns[static_cast<std::size_t>(index)];
      if (msg == LVM_SETCOLUMN) {
        if ((col->mask & LVCF_TEXT) && col->pszText) c.text = col->pszText;
        if (col->mask & LVCF_WIDTH) c.width = col->cx;
        if (col->mask & LVCF_FMT) c.fmt = col->fmt;
        w->invalid = true;
      } else {
        if ((col->mask & LVCF_TEXT) && col->pszText && col->cchTextMax > 0)
          plat::CopyBounded(col->pszText, static_cast<std::size_t>(col->cchTextMax), c.text);
        if (col->mask & LVCF_WIDTH) col->cx = c.width;
        if (col->mask & LVCF_FMT) col->fmt = c.fmt;
      }
      return TRUE;
    }
    case LVM_SETCOLUMNWIDTH: {
      if (index < 0 || index >= static_cast<int>(d.columns.size())) return FALSE;
      int cx = static_cast<int>(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))));
      if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
        cx = FittingWidth(h, d, static_cast<std::size_t>(index), cx == LVSCW_AUTOSIZE_USEHEADER);
      d.columns[static_cast<std::size_t>(index)].width = cx;
      w->invalid = true;
      return TRUE;
    }
    case LVM_GETCOLUMNWIDTH:
      if (index < 0 || index >= static_cast<int>(d.columns.size())) return 0;
      return d.columns[static_cast<std::size_t>(index)].width;
    case LVM_INSERTITEM: {
      auto* it = reinterpret_cast<const LVITEM*>(lParam);
      if (!it) return -1;
      Row r;
      if ((it->mask & LVIF_TEXT) && it->pszText) TextAt(r, 0) = it->pszText;
      if (it->mask & LVIF_PARAM) r.param = it->lParam;
      if (it->mask & LVIF_IMAGE) r.image = it->iImage;
      if (it->mask & LVIF_STATE) r.state = it->state & it->stateMask;
      std::size_t pos = std::min<std::size_t>(static_cast<std::size_t>(std::max(it->iItem, 0)), d.rows.size());
      d.rows.insert(d.rows.begin() + static_cast<std::ptrdiff_t>(pos), r);
      w->invalid = true;
      return static_cast<LRESULT>(pos);
    }
    case LVM_SETITEM:
    case LVM_SETITEMTEXT: {
      auto* it = reinterpret_cast<const LVITEM*>(lParam);
      int item = msg == LVM_SETITEM ? (it ? it->iItem : -1) : index;
      if (!it || item < 0 || item >= n || it->iSubItem < 0) return FALSE;
      Row& r = d.rows[static_cast<std::size_t>(item)];
      if (msg == LVM_SETITEMTEXT || (it->mask & LVIF_TEXT))
        TextAt(r, static_cast<std::size_t>(it->iSubItem)) = it->pszText ? it->pszText : "";
      if (msg == LVM_SETITEM) {
        if (it->mask & LVIF_PARAM) r.param = it->lParam;
        if (it->mask & LVIF_IMAGE) r.image = it->iImage;
        if (it->mask & LVIF_STATE) SetState(h, w, d, item, it->state, it->stateMask);
      }
      w->invalid = true;
      return TRUE;
    }
    case LVM_GETITEMTEXT:
    case LVM_GETITEM: {
      auto* it = reinterpret_cast<LVITEM*>(lParam);
      int item = msg == LVM_GETITEM ? (it ? it->iItem : -1) : index;
      if (!it || item < 0 || item >= n) return msg == LVM_GETITEM ? FALSE : 0;
      Row& r = d.rows[static_cast<std::size_t>(item)];
      std::string text = static_cast<std::size_t>(std::max(it->iSubItem, 0)) < r.texts.size()
                             ? r.texts[static_cast<std::size_t>(std::max(it->iSubItem, 0))]
                             : "";
      if ((msg == LVM_GETITEMTEXT || (it->mask & LVIF_TEXT)) && it->pszText && it->cchTextMax > 0)
        plat::CopyBounded(it->pszText, static_cast<std::size_t>(it->cchTextMax), text);
      if (msg == LVM_GETITEMTEXT) return static_cast<LRESULT>(it->pszText ? std::strlen(it->pszText) : 0);
      if (it->mask & LVIF_PARAM) it->lParam = r.param;
      if (it->mask & LVIF_IMAGE) it->iImage = r.image;
      if (it->mask & LVIF_STATE) it->state = r.state & it->stateMask;
      return TRUE;
    }
    case LVM_DELETEITEM:
      if (index < 0 || index >= n) return FALSE;
      d.rows.erase(d.rows.begin() + index);
      w->invalid = true;
      return TRUE;
    case LVM_DELETEALLITEMS:
      d.rows.clear();
      d.top = 0;
      w->invalid = true;
      return TRUE;
    case LVM_GETITEMCOUNT:
      return n;
    case LVM_GETNEXTITEM: {
      UINT flags = static_cast<UINT>(LOWORD(static_cast<std::uintptr_t>(lParam)));
      for (int i = std::max(index + 1, 0); i < n; ++i) {
        UINT st = d.rows[static_cast<std::size_t>(i)].state;
        if (flags == LVNI_ALL || ((flags & LVNI_SELECTED) && (st & LVIS_SELECTED)) ||
            ((flags & LVNI_FOCUSED) && (st & LVIS_FOCUSED)))
          return i;
      }
      return -1;
    }
    case LVM_SETITEMSTATE: {
      auto* it = reinterpret_cast<const LVITEM*>(lParam);
      if (!it) return FALSE;
      SetState(h, w, d, index, it->state, it->stateMask);
      return TRUE;
    }
    case LVM_GETITEMSTATE:
      if (index < 0 || index >= n) return 0;
      return d.rows[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam);
    case LVM_GETSELECTEDCOUNT:
      return std::count_if(d.rows.begin(), d.rows.end(), [](const Row& r) { return (r.state & LVIS_SELECTED) != 0; });
    case LVM_ENSUREVISIBLE:
      Ensure(w, d, index < n ? index : -1);
      w->invalid = true;
      return TRUE;
    case LVM_GETTOPINDEX:
      return d.top;
    case LVM_GETCOUNTPERPAGE:
      return PerPage(w, d);
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
      DWORD old = d.exStyle;
      DWORD mask = wParam ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
      d.exStyle = (d.exStyle & ~mask) | (static_cast<DWORD>(lParam) & mask);
      w->invalid = true;
      return static_cast<LRESULT>(old);
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
      return static_cast<LRESULT>(d.exStyle);
    case LVM_GETIMAGELIST:
      return reinterpret_cast<LRESULT>(d.images[std::min<std::size_t>(static_cast<std::size_t>(wParam), 2)]);
    case LVM_SETIMAGELIST: {
      std::size_t k = std::min<std::size_t>(static_cast<std::size_t>(wParam), 2);
      HIMAGELIST old = d.images[k];
      d.images[k] = reinterpret_cast<HIMAGELIST>(lParam);
      return reinterpret_cast<LRESULT>(old);
    }
    case LVM_GETITEMRECT: {
      auto* r = reinterpret_cast<RECT*>(lParam);
      if (!r || index < 0 || index >= n) return FALSE;
      int y = HeaderHeight(w) + (index - d.top) * kRowHeight;
      *r = RECT{0, y, w->rect.right - w->rect.left, y + kRowHeight};
      return TRUE;
    }
    case LVM_HITTEST: {
      auto* ht = reinterpret_cast<LVHITTESTINFO*>(lParam);
      if (!ht) return -1;
      int y = ht->pt.y - HeaderHeight(w);
      int row = y < 0 ? -1 : d.top + y / kRowHeight;
      ht->iItem = (row >= 0 && row < n) ? row : -1;
      ht->iSubItem = ColumnAt(d, ht->pt.x);
      ht->flags = ht->iItem >= 0 ? 0x0E : 0x01;
      return ht->iItem;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      SetFocus(h);
      if (!(w = Get(h))) return 0;
      POINT pt{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // A tap on a bar scrolls and selects nothing.
      ListScroll bars = Bars(w, d);
      if (bars.down && pt.x >= bars.RowsRight() && pt.y < bars.RowsBottom()) {
        int per = PerPage(w, d);
        d.top = ScrollTap(pt.y, bars.RowsBottom(), bars.bar, d.top, std::max(0, n - per), per, 1);
        w->invalid = true;
        return 0;
      }
      if (bars.across && pt.y >= bars.RowsBottom()) {
        if (pt.x < bars.RowsRight()) {
          int last = LastLeft(w, d);
          d.left = ScrollTap(pt.x, bars.RowsRight(), bars.bar, std::clamp(d.left, 0, last), last, bars.RowsRight(),
                             kRowHeight);
          w->invalid = true;
        }
        return 0;
      }
      d.left = std::clamp(d.left, 0, LastLeft(w, d));
      if (pt.y < HeaderHeight(w)) {
        NMLISTVIEW nm{};
        nm.hdr.code = LVN_COLUMNCLICK;
        nm.iItem = -1;
        nm.iSubItem = ColumnAt(d, pt.x);
        NotifyParentNmhdr(h, &nm.hdr);
        return 0;
      }
      int row = d.top + (pt.y - HeaderHeight(w)) / kRowHeight;
      if (row >= n) row = -1;
      if (msg == WM_LBUTTONDOWN) {
        SetState(h, w, d, -1, 0, LVIS_SELECTED);
        if (row >= 0 && Get(h)) SetState(h, w, DataOf(Get(h)), row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      }
      if (!(w = Get(h))) return 0;
      NMITEMACTIVATE nm{};
      nm.hdr.code = msg == WM_LBUTTONDOWN ? NM_CLICK : NM_DBLCLK;
      nm.iItem = row;
      nm.iSubItem = ColumnAt(DataOf(w), pt.x);
      nm.ptAction = pt;
      if (row >= 0) nm.lParam = DataOf(w).rows[static_cast<std::size_t>(row)].param;
      NotifyParentNmhdr(h, &nm.hdr);
      return 0;
    }
    case WM_KEYDOWN: {
      if (n == 0) return 0;
      int cur = -1;
      for (int i = 0; i < n; ++i)
        if (d.rows[static_cast<std::size_t>(i)].state & LVIS_FOCUSED) cur = i;
      int next = cur;
      if (wParam == VK_DOWN) next = std::min(n - 1, cur + 1);
      else if (wParam == VK_UP) next = std::max(0, cur - 1);
      else if (wParam == VK_RETURN) {
        NotifyParentCode(h, NM_RETURN);
        return 0;
      } else {
        return 0;
      }
      if (next == cur) return 0;
      SetState(h, w, d, -1, 0, LVIS_SELECTED);
      if (Get(h)) SetState(h, w, DataOf(Get(h)), next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      if (Get(h)) Ensure(w, DataOf(w), next);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      NotifyParentCode(h, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

}  // namespace plat::ui::detail

namespace plat::ui {
// For drawing: how far the rows are scrolled across.
int ListViewLeft(HWND h) {
  int r = 0;
  RunOnUiThread([&] {
    Window* w = detail::Get(h);
    if (!w || !plat::EqualsNoCase(w->cls->name, WC_LISTVIEW)) return;
    ViewData& d = DataOf(w);
    r = std::clamp(d.left, 0, LastLeft(w, d));
  });
  return r;
}
}  // namespace plat::ui
