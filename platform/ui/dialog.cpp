// Dialog windows: creation from templates, modal runs, the dialog manager's
// keys (Enter, Escape, Tab, arrows) and the item helpers.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/debug.h"
#include "platform/core/text.h"
#include "platform/ui/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/internal.h"

using namespace plat::ui::detail;

namespace {

// Button kinds are whole values under BS_TYPEMASK, not separate bits, so the masked style is
// compared for equality. IsDialogMessage uses the answer to decide whether Enter presses the
// focused control or the dialog's default button.
bool IsPushButton(HWND h) {
  char cls[32];
  if (!GetClassName(h, cls, sizeof cls) || !plat::EqualsNoCase(cls, WC_BUTTON)) return false;
  DWORD t = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK;
  return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW;
}

// Looks at direct children only, in the order of dlg->children, so that order is the tab order. A
// control that is hidden or disabled while it has the focus is missing here, and GetNextDlgTabItem
// then starts again from an end of the list.
std::vector<Window*> TabCandidates(Window* dlg) {
  std::vector<Window*> out;
  for (Window* c : dlg->children)
    if (Visible(c) && Enabled(c)) out.push_back(c);
  return out;
}

// Runs when the dialog procedure returned zero or there is none, and directly through DefDlgProc.
// It never calls dlgProc itself, so a procedure can call DefDlgProc without being re-entered for
// the same message.
LRESULT DialogDefaults(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (!w) return 0;
  switch (msg) {
    case WM_INITDIALOG:
      // TRUE asks CreateDialogFromTemplate to place the first focus.
      return TRUE;
    case WM_CLOSE:
      // Closing becomes a Cancel command, so the procedure handles both in one place. Nothing is
      // ended here, and lParam is null when the dialog has no IDCANCEL control.
      SendMessage(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(h, IDCANCEL)));
      return 0;
    case DM_GETDEFID:
      // The id travels in the low word, with DC_HASDEFID in the high word as the mark
      // IsDialogMessage checks before trusting it.
      return static_cast<LRESULT>(MAKELONG(static_cast<WORD>(w->defId), DC_HASDEFID));
    case DM_SETDEFID:
      w->defId = static_cast<int>(wParam);
      return TRUE;
    case WM_NEXTDLGCTL: {
      HWND target;
      // A nonzero low word of lParam means wParam is the control's handle; otherwise wParam is a
      // direction, nonzero for backwards.
      if (LOWORD(static_cast<std::uintptr_t>(lParam))) target = reinterpret_cast<HWND>(wParam);
      else target = GetNextDlgTabItem(h, GetFocus(), wParam != 0);
      if (target) SetFocus(target);
      return 0;
    }
    case WM_SETFOCUS: {
      // The remembered control counts only while it is still inside this dialog. Otherwise the
      // null control makes GetNextDlgTabItem return the first tab stop.
      HWND f = (w->lastFocus && IsChild(h, w->lastFocus)) ? w->lastFocus : GetNextDlgTabItem(h, nullptr, FALSE);
      if (f) SetFocus(f);
      return 0;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
      return 0;
    default:
      return DefWindowProc(h, msg, wParam, lParam);
  }
}

LRESULT DialogClassProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* w = Get(h);
  if (w && w->dlgProc) {
    // Cleared for each message, so a result left by an earlier one isn't returned when the
    // procedure handles this one without setting a result.
    w->msgResult = 0;
    INT_PTR r = w->dlgProc(h, msg, wParam, lParam);
    if (r) {
      switch (msg) {
        case WM_INITDIALOG:
        case WM_CTLCOLORMSGBOX:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORDLG:
        case WM_CTLCOLORSCROLLBAR:
        case WM_CTLCOLORSTATIC:
        case WM_VKEYTOITEM:
          // For these messages the procedure's return value is the answer itself, such as a brush
          // or an item index. For the others it only means "handled", and the answer is in
          // msgResult.
          return r;
        default:
          // The procedure may have destroyed the window, so the pointer taken before the call
          // can't be used.
          w = Get(h);
          return w ? w->msgResult : 0;
      }
    }
    if (msg == WM_INITDIALOG) return FALSE;  // the procedure set the focus itself
  }
  return DialogDefaults(h, msg, wParam, lParam);
}

// Selects the whole text, so that typing replaces what was in the field.
void SelectAllIfEdit(HWND h) {
  char cls[32];
  if (GetClassName(h, cls, sizeof cls) && plat::EqualsNoCase(cls, WC_EDIT)) SendMessage(h, EM_SETSEL, 0, -1);
}

}  // namespace

