// How the layer's own window classes look: dialogs, statics, buttons,
// edits, combo boxes, lists, list views, trees, progress and scroll bars,
// popup menus and the message box's icon.
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

#include "platform/core/text.h"
#include "platform/gdi/internal.h"
#include "platform/gdi/lock.h"
#include "platform/ui/internal.h"
#include "platform/ui/list_scroll.h"
#include "platform/ui/menu.h"
#include "platform/ui/tab_ctrl.h"

using namespace plat::gdi::detail;
namespace uid = plat::ui::detail;

namespace {

struct Painter {
  HWND h;
  HDC dc;
  RECT rc;
  uid::Window* w;
  HGDIOBJ oldFont = nullptr;
  explicit Painter(HWND hwnd) : h(hwnd), w(uid::Get(hwnd)) {
    PAINTSTRUCT ps;
    dc = BeginPaint(h, &ps);
    GetClientRect(h, &rc);
    HFONT f = w && w->font ? w->font : nullptr;
    if (!f && w && w->parent && w->parent->font) f = w->parent->font;
    if (!f) f = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    oldFont = SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(w && !uid::Enabled(w) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  }
  ~Painter() {
    PAINTSTRUCT ps{};
    ps.hdc = dc;
    EndPaint(h, &ps);
  }
  // The parent's colour hook: a brush to fill with, or null for the default.
  HBRUSH ColourHook(UINT msg) {
    if (!w || !w->parent) return nullptr;
    return reinterpret_cast<HBRUSH>(
        SendMessage(w->parent->handle, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(h)));
  }
  // What lies under a control that paints no background of its own: its
  // dialog's colour.
  HBRUSH ParentBackground() {
    if (w && w->parent && w->parent->isDialog)
      if (auto b = reinterpret_cast<HBRUSH>(SendMessage(w->parent->handle, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc),
                                                        reinterpret_cast<LPARAM>(w->parent->handle))))
        return b;
    return GetSysColorBrush(COLOR_WINDOW);
  }
  void Fill(const RECT& r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  void Frame(const RECT& r, COLORREF c) {
    HBRUSH b = CreateSolidBrush(c);
    FrameRect(dc, &r, b);
    DeleteObject(b);
  }
  void Text(const std::string& t, RECT r, UINT fmt) { DrawText(dc, t.c_str(), static_cast<int>(t.size()), &r, fmt); }
  void Line(int x0, int y0, int x1, int y1, COLORREF c, int width = 1) {
    HPEN p = CreatePen(PS_SOLID, width, c);
    HGDIOBJ o = SelectObject(dc, p);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, o);
    DeleteObject(p);
  }
  bool Focused() const { return GetFocus() == h; }
};

std::string Items(HWND h, UINT countMsg, UINT lenMsg, UINT textMsg, int i) {
  (void)countMsg;
  LRESULT n = SendMessage(h, lenMsg, static_cast<WPARAM>(i), 0);
  if (n < 0) return "";
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  SendMessage(h, textMsg, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(s.data()));
  s.resize(static_cast<std::size_t>(n));
  return s;
}

void Bitmap(HDC dc, HBITMAP b, int x, int y, int maxW, int maxH, bool centre) {
  BITMAP bm{};
  if (!b || !GetObject(b, sizeof bm, &bm)) return;
  HDC mem = CreateCompatibleDC(dc);
  SelectObject(mem, b);
  int cx = std::min<int>(bm.bmWidth, maxW), cy = std::min<int>(bm.bmHeight, maxH);
  if (centre) {
    x += (maxW - cx) / 2;
    y += (maxH - cy) / 2;
  }
  BitBlt(dc, x, y, cx, cy, mem, 0, 0, SRCCOPY);
  DeleteDC(mem);
}

void PaintStatic(Painter& p) {
  DWORD type = p.w->style & SS_TYPEMASK;
  // A text is cleared first, so a changed text never shows over the old one.
  if (HBRUSH b = p.ColourHook(WM_CTLCOLORSTATIC)) FillRect(p.dc, &p.rc, b);
  else if (type != SS_BITMAP && type != SS_ICON) FillRect(p.dc, &p.rc, p.ParentBackground());
  if (type == SS_BITMAP) {
    HBITMAP b = reinterpret_cast<HBITMAP>(SendMessage(p.h, STM_GETIMAGE, IMAGE_BITMAP, 0));
    bool owned = false;
    if (!b && p.w->text.size() > 1 && p.w->text[0] == '#') {
      b = LoadBitmap(nullptr, MAKEINTRESOURCE(std::atoi(p.w->text.c_str() + 1)));
      owned = true;
    }
    Bitmap(p.dc, b, 0, 0, p.rc.right, p.rc.bottom, (p.w->style & SS_CENTERIMAGE) != 0);
    if (owned && b) DeleteObject(b);
    return;
  }
  if (type == SS_ICON) {
    const std::string& kind = p.w->text;
    if (kind.empty()) return;
    COLORREF c = kind == "error" ? RGB(200, 30, 30) : kind == "warning" ? RGB(230, 160, 0) : RGB(30, 90, 190);
    HBRUSH b = CreateSolidBrush(c);
    HGDIOBJ ob = SelectObject(p.dc, b), op = SelectObject(p.dc, GetStockObject(NULL_PEN));
    Ellipse(p.dc, 0, 0, p.rc.right, p.rc.bottom);
    SelectObject(p.dc, ob);
    SelectObject(p.dc, op);
    DeleteObject(b);
    SetTextColor(p.dc, RGB(255, 255, 255));
    const char* glyph = kind == "error" ? "X" : kind == "warning" ? "!" : kind == "question" ? "?" : "i";
    p.Text(glyph, p.rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return;
  }
  UINT fmt = DT_NOPREFIX * 0;
  if (type == SS_CENTER) fmt |= DT_CENTER;
  else if (type == SS_RIGHT) fmt |= DT_RIGHT;
  if (type == SS_LEFTNOWORDWRAP) fmt |= DT_SINGLELINE;
  else fmt |= DT_WORDBREAK;
  if (p.w->style & SS_CENTERIMAGE) fmt = (fmt & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
  p.Text(p.w->text, p.rc, fmt);
}

void PaintButton(Painter& p) {
  DWORD type = p.w->style & BS_TYPEMASK;
  LRESULT state = SendMessage(p.h, BM_GETSTATE, 0, 0);
  bool pushed = (state & BST_PUSHED) != 0, checked = (state & BST_CHECKED) != 0, enabled = uid::Enabled(p.w);
  if (type == BS_OWNERDRAW) {
    DRAWITEMSTRUCT di{ODT_BUTTON, static_cast<UINT>(p.w->id), 0, ODA_DRAWENTIRE, 0, p.h, p.dc, p.rc, 0};
    di.itemState = (pushed ? ODS_SELECTED : 0) | (p.Focused() ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
    if (p.w->parent) SendMessage(p.w->parent->handle, WM_DRAWITEM, static_cast<WPARAM>(p.w->id), reinterpret_cast<LPARAM>(&di));
    return;
  }
  HBRUSH hook = p.ColourHook(WM_CTLCOLORBTN);
  if (type == BS_GROUPBOX) {
    SIZE ts{};
    GetTextExtentPoint32(p.dc, p.w->text.c_str(), static_cast<int>(p.w->text.size()), &ts);
    int mid = ts.cy / 2;
    RECT box{0, mid, p.rc.right, p.rc.bottom};
    p.Frame(box, GetSysColor(COLOR_BTNSHADOW));
    if (!p.w->text.empty()) {
      RECT tr{6, 0, 10 + ts.cx, ts.cy};
      p.Fill(tr, GetSysColor(COLOR_WINDOW));
      InflateRect(&tr, -2, 0);
      p.Text(p.w->text, tr, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    return;
  }
  if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
      type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) {
    if (hook) FillRect(p.dc, &p.rc, hook);
    int s = 12, y = (p.rc.bottom - s) / 2;
    RECT box{0, y, s, y + s};
    bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    HBRUSH face = CreateSolidBrush(pushed ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW));
    HPEN edge = CreatePen(PS_SOLID, 1, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    HGDIOBJ ob = SelectObject(p.dc, face), op = SelectObject(p.dc, edge);
    if (radio) Ellipse(p.dc, box.left, box.top, box.right, box.bottom);
    else Rectangle(p.dc, box.left, box.top, box.right, box.bottom);
    SelectObject(p.dc, ob);
    SelectObject(p.dc, op);
    DeleteObject(face);
    DeleteObject(edge);
    COLORREF ink = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    if (checked && radio) {
      HBRUSH dot = CreateSolidBrush(ink);
      HGDIOBJ o1 = SelectObject(p.dc, dot), o2 = SelectObject(p.dc, GetStockObject(NULL_PEN));
      Ellipse(p.dc, 3, y + 3, s - 2, y + s - 2);
      SelectObject(p.dc, o1);
      SelectObject(p.dc, o2);
      DeleteObject(dot);
    } else if (checked) {
      p.Line(2, y + 6, 5, y + 9, ink, 2);
      p.Line(5, y + 9, 10, y + 3, ink, 2);
    } else if (state & BST_INDETERMINATE) {
      RECT in{3, y + 3, s - 3, y + s - 3};
      p.Fill(in, GetSysColor(COLOR_GRAYTEXT));
    }
    RECT tr{s + 4, 0, p.rc.right, p.rc.bottom};
    p.Text(p.w->text, tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (p.Focused()) {
      SIZE ts{};
      GetTextExtentPoint32(p.dc, p.w->text.c_str(), static_cast<int>(p.w->text.size()), &ts);
      RECT f{s + 2, (p.rc.bottom - ts.cy) / 2 - 1, s + 6 + ts.cx, (p.rc.bottom + ts.cy) / 2 + 1};
      DrawFocusRect(p.dc, &f);
    }
    return;
  }
  RECT r = p.rc;
  if (hook) FillRect(p.dc, &r, hook);
  else p.Fill(r, GetSysColor(COLOR_BTNFACE));
  if (type == BS_DEFPUSHBUTTON) {
    p.Frame(r, GetSysColor(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  RECT e = r;
  DrawEdge(p.dc, &e, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
  HBITMAP img = reinterpret_cast<HBITMAP>(SendMessage(p.h, BM_GETIMAGE, IMAGE_BITMAP, 0));
  if (img) {
    Bitmap(p.dc, img, e.left + (pushed ? 1 : 0), e.top + (pushed ? 1 : 0), e.right - e.left, e.bottom - e.top, true);
  } else {
    RECT tr = e;
    if (pushed) OffsetRect(&tr, 1, 1);
    p.Text(p.w->text, tr, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  if (p.Focused()) {
    RECT f = e;
    InflateRect(&f, -2, -2);
    DrawFocusRect(p.dc, &f);
  }
}

void PaintEditLike(Painter& p, const std::string& shown, bool readOnly, int selStart, int selEnd, RECT box,
                   bool caret) {
  HBRUSH hook = p.ColourHook(readOnly ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  if (hook) FillRect(p.dc, &box, hook);
  else p.Fill(box, GetSysColor(readOnly ? COLOR_BTNFACE : COLOR_WINDOW));
  p.Frame(box, GetSysColor(COLOR_BTNSHADOW));
  TEXTMETRIC tm{};
  GetTextMetrics(p.dc, &tm);
  bool multi = (p.w->style & ES_MULTILINE) != 0;
  int x = box.left + 3;
  int lineTop = multi ? box.top + 2 : box.top + ((box.bottom - box.top) - tm.tmHeight) / 2;
  // Lines one after another; the selection, when focused, in highlight colours.
  std::size_t start = 0;
  int line = 0;
  while (start <= shown.size()) {
    std::size_t nl = multi ? shown.find('\n', start) : std::string::npos;
    std::size_t end = nl == std::string::npos ? shown.size() : nl;
    std::size_t visibleEnd = (end > start && shown[end - 1] == '\r') ? end - 1 : end;
    int y = lineTop + line * tm.tmHeight;
    auto widthOf = [&](std::size_t from, std::size_t to) {
      SIZE s{};
      GetTextExtentPoint32(p.dc, shown.c_str() + from, static_cast<int>(to - from), &s);
      return static_cast<int>(s.cx);
    };
    std::size_t a = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(selStart, 0)), start, visibleEnd);
    std::size_t b = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(selEnd, 0)), start, visibleEnd);
    RECT tr{x, y, box.right - 2, y + tm.tmHeight};
    p.Text(shown.substr(start, visibleEnd - start), tr, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    if (p.Focused() && b > a) {
      RECT hl{x + widthOf(start, a), y, x + widthOf(start, b), y + tm.tmHeight};
      p.Fill(hl, GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(p.dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      p.Text(shown.substr(a, b - a), hl, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
      SetTextColor(p.dc, GetSysColor(COLOR_WINDOWTEXT));
    }
    if (caret && p.Focused() && selStart == selEnd && static_cast<std::size_t>(selEnd) >= start &&
        static_cast<std::size_t>(selEnd) <= visibleEnd) {
      int cx = x + widthOf(start, static_cast<std::size_t>(selEnd));
      p.Line(cx, y, cx, y + tm.tmHeight, GetSysColor(COLOR_WINDOWTEXT));
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
    ++line;
  }
}

void PaintEdit(Painter& p) {
  DWORD s = 0, e = 0;
  SendMessage(p.h, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  std::string shown = p.w->text;
  if (p.w->style & ES_PASSWORD) shown.assign(shown.size(), plat::ui::EditPasswordChar(p.h));
  PaintEditLike(p, shown, (p.w->style & ES_READONLY) != 0, static_cast<int>(s), static_cast<int>(e), p.rc, true);
}

// An arrow pointing down or up, or (across) right or left.
void FillColour(HDC dc, const RECT& r, COLORREF c) {
  HBRUSH b = CreateSolidBrush(c);
  FillRect(dc, &r, b);
  DeleteObject(b);
}

void PaintArrowBox(HDC dc, RECT r, bool down, bool across = false) {
  FillColour(dc, r, GetSysColor(COLOR_BTNFACE));
  RECT e = r;
  DrawEdge(dc, &e, EDGE_RAISED, BF_RECT);
  int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  POINT tri[3];
  if (across && down) tri[0] = {cx - 2, cy - 4}, tri[1] = {cx - 2, cy + 4}, tri[2] = {cx + 2, cy};
  else if (across) tri[0] = {cx + 2, cy - 4}, tri[1] = {cx + 2, cy + 4}, tri[2] = {cx - 2, cy};
  else if (down) tri[0] = {cx - 4, cy - 2}, tri[1] = {cx + 4, cy - 2}, tri[2] = {cx, cy + 2};
  else tri[0] = {cx - 4, cy + 2}, tri[1] = {cx + 4, cy + 2}, tri[2] = {cx, cy - 2};
  HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
  HGDIOBJ ob = SelectObject(dc, b), op = SelectObject(dc, GetStockObject(NULL_PEN));
  Polygon(dc, tri, 3);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(b);
}

// A list's own scroll bar in r: arrows at both ends, the thumb where pos
// lies in 0..last.
void PaintListBar(HDC dc, RECT r, bool down, int pos, int last, int page) {
  FillColour(dc, r, GetSysColor(COLOR_SCROLLBAR));
  int a = down ? r.right - r.left : r.bottom - r.top;
  int length = down ? r.bottom - r.top : r.right - r.left;
  if (down) {
    PaintArrowBox(dc, RECT{r.left, r.top, r.right, r.top + a}, false);
    PaintArrowBox(dc, RECT{r.left, r.bottom - a, r.right, r.bottom}, true);
  } else {
    PaintArrowBox(dc, RECT{r.left, r.top, r.left + a, r.bottom}, false, true);
    PaintArrowBox(dc, RECT{r.right - a, r.top, r.right, r.bottom}, true, true);
  }
  int from = 0, to = 0;
  uid::ThumbSpan(length, a, pos, last, page, from, to);
  RECT thumb = down ? RECT{r.left + 1, r.top + from, r.right - 1, r.top + to}
                    : RECT{r.left + from, r.top + 1, r.left + to, r.bottom - 1};
  FillColour(dc, thumb, GetSysColor(COLOR_BTNFACE));
  RECT e = thumb;
  DrawEdge(dc, &e, EDGE_RAISED, BF_RECT);
}

void Rows(HDC dc, RECT area, int top, int rowH, int count, const std::function<std::string(int)>& text,
          const std::function<bool(int)>& selected) {
  for (int i = top; i < count; ++i) {
    int y = area.top + (i - top) * rowH;
    if (y >= area.bottom) break;
    RECT r{area.left, y, area.right, y + rowH};
    bool sel = selected(i);
    if (sel) {
      HBRUSH b = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
      FillRect(dc, &r, b);
      DeleteObject(b);
    }
    SetTextColor(dc, GetSysColor(sel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT tr = r;
    tr.left += 3;
    std::string t = text(i);
    DrawText(dc, t.c_str(), static_cast<int>(t.size()), &tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
}

void PaintComboList(HWND h, uid::Window* w) {
  int field = 0, rowH = 0, top = 0;
  if (!plat::ui::ComboDropped(h, &field, &rowH, &top)) return;
  RECT cr;
  SendMessage(h, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&cr));
  uid::Window* t = uid::Top(w);
  RECT tr = uid::ScreenRect(t);
  HDC dc = GetDC(t->handle);
  HFONT f = w->font ? w->font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  RECT list{cr.left - tr.left, cr.top - tr.top + field, cr.right - tr.left, cr.bottom - tr.top};
  HBRUSH white = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(dc, &list, white);
  DeleteObject(white);
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  FrameRect(dc, &list, frame);
  DeleteObject(frame);
  int count = static_cast<int>(SendMessage(h, CB_GETCOUNT, 0, 0));
  int cur = static_cast<int>(SendMessage(h, CB_GETCURSEL, 0, 0));
  uid::ListScroll bars =
      uid::LayoutListScroll(list.right - list.left, list.bottom - list.top, 0, std::max(1, rowH), count, 0);
  Rows(dc, RECT{list.left + 1, list.top + 1, list.left + bars.RowsRight() - 1, list.bottom - 1}, top, rowH, count,
       [&](int i) { return Items(h, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, i); }, [&](int i) { return i == cur; });
  int per = std::max(1, (list.bottom - list.top) / std::max(1, rowH));
  if (bars.down)
    PaintListBar(dc, RECT{list.left + bars.RowsRight(), list.top, list.right, list.bottom}, true, top, count - per, per);
  ReleaseDC(t->handle, dc);
}

void PaintCombo(Painter& p) {
  int cur = static_cast<int>(SendMessage(p.h, CB_GETCURSEL, 0, 0));
  bool list = (p.w->style & 3) == CBS_DROPDOWNLIST;
  std::string shown = list ? (cur >= 0 ? Items(p.h, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, cur) : "") : p.w->text;
  int arrow = GetSystemMetrics(SM_CXVSCROLL);
  RECT field{0, 0, p.rc.right, p.rc.bottom};
  int len = static_cast<int>(shown.size());
  PaintEditLike(p, shown, false, list && p.Focused() ? 0 : len, list && p.Focused() ? len : len, field, !list);
  PaintArrowBox(p.dc, RECT{p.rc.right - arrow - 1, 1, p.rc.right - 1, p.rc.bottom - 1}, true);
  PaintComboList(p.h, p.w);
}

void PaintListBox(Painter& p) {
  HBRUSH hook = p.ColourHook(WM_CTLCOLORLISTBOX);
  if (hook) FillRect(p.dc, &p.rc, hook);
  else p.Fill(p.rc, GetSysColor(COLOR_WINDOW));
  p.Frame(p.rc, GetSysColor(COLOR_BTNSHADOW));
  int count = static_cast<int>(SendMessage(p.h, LB_GETCOUNT, 0, 0));
  int top = static_cast<int>(SendMessage(p.h, LB_GETTOPINDEX, 0, 0));
  int rowH = std::max(1, static_cast<int>(SendMessage(p.h, LB_GETITEMHEIGHT, 0, 0)));
  uid::ListScroll bars = uid::LayoutListScroll(p.rc.right, p.rc.bottom, 0, rowH, count, 0);
  Rows(p.dc, RECT{1, 1, bars.RowsRight() - 1, p.rc.bottom - 1}, top, rowH, count,
       [&](int i) { return Items(p.h, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, i); },
       [&](int i) { return SendMessage(p.h, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0; });
  int per = std::max(1, p.rc.bottom / rowH);
  if (bars.down) PaintListBar(p.dc, RECT{bars.RowsRight(), 0, p.rc.right, p.rc.bottom}, true, top, count - per, per);
}

void PaintListView(Painter& p) {
  p.Fill(p.rc, GetSysColor(COLOR_WINDOW));
  p.Frame(p.rc, GetSysColor(COLOR_BTNSHADOW));
  std::vector<int> widths;
  std::vector<std::string> heads;
  for (int c = 0;; ++c) {
    char buf[128] = {0};
    LVCOLUMN col{LVCF_TEXT | LVCF_WIDTH, 0, 0, buf, sizeof buf, 0};
    if (!SendMessage(p.h, LVM_GETCOLUMN, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&col))) break;
    widths.push_back(col.cx);
    heads.push_back(buf);
  }
  int content = 0;
  for (int cw : widths) content += cw;
  int header = (p.w->style & LVS_NOCOLUMNHEADER) ? 0 : uid::kHeaderHeight;
  int count = static_cast<int>(SendMessage(p.h, LVM_GETITEMCOUNT, 0, 0));
  uid::ListScroll bars = uid::LayoutListScroll(p.rc.right, p.rc.bottom, header, uid::kRowHeight, count, content);
  int left = plat::ui::ListViewLeft(p.h);
  int y = 1;
  if (header) {
    int x = 1 - left;
    for (std::size_t c = 0; c < widths.size(); ++c) {
      RECT hr{x, 1, x + widths[c], 1 + uid::kHeaderHeight};
      p.Fill(hr, GetSysColor(COLOR_BTNFACE));
      RECT e = hr;
      DrawEdge(p.dc, &e, EDGE_RAISED, BF_RECT);
      InflateRect(&hr, -3, 0);
      p.Text(heads[c], hr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      x += widths[c];
    }
    y += uid::kHeaderHeight;
  }
  int top = static_cast<int>(SendMessage(p.h, LVM_GETTOPINDEX, 0, 0));
  HIMAGELIST small = reinterpret_cast<HIMAGELIST>(SendMessage(p.h, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
  for (int i = top; i < count; ++i) {
    int ry = y + (i - top) * uid::kRowHeight;
    if (ry >= bars.RowsBottom()) break;
    bool sel = SendMessage(p.h, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_SELECTED) != 0;
    RECT row{1, ry, p.rc.right - 1, ry + uid::kRowHeight};
    if (sel) p.Fill(row, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(p.dc, GetSysColor(sel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    int x = 1 - left;
    for (std::size_t c = 0; c < std::max<std::size_t>(widths.size(), 1); ++c) {
      char buf[256] = {0};
      LVITEM it{};
      it.iSubItem = static_cast<int>(c);
      it.pszText = buf;
      it.cchTextMax = sizeof buf;
      SendMessage(p.h, LVM_GETITEMTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&it));
      int cw = widths.empty() ? p.rc.right : widths[c];
      RECT cell{x + 3, ry, x + cw - 2, ry + uid::kRowHeight};
      if (c == 0 && small) {
        LVITEM im{};
        im.mask = LVIF_IMAGE;
        im.iItem = i;
        SendMessage(p.h, LVM_GETITEM, 0, reinterpret_cast<LPARAM>(&im));
        int icx = 0, icy = 0;
        ImageList_GetIconSize(small, &icx, &icy);
        plat::gdi::DrawListImage(small, im.iImage, p.dc, cell.left, ry + (uid::kRowHeight - icy) / 2);
        cell.left += icx + 2;
      }
      p.Text(buf, cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      x += cw;
    }
  }
  SetTextColor(p.dc, GetSysColor(COLOR_WINDOWTEXT));
  // The bars go over what the rows drew beneath them.
  int per = std::max(1, (bars.RowsBottom() - header) / uid::kRowHeight);
  if (bars.down) PaintListBar(p.dc, RECT{bars.RowsRight(), 0, p.rc.right, bars.RowsBottom()}, true, top, count - per, per);
  if (bars.across)
    PaintListBar(p.dc, RECT{0, bars.RowsBottom(), bars.RowsRight(), p.rc.bottom}, false, left,
                 content - bars.RowsRight(), bars.RowsRight());
  if (bars.down && bars.across)
    p.Fill(RECT{bars.RowsRight(), bars.RowsBottom(), p.rc.right, p.rc.bottom}, GetSysColor(COLOR_BTNFACE));
  p.Frame(p.rc, GetSysColor(COLOR_BTNSHADOW));
}

void PaintTree(Painter& p) {
  p.Fill(p.rc, GetSysColor(COLOR_WINDOW));
  p.Frame(p.rc, GetSysColor(COLOR_BTNSHADOW));
  HTREEITEM it = reinterpret_cast<HTREEITEM>(SendMessage(p.h, TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
  HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessage(p.h, TVM_GETIMAGELIST, TVSIL_NORMAL, 0));
  int y = 1;
  HFONT base = reinterpret_cast<HFONT>(GetCurrentObject(p.dc, OBJ_FONT));
  LOGFONT lf{};
  GetObject(base, sizeof lf, &lf);
  lf.lfWeight = FW_BOLD;
  HFONT bold = CreateFontIndirect(&lf);
  int top = 0, rows = 0, page = 1, bar = 0;
  plat::ui::TreeScrollState(p.h, &top, &rows, &page, &bar);
  const int right = p.rc.right - bar;
  // Only rows that fit whole are drawn, so the frame never cuts one; the bar
  // goes over what runs into it.
  for (int shown = 0; it && shown < page; y += uid::kRowHeight, ++shown) {
    char buf[256] = {0};
    TVITEM ti{};
    ti.mask = TVIF_TEXT | TVIF_STATE | TVIF_CHILDREN;
    ti.hItem = it;
    ti.pszText = buf;
    ti.cchTextMax = sizeof buf;
    ti.stateMask = 0xFFFF;
    SendMessage(p.h, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&ti));
    int depth = plat::ui::TreeItemDepth(p.h, it);
    int x = 2 + depth * uid::kTreeIndent;
    if (ti.cChildren) {
      RECT b{x + 2, y + 4, x + 11, y + 13};
      p.Frame(b, GetSysColor(COLOR_BTNSHADOW));
      p.Line(x + 4, y + 8, x + 9, y + 8, GetSysColor(COLOR_WINDOWTEXT));
      if (!(ti.state & TVIS_EXPANDED)) p.Line(x + 6, y + 6, x + 6, y + 11, GetSysColor(COLOR_WINDOWTEXT));
    }
    x += uid::kTreeIndent;
    if (images) {
      TVITEM im{};
      im.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
      im.hItem = it;
      SendMessage(p.h, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&im));
      int cx = 0, cy = 0;
      ImageList_GetIconSize(images, &cx, &cy);
      plat::gdi::DrawListImage(images, (ti.state & TVIS_SELECTED) ? im.iSelectedImage : im.iImage, p.dc, x,
                               y + (uid::kRowHeight - cy) / 2);
      x += cx + 2;
    }
    SelectObject(p.dc, (ti.state & TVIS_BOLD) ? bold : base);
    SIZE ts{};
    GetTextExtentPoint32(p.dc, buf, static_cast<int>(std::strlen(buf)), &ts);
    RECT tr{x, y, x + ts.cx + 4, y + uid::kRowHeight};
    bool sel = (ti.state & TVIS_SELECTED) != 0;
    if (sel) p.Fill(tr, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(p.dc, GetSysColor(sel ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    tr.left += 2;
    p.Text(buf, tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(p.dc, GetSysColor(COLOR_WINDOWTEXT));
    it = reinterpret_cast<HTREEITEM>(SendMessage(p.h, TVM_GETNEXTITEM, TVGN_NEXTVISIBLE, reinterpret_cast<LPARAM>(it)));
  }
  SelectObject(p.dc, base);
  DeleteObject(bold);
  if (bar) PaintListBar(p.dc, RECT{right, 0, p.rc.right, p.rc.bottom}, true, top, rows - page, page);
  p.Frame(p.rc, GetSysColor(COLOR_BTNSHADOW));
}

void PaintProgress(Painter& p) {
  PBRANGE r{};
  SendMessage(p.h, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&r));
  int pos = static_cast<int>(SendMessage(p.h, PBM_GETPOS, 0, 0));
  p.Fill(p.rc, GetSysColor(COLOR_WINDOW));
  p.Frame(p.rc, GetSysColor(COLOR_BTNSHADOW));
  int span = std::max(1, r.iHigh - r.iLow);
  int w = (p.rc.right - 2) * (pos - r.iLow) / span;
  RECT bar{1, 1, 1 + std::max(0, w), p.rc.bottom - 1};
  p.Fill(bar, GetSysColor(COLOR_HIGHLIGHT));
}

void PaintTab(Painter& p) {
  p.Fill(p.rc, GetSysColor(COLOR_BTNFACE));
  RECT body{0, kAltoCabeceraPestana - 1, p.rc.right, p.rc.bottom};
  p.Frame(body, GetSysColor(COLOR_BTNSHADOW));
  const int n = static_cast<int>(SendMessage(p.h, TCM_GETITEMCOUNT, 0, 0));
  const int sel = static_cast<int>(SendMessage(p.h, TCM_GETCURSEL, 0, 0));
  for (int i = 0; i < n; ++i) {
    RECT r{};
    SendMessage(p.h, TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
    char text[128] = {};
    TCITEM item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    SendMessage(p.h, TCM_GETITEM, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    if (i == sel) {
      p.Fill(RECT{r.left, r.top, r.right, r.bottom}, GetSysColor(COLOR_WINDOW));
    } else {
      r.top += 2;
    }
    p.Frame(r, GetSysColor(COLOR_BTNSHADOW));
    if (i == sel) p.Line(r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1, GetSysColor(COLOR_WINDOW));
    p.Text(text, r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}

void PaintScrollBar(Painter& p) {
  bool vertical = (p.w->style & SBS_VERT) != 0;
  p.Fill(p.rc, GetSysColor(COLOR_SCROLLBAR));
  int a = GetSystemMetrics(SM_CXVSCROLL);
  int len = vertical ? p.rc.bottom : p.rc.right;
  PaintArrowBox(p.dc, vertical ? RECT{0, 0, p.rc.right, a} : RECT{0, 0, a, p.rc.bottom}, false, !vertical);
  PaintArrowBox(p.dc, vertical ? RECT{0, len - a, p.rc.right, len} : RECT{len - a, 0, len, p.rc.bottom}, true, !vertical);
  SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(p.h, SB_CTL, &si);
  int range = std::max(1, si.nMax - si.nMin);
  int track = len - 2 * a - 10;
  int at = a + (track * (si.nPos - si.nMin)) / range;
  RECT thumb = vertical ? RECT{1, at, p.rc.right - 1, at + 10} : RECT{at, 1, at + 10, p.rc.bottom - 1};
  p.Fill(thumb, GetSysColor(COLOR_BTNFACE));
  RECT e = thumb;
  DrawEdge(p.dc, &e, EDGE_RAISED, BF_RECT);
}

void PaintMenu(Painter& p) {
  int hot = -1;
  HMENU m = uid::MenuOfWindow(p.h, &hot);
  p.Fill(p.rc, GetSysColor(COLOR_MENU));
  p.Frame(p.rc, GetSysColor(COLOR_WINDOWFRAME));
  const auto* items = uid::MenuItems(m);
  if (!items) return;
  int y = 1;
  for (std::size_t i = 0; i < items->size(); ++i) {
    const uid::MenuItem& it = (*items)[i];
    if (it.flags & MF_SEPARATOR) {
      p.Line(4, y + uid::kMenuSeparatorHeight / 2, p.rc.right - 4, y + uid::kMenuSeparatorHeight / 2,
             GetSysColor(COLOR_BTNSHADOW));
      y += uid::kMenuSeparatorHeight;
      continue;
    }
    RECT r{1, y, p.rc.right - 1, y + uid::kMenuItemHeight};
    bool sel = static_cast<int>(i) == hot;
    if (sel) p.Fill(r, GetSysColor(COLOR_HIGHLIGHT));
    bool grey = (it.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    SetTextColor(p.dc, GetSysColor(sel ? COLOR_HIGHLIGHTTEXT : grey ? COLOR_GRAYTEXT : COLOR_MENUTEXT));
    RECT tr{r.left + 14, r.top, r.right - 12, r.bottom};
    p.Text(it.text, tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (it.flags & MF_CHECKED) p.Text("v", RECT{r.left + 3, r.top, r.left + 12, r.bottom}, DT_VCENTER | DT_SINGLELINE);
    if (it.flags & MF_POPUP) p.Text(">", RECT{r.right - 11, r.top, r.right - 2, r.bottom}, DT_VCENTER | DT_SINGLELINE);
    y += uid::kMenuItemHeight;
  }
  SetTextColor(p.dc, GetSysColor(COLOR_WINDOWTEXT));
}

void PaintDialog(Painter& p) {
  if (!p.w->isMessageBox) return;
  // The box's caption strip; its texts start below it.
  RECT cap{0, 0, p.rc.right, 22};
  p.Fill(cap, GetSysColor(COLOR_HIGHLIGHT));
  p.Frame(p.rc, GetSysColor(COLOR_WINDOWFRAME));
  SetTextColor(p.dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  RECT tr{6, 0, p.rc.right - 4, 22};
  p.Text(p.w->text, tr, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

namespace plat::gdi::detail {

void PaintWindow(HWND hwnd) {
  uid::Window* w = uid::Get(hwnd);
  if (!w) return;
  {
    Painter p(hwnd);
    const std::string& cls = w->cls->name;
    if (w->isDialog) PaintDialog(p);
    else if (plat::EqualsNoCase(cls, WC_STATIC)) PaintStatic(p);
    else if (plat::EqualsNoCase(cls, WC_BUTTON)) PaintButton(p);
    else if (plat::EqualsNoCase(cls, WC_EDIT)) PaintEdit(p);
    else if (plat::EqualsNoCase(cls, WC_COMBOBOX)) PaintCombo(p);
    else if (plat::EqualsNoCase(cls, WC_LISTBOX)) PaintListBox(p);
    else if (plat::EqualsNoCase(cls, WC_LISTVIEW)) PaintListView(p);
    else if (plat::EqualsNoCase(cls, WC_TREEVIEW)) PaintTree(p);
    else if (plat::EqualsNoCase(cls, PROGRESS_CLASS)) PaintProgress(p);
    else if (plat::EqualsNoCase(cls, WC_SCROLLBAR)) PaintScrollBar(p);
    else if (plat::EqualsNoCase(cls, WC_TABCONTROL)) PaintTab(p);
    else if (plat::EqualsNoCase(cls, WC_POPUPMENU)) PaintMenu(p);
  }
}

}  // namespace plat::gdi::detail
