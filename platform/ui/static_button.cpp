// Static texts and pictures, and buttons of every kind (push, default,
// check, radio, group, owner-drawn).
#include <cstdlib>
#include <cstring>

#include "platform/ui/internal.h"
#include "platform/ui/tab_ctrl.h"

using namespace plat::ui::detail;

namespace {

struct StaticData : ControlData {
  HANDLE image = nullptr;
  UINT imageType = IMAGE_BITMAP;
};

// pushed is the pressed state that decides a click; pressedByPen says the pen went down on this
// button. They differ while the pen is dragged off it (false, true) and while the space bar holds
// it down (true, false).
struct ButtonData : ControlData {
  UINT check = BST_UNCHECKED;
  bool pushed = false;
  bool pressedByPen = false;
  HANDLE image = nullptr;
};

DWORD ButtonType(const Window* w) { return w->style & BS_TYPEMASK; }

LRESULT StaticProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  auto& d = ControlDataOf<StaticData>(w);
  switch (msg) {
    case STM_SETIMAGE: {
      // The previous handle goes back to the caller and nothing is freed here, so ownership of
      // both images stays outside the control.
      HANDLE old = d.image;
      d.image = reinterpret_cast<HANDLE>(lParam);
      d.imageType = static_cast<UINT>(wParam);
      w->invalid = true;
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
      return reinterpret_cast<LRESULT>(d.image);
    case WM_LBUTTONUP:
      if (w->style & SS_NOTIFY) NotifyParent(h, STN_CLICKED);
      return 0;
    case WM_LBUTTONDBLCLK:
      if (w->style & SS_NOTIFY) NotifyParent(h, STN_DBLCLK);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

// A radio group runs from the nearest child at or before w that has WS_GROUP (or the first child)
// up to the next child with WS_GROUP. With children 0 to 3 and WS_GROUP on 0 and 3, a click on 2
// clears 0 and 1 and leaves 3 alone.
void UncheckGroupSiblings(Window* w) {
  Window* p = w->parent;
  if (!p) return;
  auto& ch = p->children;
  std::size_t i = 0;
  while (i < ch.size() && ch[i] != w) ++i;
  std::size_t first = i;
  while (first > 0 && !(ch[first]->style & WS_GROUP)) --first;
  for (std::size_t k = first; k < ch.size(); ++k) {
    // The k > first test lets the group's own first child carry WS_GROUP without ending the walk
    // at once.
    if (k > first && (ch[k]->style & WS_GROUP)) break;
    Window* s = ch[k];
    // The class is checked before the type bits and ButtonData are used, because both have meaning
    // for buttons alone. Other controls inside the group are passed over and don't end it.
    if (s == w || !plat::EqualsNoCase(s->cls->name, WC_BUTTON)) continue;
    DWORD t = ButtonType(s);
    if (t == BS_AUTORADIOBUTTON || t == BS_RADIOBUTTON) {
      auto& sd = ControlDataOf<ButtonData>(s);
      if (sd.check != BST_UNCHECKED) {
        sd.check = BST_UNCHECKED;
        s->invalid = true;
      }
    }
  }
}

// The one path by which pen, space bar and BM_CLICK become a click. Only the AUTO types change
// their own check mark; for the others the parent has to do it with BM_SETCHECK. The mark is
// updated before BN_CLICKED goes out, so a parent that asks for BM_GETCHECK in its handler reads
// the new state.
void ClickButton(HWND h) {
  Window* w = Get(h);
  if (!w) return;
  auto& d = ControlDataOf<ButtonData>(w);
  switch (ButtonType(w)) {
    case BS_AUTOCHECKBOX:
      d.check = d.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      break;
    case BS_AUTO3STATE:
      // Cycles unchecked, checked, indeterminate: 0, 1, 2, then (2 + 1) % 3 is 0 again.
      d.check = (d.check + 1) % 3;
      break;
    case BS_AUTORADIOBUTTON:
      d.check = BST_CHECKED;
      UncheckGroupSiblings(w);
      break;
    default:
      break;
  }
  w->invalid = true;
  NotifyParent(h, BN_CLICKED);
}

LRESULT ButtonProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  auto& d = ControlDataOf<ButtonData>(w);
  DWORD type = ButtonType(w);
  switch (msg) {
    case WM_GETDLGCODE:
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
      if (type == BS_PUSHBUTTON || type == BS_OWNERDRAW) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
      return DLGC_BUTTON;
    case WM_LBUTTONDOWN:
    // The class has CS_DBLCLKS, so the second press of a quick pair arrives as a double click. It
    // is handled as a press too; otherwise every other fast tap would be lost.
    case WM_LBUTTONDBLCLK:
      if (type == BS_GROUPBOX) return 0;
      SetFocus(h);
      // Capture keeps moves and the release coming here after the pen leaves the button, which the
      // drag tracking below and the reset of pressedByPen depend on.
      SetCapture(h);
      d.pushed = d.pressedByPen = true;
      w->invalid = true;
      if (msg == WM_LBUTTONDBLCLK && (w->style & BS_NOTIFY)) NotifyParent(h, BN_DBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      if (d.pressedByPen && GetCapture() == h) {
        RECT r{0, 0, w->rect.right - w->rect.left, w->rect.bottom - w->rect.top};
        bool inside = PtInRect(&r, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        // Dragging off lifts the button and dragging back presses it again; redrawing is asked for
        // only when that changes. The pen may thus cancel a click by being released outside.
        if (inside != d.pushed) {
          d.pushed = inside;
          w->invalid = true;
        }
      }
      return 0;
    case WM_LBUTTONUP: {
      if (!d.pressedByPen) return 0;
      // The result is saved and the state cleared first, since ReleaseCapture and ClickButton can
      // run other handlers, which should already find the button up.
      bool click = d.pushed;
      d.pushed = d.pressedByPen = false;
      w->invalid = true;
      if (GetCapture() == h) ReleaseCapture();
      if (click) ClickButton(h);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_SPACE && type != BS_GROUPBOX) {
        d.pushed = true;
        w->invalid = true;
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && d.pushed) {
        d.pushed = false;
        ClickButton(h);
      }
      return 0;
    case BM_CLICK:
      if (Enabled(w) && type != BS_GROUPBOX) ClickButton(h);
      return 0;
    case BM_GETCHECK:
      return d.check;
    case BM_SETCHECK:
      // Values past BST_INDETERMINATE count as checked, so 5 is stored as BST_CHECKED. This keeps
      // check within 0 to 2, as the cycle in ClickButton expects.
      d.check = static_cast<UINT>(wParam) > BST_INDETERMINATE ? BST_CHECKED : static_cast<UINT>(wParam);
      w->invalid = true;
      return 0;
    case BM_GETSTATE:
      return d.check | (d.pushed ? BST_PUSHED : 0) | (GetFocus() == h ? BST_FOCUS : 0);
    case BM_SETSTATE:
      d.pushed = wParam != 0;
      w->invalid = true;
      return 0;
    case BM_SETSTYLE:
      // Just the low 16 bits, which hold the button's own styles, are replaced. The window styles
      // above them, WS_GROUP among them, stay, so radio grouping is not disturbed.
      w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu);
      w->invalid = true;
      return 0;
    case BM_SETIMAGE: {
      HANDLE old = d.image;
      d.image = reinterpret_cast<HANDLE>(lParam);
      w->invalid = true;
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
      return reinterpret_cast<LRESULT>(d.image);
    case WM_SETFOCUS:
      if (w->style & BS_NOTIFY) NotifyParent(h, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // A space bar press is dropped, because its key-up will go to the window that now has the
      // focus. A pen press stays, as it is ended by the button-up message.
      if (d.pushed && !d.pressedByPen) d.pushed = false;
      if (w->style & BS_NOTIFY) NotifyParent(h, BN_KILLFOCUS);
      return 0;
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

// Every handler that changes the range or position keeps low <= pos <= high; step is free and may
// be negative.
struct ProgressData : ControlData {
  int low = 0, high = 100, pos = 0, step = 10;
};

LRESULT ProgressProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  auto& d = ControlDataOf<ProgressData>(w);
  auto clamp = [&](int v) { return v < d.low ? d.low : (v > d.high ? d.high : v); };
  switch (msg) {
    case PBM_SETRANGE:
    case PBM_SETRANGE32: {
      LRESULT old = static_cast<LRESULT>(MAKELONG(static_cast<WORD>(d.low), static_cast<WORD>(d.high)));
      if (msg == PBM_SETRANGE) {
        // PBM_SETRANGE packs both limits into lParam as signed 16-bit halves, so a low word of
        // 0xFFFF means -1. PBM_SETRANGE32 passes them whole, one in each parameter.
        d.low = static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam)));
        d.high = static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)));
      } else {
        d.low = static_cast<int>(static_cast<std::intptr_t>(wParam));
        d.high = static_cast<int>(lParam);
      }
      // An inverted range collapses to its low end: 50 to 20 becomes 50 to 50. This must come
      // before the clamp, which reads the new limits through d.
      if (d.high < d.low) d.high = d.low;
      d.pos = clamp(d.pos);
      w->invalid = true;
      return old;
    }
    case PBM_GETRANGE:
      if (lParam) *reinterpret_cast<PBRANGE*>(lParam) = PBRANGE{d.low, d.high};
      return wParam ? d.low : d.high;
    case PBM_SETPOS: {
      int old = d.pos;
      d.pos = clamp(static_cast<int>(static_cast<std::intptr_t>(wParam)));
      w->invalid = true;
      return old;
    }
    case PBM_DELTAPOS: {
      int old = d.pos;
      d.pos = clamp(d.pos + static_cast<int>(static_cast<std::intptr_t>(wParam)));
      w->invalid = true;
      return old;
    }
    case PBM_SETSTEP: {
      int old = d.step;
      d.step = static_cast<int>(static_cast<std::intptr_t>(wParam));
      return old;
    }
    case PBM_STEPIT: {
      int old = d.pos;
      d.pos += d.step;
      // The overshoot is carried past the start: with 0 to 100, position 95 and step 10, 105
      // becomes 5. The clamp after it catches a step larger than the range and a negative step
      // that falls below low.
      if (d.pos > d.high) d.pos = d.low + (d.pos - d.high);  // starts over, as the bar does
      d.pos = clamp(d.pos);
      w->invalid = true;
      return old;
    }
    case PBM_GETPOS:
      return d.pos;
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

// Slot 1 serves both the vertical bar and a scroll bar control, whatever the control's direction.
// ScrollBarProc uses the same slot directly, so its SBM_ messages and the SB_CTL calls see the
// same values.
SCROLLINFO& ScrollOf(Window* w, int bar) {
  if (bar == SB_CTL) return w->scroll[1];
  return w->scroll[bar == SB_VERT ? 1 : 0];
}

// The last position is the one where the final page still fits: range 0 to 99 with page 10 gives
// 90, and without a page 99. A page larger than the range leaves nMin as the sole position.
int ClampPos(const SCROLLINFO& s, int pos) {
  int maxPos = s.nMax - (s.nPage ? static_cast<int>(s.nPage) - 1 : 0);
  if (maxPos < s.nMin) maxPos = s.nMin;
  return pos < s.nMin ? s.nMin : (pos > maxPos ? maxPos : pos);
}

LRESULT ScrollBarProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  SCROLLINFO& s = w->scroll[1];
  bool vertical = (w->style & SBS_VERT) != 0;
  switch (msg) {
    case SBM_SETPOS: {
      int old = s.nPos;
      s.nPos = ClampPos(s, static_cast<int>(static_cast<std::intptr_t>(wParam)));
      w->invalid = true;
      return old;
    }
    case SBM_GETPOS:
      return s.nPos;
    case SBM_SETRANGE:
      s.nMin = static_cast<int>(static_cast<std::intptr_t>(wParam));
      s.nMax = static_cast<int>(lParam);
      s.nPos = ClampPos(s, s.nPos);
      return 0;
    case SBM_GETRANGE:
      if (wParam) *reinterpret_cast<int*>(wParam) = s.nMin;
      if (lParam) *reinterpret_cast<int*>(lParam) = s.nMax;
      return 0;
    case SBM_SETSCROLLINFO:
      return SetScrollInfo(h, SB_CTL, reinterpret_cast<const SCROLLINFO*>(lParam), static_cast<BOOL>(wParam));
    case SBM_GETSCROLLINFO:
      return GetScrollInfo(h, SB_CTL, reinterpret_cast<SCROLLINFO*>(lParam));
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      int len = vertical ? w->rect.bottom - w->rect.top : w->rect.right - w->rect.left;
      int at = vertical ? GET_Y_LPARAM(lParam) : GET_X_LPARAM(lParam);
      int arrow = GetSystemMetrics(SM_CXVSCROLL);
      UINT code;
      // The ends, one arrow wide, scroll by a line; the rest scrolls by a page, split at the
      // middle of the bar. For a length of 200 and an arrow of 16, 10 is line up, 60 page up, 120
      // page down and 190 line down.
      if (at < arrow) code = SB_LINEUP;
      else if (at >= len - arrow) code = SB_LINEDOWN;
      else code = at < len / 2 ? SB_PAGEUP : SB_PAGEDOWN;
      if (w->parent) {
        UINT m = vertical ? WM_VSCROLL : WM_HSCROLL;
        // The control doesn't move itself: the parent has to set the new position while handling
        // this message. SB_ENDSCROLL then reads s.nPos again and so carries the updated value.
        // Both messages hold just the low 16 bits of it.
        SendMessage(w->parent->handle, m, MAKEWPARAM(static_cast<WORD>(code), static_cast<WORD>(s.nPos)),
                    reinterpret_cast<LPARAM>(h));
        SendMessage(w->parent->handle, m, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(s.nPos)),
                    reinterpret_cast<LPARAM>(h));
      }
      return 0;
    }
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

}  // namespace