namespace plat::ui::detail {

void RegisterDialogClass() { AddBuiltInClass(WC_DIALOG, DialogClassProc, CS_DBLCLKS); }

// Builds the window hidden, adds controls and font, sends WM_INITDIALOG, and only then shows it
// and sets the focus, so the procedure finds every created control ready and the user doesn't see
// it being filled. Returns null when creation fails or the window is gone after WM_INITDIALOG.
HWND CreateDialogFromTemplate(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param, CWnd* object) {
  RECT r = DialogUnitsToPixels(tmpl.fontSize, tmpl.x, tmpl.y, tmpl.cx, tmpl.cy);
  bool child = (tmpl.style & WS_CHILD) != 0;
  if (!child) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // Centring wins over the parent offset: a dialog 200 pixels wide on a 240-pixel screen gets
    // left = 20. Without it, the template position counts from the parent's top left corner. Child
    // dialogs keep their position as it is.
    if (tmpl.style & DS_CENTER) {
      r.left = (plat::ui::ScreenWidth() - w) / 2;
      r.top = (plat::ui::ScreenHeight() - h) / 2;
    } else if (parent) {
      RECT pr{};
      GetWindowRect(parent, &pr);
      OffsetRect(&r, pr.left, pr.top);
    }
    r.right = r.left + w;
    r.bottom = r.top + h;
  }
  // Must come before CreateWindowEx, so the object is already pending while the window is being
  // created.
  if (object) SetPendingObject(object);
  HWND h = CreateWindowEx(0, WC_DIALOG, tmpl.caption.c_str(), tmpl.style & ~WS_VISIBLE, r.left, r.top,
                          r.right - r.left, r.bottom - r.top, parent,
                          child ? reinterpret_cast<HMENU>(static_cast<std::intptr_t>(tmpl.id)) : nullptr, nullptr,
                          nullptr);
  Window* w = Get(h);
  if (!w) return nullptr;
  // These fields are filled after CreateWindowEx has returned, so proc sees none of the messages
  // sent during creation.
  w->isDialog = true;
  w->templateId = tmpl.id;
  w->dlgProc = proc;
  w->fontFace = tmpl.fontFace;
  w->fontSize = tmpl.fontSize;
  for (const DialogItemTemplate& it : tmpl.items) {
    RECT ir = DialogUnitsToPixels(tmpl.fontSize, it.x, it.y, it.cx, it.cy);
    HWND c = CreateWindowEx(it.exStyle, it.className.c_str(), it.text.c_str(), it.style | WS_CHILD, ir.left, ir.top,
                            ir.right - ir.left, ir.bottom - ir.top, h,
                            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(it.id)), nullptr, nullptr);
    // A control that can't be created is logged and left out; the rest of the dialog still opens.
    if (!c) {
      OutputDebugString(("dialog template " + std::to_string(tmpl.id) + ": control " + std::to_string(it.id) +
                         " of unknown class " + it.className + "\n").c_str());
      continue;
    }
    // The class is checked too, because the low style bits mean other things elsewhere: a centred
    // edit has the same value there as a default push button. With several default buttons the
    // last one wins.
    if ((it.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && plat::EqualsNoCase(it.className, WC_BUTTON)) w->defId = it.id;
  }
  // The template's font, in pixels at the handheld's 96 dots per inch.
  int points = tmpl.fontSize > 0 ? tmpl.fontSize : 8;
  // Adding 36, half of 72, rounds to the nearest pixel: 8 points give -(768 + 36) / 72 = -11. The
  // negative sign asks for character height rather than cell height.
  HFONT font = CreateFont(-(points * 96 + 36) / 72, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0,
                          tmpl.fontFace.empty() ? "Arial" : tmpl.fontFace.c_str());
  w->ownedFont = font;
  w->font = font;
  // Walks a copy of the list, since the message handlers run inside the loop and could change the
  // original.
  for (Window* c : std::vector<Window*>(w->children)) SendMessage(c->handle, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  HWND first = GetNextDlgTabItem(h, nullptr, FALSE);
  LRESULT init = SendMessage(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), param);
  // WM_INITDIALOG runs the dialog procedure, which may destroy the window, so it is looked up
  // again.
  w = Get(h);
  if (!w) return nullptr;
  if (tmpl.style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
  // Skipped when the procedure set the focus itself or already called EndDialog. The tab stop is
  // searched afresh, because WM_INITDIALOG may have hidden or disabled the earlier one.
  if (init && !w->ended) {
    HWND f = GetNextDlgTabItem(h, nullptr, FALSE);
    if (f) {
      SetFocus(f);
      SelectAllIfEdit(f);
    }
  }
  return h;
}

}  // namespace plat::ui::detail

INT_PTR DialogBoxIndirectParam(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param) {
  return RunModalDialog(tmpl, parent, proc, param, nullptr);
}

// Shared by the procedure-style and the class-style modal runs.
INT_PTR plat::ui::detail::RunModalDialog(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param, CWnd* object) {
  // A call from another thread is repeated on the UI thread, and the caller waits for the dialog's
  // result.
  if (!plat::ui::IsUiThread()) {
    INT_PTR r = -1;
    plat::ui::RunOnUiThread([&] { r = RunModalDialog(tmpl, parent, proc, param, object); });
    return r;
  }
  // Works on a copy so the caller's template stays unchanged; a modal dialog is forced to be a
  // visible top-level window.
  DialogTemplate t = tmpl;
  t.style |= WS_VISIBLE;
  t.style &= ~WS_CHILD;
  HWND owner = parent;
  // Disabling the top window blocks everything inside it, not just the pane that was passed as
  // parent.
  if (Window* p = Get(parent)) owner = Top(p)->handle;
  HWND prevActive = GetActiveWindow();
  HWND prevFocus = GetFocus();
  // Only a run that disabled the owner enables it again. If a second dialog opens over the same,
  // already disabled owner, closing it leaves the owner disabled until the first one ends.
  bool disabledOwner = owner && IsWindowEnabled(owner);
  if (disabledOwner) EnableWindow(owner, FALSE);
  HWND h = CreateDialogFromTemplate(t, owner, proc, param, object);
  // -1 means the dialog could not be created; a window destroyed during the loop counts as
  // IDCANCEL.
  INT_PTR result = -1;
  if (h) {
    SetActiveWindow(h);
    RunModalLoop(h, false, Get(h) && Get(h)->isMessageBox);
    if (Window* w = Get(h)) result = w->result;
    else result = IDCANCEL;
  }
  // Comes before DestroyWindow, because a disabled owner can't take over the activation and
  // another window could come to the front.
  if (disabledOwner) EnableWindow(owner, TRUE);
  if (h) DestroyWindow(h);
  // Either window may have been destroyed during the run. If the old focus is gone, WM_SETFOCUS
  // lets an owner that is a dialog choose a control through DialogDefaults.
  if (IsWindow(prevActive)) SetActiveWindow(prevActive);
  if (IsWindow(prevFocus)) SetFocus(prevFocus);
  else if (IsWindow(owner)) SendMessage(owner, WM_SETFOCUS, 0, 0);
  return result;
}

INT_PTR DialogBoxParam(HINSTANCE module, const char* templateName, HWND parent, DLGPROC proc, LPARAM param) {
  // Templates are found by number only; a real string name fails.
  if (!IS_INTRESOURCE(templateName)) return -1;
  int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(templateName));
  const DialogTemplate* t = FindDialogTemplate(module, id);
  if (!t) {
    OutputDebugString(("no dialog template " + std::to_string(id) + "\n").c_str());
    return -1;
  }
  return DialogBoxIndirectParam(*t, parent, proc, param);
}

HWND CreateDialogIndirectParam(const DialogTemplate& tmpl, HWND parent, DLGPROC proc, LPARAM param) {
  HWND r = nullptr;
  plat::ui::RunOnUiThread([&] { r = CreateDialogFromTemplate(tmpl, parent, proc, param, nullptr); });
  return r;
}

HWND CreateDialogParam(HINSTANCE module, const char* templateName, HWND parent, DLGPROC proc, LPARAM param) {
  if (!IS_INTRESOURCE(templateName)) return nullptr;
  const DialogTemplate* t =
      FindDialogTemplate(module, static_cast<int>(reinterpret_cast<std::uintptr_t>(templateName)));
  return t ? CreateDialogIndirectParam(*t, parent, proc, param) : nullptr;
}