int SetScrollInfo(HWND hwnd, int bar, const SCROLLINFO* info, BOOL) {
  if (!info) return 0;
  int pos = 0;
  plat::ui::RunOnUiThread([&] {
    Window* w = Get(hwnd);
    if (!w) return;
    SCROLLINFO& s = ScrollOf(w, bar);
    if (info->fMask & SIF_RANGE) {
      s.nMin = info->nMin;
      s.nMax = info->nMax;
    }
    if (info->fMask & SIF_PAGE) s.nPage = info->nPage;
    if (info->fMask & SIF_POS) s.nPos = info->nPos;
    // Clamping waits until range, page and position are all stored, so they are judged together.
    // It also runs without SIF_POS, so a smaller range or larger page pulls the old position in:
    // 95 becomes 90 for 0 to 99 with page 10. The clamped value is what the caller gets back.
    s.nPos = ClampPos(s, s.nPos);
    w->invalid = true;
    pos = s.nPos;
  });
  return pos;
}

BOOL GetScrollInfo(HWND hwnd, int bar, SCROLLINFO* info) {
  if (!info) return FALSE;
  BOOL ok = FALSE;
  plat::ui::RunOnUiThread([&] {
    Window* w = Get(hwnd);
    if (!w) return;
    const SCROLLINFO& s = ScrollOf(w, bar);
    // The caller's fMask picks the fields to fill; the others keep what the caller had in them.
    if (info->fMask & SIF_RANGE) {
      info->nMin = s.nMin;
      info->nMax = s.nMax;
    }
    if (info->fMask & SIF_PAGE) info->nPage = s.nPage;
    if (info->fMask & SIF_POS) info->nPos = s.nPos;
    // No separate drag position is tracked, so the current position stands in for it.
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s.nPos;
    ok = TRUE;
  });
  return ok;
}

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
  SCROLLINFO old{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  // The old position must be read before the write below, as SetScrollInfo returns the new one. If
  // the window is not found, old keeps its initial 0.
  GetScrollInfo(hwnd, bar, &old);
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(hwnd, bar, &si, redraw);
  return old.nPos;
}