// Only marks the dialog and stores the result. RunModalDialog reads the result and destroys the
// window after its loop.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  BOOL ok = FALSE;
  plat::ui::RunOnUiThread([&] {
    Window* w = Get(dialog);
    if (!w || !w->isDialog) return;
    w->ended = true;
    w->result = result;
    bool modal = false;
    for (auto& f : ModalStack())
      if (f.dialog == dialog) modal = true;
    // A modeless dialog has no loop to close it, so it is hidden here and its owner must still
    // destroy it.
    if (!modal) ShowWindow(dialog, SW_HIDE);
    ok = TRUE;
  });
  // Wakes a modal loop waiting for input, which would otherwise not notice the ended mark until
  // the next message.
  WakeQueue();
  return ok;
}

LRESULT DefDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  return DialogDefaults(dialog, msg, wParam, lParam);
}

// TRUE means the key has been used up and the caller must not dispatch the message. Only key
// presses for the dialog or its descendants are considered.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message != WM_KEYDOWN) return FALSE;
  UINT vk = static_cast<UINT>(msg->wParam);
  if (vk != VK_RETURN && vk != VK_ESCAPE && vk != VK_TAB && vk != VK_LEFT && vk != VK_RIGHT && vk != VK_UP &&
      vk != VK_DOWN)
    return FALSE;
  // The control that received the key says which keys it wants for itself; wanting all of them
  // comes before even Enter and Escape.
  UINT code = static_cast<UINT>(SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg)));
  if (code & DLGC_WANTALLKEYS) return FALSE;
  switch (vk) {
    case VK_TAB: {
      if (code & DLGC_WANTTAB) return FALSE;
      HWND next = GetNextDlgTabItem(dialog, GetFocus(), FALSE);
      if (next) {
        SetFocus(next);
        SelectAllIfEdit(next);
      }
      return TRUE;
    }
    case VK_RETURN: {
      HWND focus = GetFocus();
      int id;
      HWND button;
      // A focused push button is pressed by Enter in place of the default button.
      if (focus && IsChild(dialog, focus) && IsPushButton(focus)) {
        button = focus;
        id = GetDlgCtrlID(focus);
      } else {
        LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
        id = HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(def)) : IDOK;
        button = GetDlgItem(dialog, id);
      }
      // A disabled or hidden button swallows the key. A missing one doesn't: the command is still
      // sent, with a null handle, so a dialog without an OK button can react to Enter.
      if (button && (!IsWindowEnabled(button) || !IsWindowVisible(button))) return TRUE;
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    case VK_ESCAPE: {
      HWND button = GetDlgItem(dialog, IDCANCEL);
      // Visibility isn't tested here, unlike for Enter, so a hidden Cancel button still answers
      // Escape.
      if (button && !IsWindowEnabled(button)) return TRUE;
      SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    default: {
      if (code & DLGC_WANTARROWS) return FALSE;
      HWND next = GetNextDlgGroupItem(dialog, GetFocus(), vk == VK_LEFT || vk == VK_UP);
      if (next && next != GetFocus()) {
        SetFocus(next);
        // Leaving a radio button with an arrow also clicks the new control, so the choice follows
        // the focus. The code belongs to the control that got the key, not to the new one.
        if (code & DLGC_RADIOBUTTON) SendMessage(next, BM_CLICK, 0, 0);
      }
      return TRUE;
    }
  }
}

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Emptied first, so a missing control leaves an empty string; GetDlgItemInt parses its buffer
  // without checking the return value.
  buffer[0] = 0;
  HWND c = GetDlgItem(dialog, id);
  return c ? static_cast<UINT>(GetWindowText(c, buffer, size)) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND c = GetDlgItem(dialog, id);
  return c ? SetWindowText(c, text) : FALSE;
}

// Failure also returns 0, so only translated tells it from a real zero. Spaces around the number
// are accepted: " 12 " gives 12, while "12a" and an empty field fail. A negative number needs
// isSigned, and the caller casts the result back to int.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  char buf[64];
  if (translated) *translated = FALSE;
  if (!GetDlgItem(dialog, id)) return 0;
  GetDlgItemText(dialog, id, buf, sizeof buf);
  const char* p = buf;
  while (*p == ' ') ++p;
  char* end = nullptr;
  long long v = std::strtoll(p, &end, 10);
  if (end == p) return 0;
  while (*end == ' ') ++end;
  if (*end) return 0;
  if (!isSigned && v < 0) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(v);
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  char buf[32];
  // The same bits print differently: 4294967295 becomes "-1" when signed.
  if (isSigned) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
  else std::snprintf(buf, sizeof buf, "%u", value);
  return SetDlgItemText(dialog, id, buf);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND c = GetDlgItem(dialog, id);
  return c ? SendMessage(c, msg, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND c = GetDlgItem(dialog, id);
  if (!c) return FALSE;
  SendMessage(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  return c ? static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

// Both ends are included and ids without a control are skipped. A checkId outside the range clears
// the whole group.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    if (HWND c = GetDlgItem(dialog, id)) SendMessage(c, BM_SETCHECK, id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  HWND r = nullptr;
  plat::ui::RunOnUiThread([&] {
    Window* d = Get(dialog);
    if (!d) return;
    std::vector<Window*> all = TabCandidates(d);
    std::vector<Window*> stops;
    for (Window* c : all)
      if (c->style & WS_TABSTOP) stops.push_back(c);
    if (stops.empty()) return;
    auto it = std::find_if(stops.begin(), stops.end(), [&](Window* c) { return c->handle == control; });
    // A null or unlisted control starts at the first stop, or at the last when going backwards.
    if (it == stops.end()) {
      r = previous ? stops.back()->handle : stops.front()->handle;
      return;
    }
    std::size_t i = static_cast<std::size_t>(it - stops.begin());
    std::size_t n = stops.size();
    // Adding n before subtracting keeps the unsigned index from wrapping below zero: from 0 of 3
    // stops, backwards gives (0 + 3 - 1) % 3 = 2. A single stop returns itself.
    r = stops[previous ? (i + n - 1) % n : (i + 1) % n]->handle;
  });
  return r;
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  HWND r = nullptr;
  plat::ui::RunOnUiThread([&] {
    Window* d = Get(dialog);
    Window* c = Get(control);
    if (!d || !c || c->parent != d) return;
    auto& ch = d->children;
    std::size_t i = static_cast<std::size_t>(std::find(ch.begin(), ch.end(), c) - ch.begin());
    // A group runs from a WS_GROUP control up to the one before the next WS_GROUP. With the style
    // on children 1 and 4, a control at 2 gives first = 1 and last = 3. Without such a style the
    // group reaches the end of the list.
    std::size_t first = i;
    while (first > 0 && !(ch[first]->style & WS_GROUP)) --first;
    std::size_t last = i;
    while (last + 1 < ch.size() && !(ch[last + 1]->style & WS_GROUP)) ++last;
    std::size_t n = last - first + 1;
    // Positions wrap inside the group: from 1 in the group 1 to 3, backwards gives 1 + (0 + 3 - 1)
    // % 3 = 3. The last step comes back to the control itself, so it can be its own result.
    for (std::size_t step = 1; step <= n; ++step) {
      std::size_t k = previous ? first + (i - first + n - step) % n : first + (i - first + step) % n;
      if (Visible(ch[k]) && Enabled(ch[k])) {
        r = ch[k]->handle;
        return;
      }
    }
  });
  return r;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  if (!rect) return FALSE;
  // 8 points stand in when the dialog doesn't exist or has no font size.
  int size = 8;
  plat::ui::RunOnUiThread([&] {
    if (Window* w = Get(dialog); w && w->fontSize > 0) size = w->fontSize;
  });
  *rect = DialogUnitsToPixels(size, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
  return TRUE;
}

namespace plat::ui {

int DialogTemplateId(HWND dialog) {
  int id = 0;
  RunOnUiThread([&] {
    if (Window* w = Get(dialog)) id = w->templateId;
  });
  return id;
}

HWND ActiveModalDialog() {
  HWND r = nullptr;
  RunOnUiThread([&] {
    auto& st = ModalStack();
    // Searches from the innermost run outwards and skips entries whose window is already gone.
    for (auto it = st.rbegin(); it != st.rend(); ++it)
      if (Get(it->dialog)) {
        r = it->dialog;
        return;
      }
  });
  return r;
}

int ModalDepth() {
  int n = 0;
  // Counts runs whose window is gone as well, so the depth can be above zero while
  // ActiveModalDialog returns null.
  RunOnUiThread([&] { n = static_cast<int>(ModalStack().size()); });
  return n;
}

std::string WindowText(HWND hwnd) {
  int n = GetWindowTextLength(hwnd);
  // One extra character holds the terminating null that GetWindowText writes; the resize then cuts
  // the string to the length really copied.
  std::string s(static_cast<std::size_t>(n) + 1, '\0');
  int got = GetWindowText(hwnd, s.data(), n + 1);
  s.resize(static_cast<std::size_t>(std::max(got, 0)));
  return s;
}

}  // namespace plat::ui