int GetScrollPos(HWND hwnd, int bar) {
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, 0, 0};
  GetScrollInfo(hwnd, bar, &si);
  return si.nPos;
}

BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL redraw) {
  SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, minPos, maxPos, 0, 0, 0};
  SetScrollInfo(hwnd, bar, &si, redraw);
  return TRUE;
}

namespace plat::ui::detail {

LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TreeViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT MenuWindowProc(HWND, UINT, WPARAM, LPARAM);
LRESULT GridWindowProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TabProc(HWND, UINT, WPARAM, LPARAM);

void RegisterBuiltInClasses() {
  static bool done = false;
  if (done) return;
  // Set before the classes are added, so a repeated or nested call returns at once and no class is
  // added twice.
  done = true;
  AddBuiltInClass(WC_STATIC, StaticProc, 0);
  AddBuiltInClass(WC_BUTTON, ButtonProc, CS_DBLCLKS);
  AddBuiltInClass(WC_EDIT, EditProc, CS_DBLCLKS);
  AddBuiltInClass(WC_COMBOBOX, ComboProc, CS_DBLCLKS);
  AddBuiltInClass(WC_LISTBOX, ListBoxProc, CS_DBLCLKS);
  AddBuiltInClass(WC_SCROLLBAR, ScrollBarProc, 0);
  AddBuiltInClass(WC_LISTVIEW, ListViewProc, CS_DBLCLKS);
  AddBuiltInClass(WC_TREEVIEW, TreeViewProc, CS_DBLCLKS);
  AddBuiltInClass(PROGRESS_CLASS, ProgressProc, 0);
  AddBuiltInClass("#32768", MenuWindowProc, 0);
  AddBuiltInClass("MFCGridCtrl", GridWindowProc, CS_DBLCLKS);
  AddBuiltInClass(WC_TABCONTROL, TabProc, 0);
  RegisterDialogClass();
}

// The count returned leaves out the terminator, though it is copied too: "abc" writes four bytes
// and returns 3. A null buffer gives -1, which keeps it apart from an empty text's 0.
LRESULT CopyOutUnbounded(const std::string& text, LPARAM buffer) {
  if (!buffer) return -1;
  std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
  return static_cast<LRESULT>(text.size());
}

}  // namespace plat::ui::detail
