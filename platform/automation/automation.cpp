#include "platform/automation/automation.h"

#include <algorithm>
#include <deque>
#include <cstring>
#include <mutex>
#include <optional>
#include <sstream>

#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "platform/core/msgbox.h"
#include "platform/core/text.h"
#include "platform/display/display.h"
#include "platform/ui/internal.h"
#include "platform/ui/key_state.h"
#include "platform/ui/menu.h"
#include "platform/ui/tab_ctrl.h"
#include "platform/ui/program_end_internal.h"

using namespace plat::ui::detail;

namespace plat::automation {
namespace {

std::mutex gMutex;
std::function<void(const std::string&)> gFailureHandler;
std::vector<std::string> gFailures;
std::deque<Script::Step> gSteps;
bool gScripted = false;
std::deque<int> gQueuedAnswers;

HWND Resolve(HWND dialog) { return dialog ? dialog : ActiveDialog(); }

HWND Need(int id, HWND dialog) {
  HWND h = Control(id, dialog);
  if (!h) Fail("no control " + std::to_string(id) + " in the dialog \"" + WindowTextOf(Resolve(dialog)) + "\"");
  return h;
}

POINT CentreOf(HWND h) {
  RECT r{};
  GetWindowRect(h, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Tap(POINT p, bool twice) {
  QueueMouse(WM_LBUTTONDOWN, p, Click::Single);
  QueueMouse(WM_LBUTTONUP, p, Click::Single);
  if (twice) {
    QueueMouse(WM_LBUTTONDOWN, p, Click::Double);
    QueueMouse(WM_LBUTTONUP, p, Click::Single);
  }
  Settle();
}

std::string ClassOf(HWND h) {
  char cls[64] = {0};
  GetClassName(h, cls, sizeof cls);
  return cls;
}

bool FindEntry(HMENU menu, const std::string& text, UINT* id) {
  const auto* items = MenuItems(menu);
  if (!items) return false;
  for (const auto& it : *items) {
    if (it.flags & MF_POPUP) {
      if (FindEntry(it.sub, text, id)) return true;
    } else if (!(it.flags & MF_SEPARATOR) && it.text == text) {
      *id = static_cast<UINT>(it.id);
      return true;
    }
  }
  return false;
}

bool HasId(HMENU menu, UINT id) {
  const auto* items = MenuItems(menu);
  if (!items) return false;
  for (const auto& it : *items) {
    if ((it.flags & MF_POPUP) ? HasId(it.sub, id) : (!(it.flags & MF_SEPARATOR) && it.id == id)) return true;
  }
  return false;
}

void ListEntries(HMENU menu, const std::string& prefix, std::vector<std::string>& out) {
  const auto* items = MenuItems(menu);
  if (!items) return;
  for (const auto& it : *items) {
    if (it.flags & MF_SEPARATOR) continue;
    if (it.flags & MF_POPUP) ListEntries(it.sub, prefix + it.text + ">", out);
    else out.push_back(prefix + it.text);
  }
}

int DefaultButton(HWND box) {
  LRESULT def = SendMessage(box, DM_GETDEFID, 0, 0);
  return HIWORD(static_cast<std::uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<std::uintptr_t>(def)) : IDOK;
}

std::string BoxText(HWND box) { return WindowTextOf(GetDlgItem(box, kMessageBoxTextId)); }

void Describe(HWND h, int depth, std::ostringstream& out) {
  std::string cls = ClassOf(h);
  RECT r{};
  GetWindowRect(h, &r);
  DWORD style = static_cast<DWORD>(GetWindowLong(h, GWL_STYLE));
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << GetDlgCtrlID(h) << ' ' << cls << " \""
      << plat::Cp1252ToUtf8(WindowTextOf(h)) << "\" [" << r.left << ',' << r.top << ' ' << (r.right - r.left) << 'x'
      << (r.bottom - r.top) << ']';
  if (!IsWindowVisible(h)) out << " hidden";
  if (!IsWindowEnabled(h)) out << " disabled";
  if (GetFocus() == h) out << " focus";
  if (plat::EqualsNoCase(cls, WC_BUTTON)) {
    LRESULT st = SendMessage(h, BM_GETSTATE, 0, 0);
    if (st & BST_CHECKED) out << " checked";
    if (st & BST_PUSHED) out << " pressed";
  } else if (plat::EqualsNoCase(cls, WC_EDIT)) {
    if (style & ES_READONLY) out << " readonly";
  } else if (plat::EqualsNoCase(cls, WC_COMBOBOX) || plat::EqualsNoCase(cls, WC_LISTBOX)) {
    bool combo = plat::EqualsNoCase(cls, WC_COMBOBOX);
    int n = static_cast<int>(SendMessage(h, combo ? CB_GETCOUNT : LB_GETCOUNT, 0, 0));
    out << " sel=" << SendMessage(h, combo ? CB_GETCURSEL : LB_GETCURSEL, 0, 0) << " items=[";
    for (int i = 0; i < n; ++i) {
      LRESULT len = SendMessage(h, combo ? CB_GETLBTEXTLEN : LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
      std::string t(static_cast<std::size_t>(std::max<LRESULT>(len, 0)) + 1, '\0');
      SendMessage(h, combo ? CB_GETLBTEXT : LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(t.data()));
      t.resize(static_cast<std::size_t>(std::max<LRESULT>(len, 0)));
      out << (i ? "|" : "") << plat::Cp1252ToUtf8(t);
    }
    out << ']';
    if (combo && SendMessage(h, CB_GETDROPPEDSTATE, 0, 0)) out << " dropped";
  } else if (plat::EqualsNoCase(cls, WC_LISTVIEW)) {
    out << " rows=" << SendMessage(h, LVM_GETITEMCOUNT, 0, 0)
        << " sel=" << SendMessage(h, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
  } else if (plat::EqualsNoCase(cls, WC_TREEVIEW)) {
    out << " items=" << SendMessage(h, TVM_GETCOUNT, 0, 0);
  } else if (plat::EqualsNoCase(cls, PROGRESS_CLASS)) {
    out << " pos=" << SendMessage(h, PBM_GETPOS, 0, 0);
  } else if (plat::EqualsNoCase(cls, WC_TABCONTROL)) {
    out << " tabs=" << SendMessage(h, TCM_GETITEMCOUNT, 0, 0) << " sel=" << SendMessage(h, TCM_GETCURSEL, 0, 0);
  }
  out << '\n';
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) Describe(c, depth + 1, out);
}

}  // namespace

Session::Session(int w, int h) {
  plat::ui::SetUiThread();
  plat::EnableVirtualClock(true);
  plat::ui::SetScreenSize(w, h);
  plat::ClearRecordedMessageBoxes();
  plat::ui::detail::ResetProgramEnd();
  plat::ui::ResetKeyState();
  std::lock_guard<std::mutex> lock(gMutex);
  gFailures.clear();
  gSteps.clear();
  gQueuedAnswers.clear();
  gScripted = false;
}

Session::~Session() {
  std::size_t left = StepsLeft();
  if (left) Fail(std::to_string(left) + " script step(s) never ran");
  plat::ui::DestroyAllWindows();
  Settle();
  {
    std::lock_guard<std::mutex> lock(gMutex);
    gSteps.clear();
    gQueuedAnswers.clear();
    gScripted = false;
  }
  plat::ui::detail::ResetProgramEnd();
  plat::ui::ResetKeyState();
  plat::EnableVirtualClock(false);
  plat::ui::SetScreenSize(240, 320);
}

void SetFailureHandler(std::function<void(const std::string&)> handler) {
  std::lock_guard<std::mutex> lock(gMutex);
  gFailureHandler = std::move(handler);
}

void Fail(const std::string& what) {
  std::function<void(const std::string&)> handler;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    gFailures.push_back(what);
    handler = gFailureHandler;
  }
  if (handler) handler(what);
  else OutputDebugString(("automation: " + what + "\n").c_str());
}

std::vector<std::string> Failures() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gFailures;
}

HWND ActiveDialog() {
  HWND r = nullptr;
  plat::ui::RunOnUiThread([&] {
    auto& st = ModalStack();
    for (auto it = st.rbegin(); it != st.rend(); ++it)
      if (!it->isMenu && Get(it->dialog)) {
        r = it->dialog;
        return;
      }
    r = GetActiveWindow();
  });
  return r;
}

namespace {
// The topmost dialog that matches.
template <class F>
HWND TopmostDialog(F matches) {
  HWND r = nullptr;
  plat::ui::RunOnUiThread([&] {
    auto tops = TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
      if (Window* w = Get(*it); w && w->isDialog && matches(*w)) {
        r = *it;
        return;
      }
  });
  return r;
}
}  // namespace

HWND FindDialog(int templateId) {
  return TopmostDialog([&](const Window& w) { return w.templateId == templateId; });
}

HWND FindDialogByCaption(const std::string& caption) {
  return TopmostDialog([&](const Window& w) { return w.text == caption; });
}

HWND Control(int id, HWND dialog) {
  HWND d = Resolve(dialog);
  if (!d) return nullptr;
  if (HWND h = GetDlgItem(d, id)) return h;
  HWND r = nullptr;
  plat::ui::RunOnUiThread([&] {
    std::deque<Window*> todo;
    if (Window* w = Get(d)) todo.assign(w->children.begin(), w->children.end());
    while (!todo.empty()) {
      Window* w = todo.front();
      todo.pop_front();
      if (w->id == id) {
        r = w->handle;
        return;
      }
      todo.insert(todo.end(), w->children.begin(), w->children.end());
    }
  });
  return r;
}

std::string WindowTextOf(HWND hwnd) { return hwnd ? plat::ui::WindowText(hwnd) : std::string(); }
std::string Text(int id, HWND dialog) { return WindowTextOf(Need(id, dialog)); }

bool IsChecked(int id, HWND dialog) {
  HWND h = Need(id, dialog);
  return h && SendMessage(h, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
bool IsVisible(int id, HWND dialog) {
  HWND h = Need(id, dialog);
  return h && IsWindowVisible(h);
}
bool IsEnabled(int id, HWND dialog) {
  HWND h = Need(id, dialog);
  return h && IsWindowEnabled(h);
}

void SetText(int id, const std::string& text, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return;
  SetWindowText(h, text.c_str());
  if (plat::EqualsNoCase(ClassOf(h), WC_COMBOBOX) && (GetWindowLong(h, GWL_STYLE) & 3) != CBS_DROPDOWNLIST) {
    NotifyParent(h, CBN_EDITUPDATE);
    NotifyParent(h, CBN_EDITCHANGE);
  }
  Settle();
}

void Type(const std::string& text) {
  for (char c : text) {
    HWND f = GetFocus();
    if (!f) f = ActiveDialog();
    PostMessage(f, WM_CHAR, static_cast<unsigned char>(c), 1);
    Settle();
  }
}

void PressKey(UINT vk) {
  HWND f = GetFocus();
  if (!f) f = ActiveDialog();
  if (!f) {
    Fail("a key with no window to take it");
    return;
  }
  PostMessage(f, WM_KEYDOWN, vk, 1);
  PostMessage(f, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
  Settle();
}

namespace {
void PostKey(UINT message, UINT vk, LPARAM data) {
  HWND f = GetFocus();
  if (!f) f = ActiveDialog();
  if (!f) {
    Fail("a key with no window to take it");
    return;
  }
  PostMessage(f, message, vk, data);
  Settle();
}
}  // namespace

void HoldKey(UINT vk) { PostKey(WM_KEYDOWN, vk, 1); }
void ReleaseKey(UINT vk) { PostKey(WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u)); }

void Click(int id, HWND dialog) {
  if (HWND h = Need(id, dialog)) {
    if (!IsWindowVisible(h) || !IsWindowEnabled(h))
      Fail("control " + std::to_string(id) + " cannot be tapped (hidden or disabled)");
    Tap(CentreOf(h), false);
  }
}

void DoubleClick(int id, HWND dialog) {
  if (HWND h = Need(id, dialog)) Tap(CentreOf(h), true);
}

void ClickAt(int x, int y) { Tap(POINT{x, y}, false); }
void DoubleClickAt(int x, int y) { Tap(POINT{x, y}, true); }

void Drag(int x0, int y0, int x1, int y1, int steps) {
  QueueMouse(WM_LBUTTONDOWN, POINT{x0, y0}, Click::Single);
  for (int i = 1; i <= std::max(steps, 1); ++i)
    QueueMouse(WM_MOUSEMOVE, POINT{x0 + (x1 - x0) * i / std::max(steps, 1), y0 + (y1 - y0) * i / std::max(steps, 1)},
               Click::Auto);
  QueueMouse(WM_LBUTTONUP, POINT{x1, y1}, Click::Single);
  Settle();
}

bool SelectCombo(int id, int index, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return false;
  int n = static_cast<int>(SendMessage(h, CB_GETCOUNT, 0, 0));
  if (index < 0 || index >= n) {
    Fail("combo box " + std::to_string(id) + " has no entry " + std::to_string(index));
    return false;
  }
  if (GetFocus() != h) SetFocus(h);
  Settle();
  if (!IsWindow(h)) return false;
  SendMessage(h, CB_SHOWDROPDOWN, TRUE, 0);
  Settle();
  if (!IsWindow(h)) return false;
  bool changed = SendMessage(h, CB_GETCURSEL, 0, 0) != index;
  SendMessage(h, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessage(h, CB_SHOWDROPDOWN, FALSE, 0);
  Settle();
  if (changed && IsWindow(h)) NotifyParent(h, CBN_SELCHANGE);
  Settle();
  return true;
}

bool SelectComboText(int id, const std::string& text, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return false;
  int i = static_cast<int>(SendMessage(h, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str())));
  if (i < 0) {
    Fail("combo box " + std::to_string(id) + " has no entry \"" + text + "\"");
    return false;
  }
  return SelectCombo(id, i, dialog);
}

bool SelectList(int id, int index, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return false;
  int n = static_cast<int>(SendMessage(h, LB_GETCOUNT, 0, 0));
  if (index < 0 || index >= n) {
    Fail("list " + std::to_string(id) + " has no row " + std::to_string(index));
    return false;
  }
  SendMessage(h, LB_SETCARETINDEX, static_cast<WPARAM>(index), 0);
  int top = static_cast<int>(SendMessage(h, LB_GETTOPINDEX, 0, 0));
  if (index < top) SendMessage(h, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
  RECT r{};
  if (SendMessage(h, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) == LB_ERR) return false;
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(h, &p);
  Tap(p, false);
  return true;
}

bool SelectTab(int id, int index, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return false;
  RECT r{};
  if (!SendMessage(h, TCM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r))) {
    Fail("tab control " + std::to_string(id) + " has no tab " + std::to_string(index));
    return false;
  }
  POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  ClientToScreen(h, &p);
  Tap(p, false);
  return true;
}

bool ClickListRow(int id, int row, bool twice, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return false;
  if (row < 0 || row >= SendMessage(h, LVM_GETITEMCOUNT, 0, 0)) {
    Fail("list " + std::to_string(id) + " has no row " + std::to_string(row));
    return false;
  }
  SendMessage(h, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
  RECT r{};
  SendMessage(h, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
  POINT p{r.left + 4, (r.top + r.bottom) / 2};
  ClientToScreen(h, &p);
  Tap(p, twice);
  return true;
}

bool ClickTreeItem(int id, const std::string& text, bool twice, HWND dialog) {
  HWND h = Need(id, dialog);
  if (!h) return false;
  // Depth-first search for the first item with the text.
  std::function<HTREEITEM(HTREEITEM)> find = [&](HTREEITEM first) -> HTREEITEM {
    for (HTREEITEM it = first; it;
         it = reinterpret_cast<HTREEITEM>(SendMessage(h, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(it)))) {
      char buf[512] = {0};
      TVITEM item{};
      item.mask = TVIF_TEXT;
      item.hItem = it;
      item.pszText = buf;
      item.cchTextMax = sizeof buf;
      SendMessage(h, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item));
      if (text == buf) return it;
      if (HTREEITEM c = find(reinterpret_cast<HTREEITEM>(
              SendMessage(h, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(it)))))
        return c;
    }
    return nullptr;
  };
  HTREEITEM item = find(reinterpret_cast<HTREEITEM>(SendMessage(h, TVM_GETNEXTITEM, TVGN_ROOT, 0)));
  if (!item) {
    Fail("tree " + std::to_string(id) + " has no item \"" + text + "\"");
    return false;
  }
  SendMessage(h, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
  RECT r{};
  std::memcpy(&r, &item, sizeof item);
  if (!SendMessage(h, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r))) return false;
  POINT p{r.left + 4, (r.top + r.bottom) / 2};
  ClientToScreen(h, &p);
  Tap(p, twice);
  return true;
}

void Close(HWND dialog) {
  HWND d = Resolve(dialog);
  if (!d) {
    Fail("no dialog to close");
    return;
  }
  PostMessage(d, WM_CLOSE, 0, 0);
  Settle();
}

void Settle() { plat::ui::PumpUntilIdle(); }

void Advance(std::uint64_t ms) {
  std::uint64_t target = plat::NowMs() + ms;
  for (;;) {
    Settle();
    std::uint64_t now = plat::NowMs();
    std::uint64_t next = plat::NextClockEventMs();
    if (next > target || now >= target) break;
    plat::AdvanceClock(next > now ? next - now : 0);
  }
  std::uint64_t now = plat::NowMs();
  if (target > now) plat::AdvanceClock(target - now);
  Settle();
}

void QueueMessageBoxAnswer(int answer) {
  std::lock_guard<std::mutex> lock(gMutex);
  gQueuedAnswers.push_back(answer);
}

bool ChoosePopup(const std::string& text) {
  HMENU m = plat::ui::TrackedMenu();
  UINT id = 0;
  if (!m || !FindEntry(m, text, &id)) {
    Fail(m ? "the popup menu has no entry \"" + text + "\"" : "no popup menu is showing");
    if (m) plat::ui::EndMenuTracking(0);
    return false;
  }
  plat::ui::EndMenuTracking(id);
  return true;
}

bool ChoosePopupId(UINT id) {
  HMENU m = plat::ui::TrackedMenu();
  if (!m || !HasId(m, id)) {
    Fail(m ? "the popup menu has no command " + std::to_string(id) : "no popup menu is showing");
    if (m) plat::ui::EndMenuTracking(0);
    return false;
  }
  plat::ui::EndMenuTracking(id);
  return true;
}

void DismissPopup() {
  if (!plat::ui::TrackedMenu()) {
    Fail("no popup menu is showing");
    return;
  }
  plat::ui::EndMenuTracking(0);
}

bool CapturePng(const std::string& path, HWND top) {
  Settle();
  return top ? plat::display::WriteWindowPng(top, path) : plat::display::WriteScreenPng(path);
}

std::vector<std::string> PopupEntries() {
  std::vector<std::string> out;
  if (HMENU m = plat::ui::TrackedMenu()) ListEntries(m, "", out);
  return out;
}

std::string Describe(HWND window) {
  HWND h = window ? window : ActiveDialog();
  if (!h) return "";
  std::ostringstream out;
  if (plat::ui::DialogTemplateId(h)) out << "template " << plat::ui::DialogTemplateId(h) << '\n';
  Describe(h, 0, out);
  return out.str();
}

Script& Script::Do(std::function<void()> step) {
  steps.push_back({Kind::Dialog, std::move(step)});
  return *this;
}
Script& Script::Do(std::function<void()> step, Kind where) {
  steps.push_back({where, std::move(step)});
  return *this;
}
Script& Script::SetText(int id, std::string text) {
  return Do([id, text] { automation::SetText(id, text); });
}
Script& Script::Type(std::string text) {
  return Do([text] { automation::Type(text); });
}
Script& Script::Click(int id) {
  return Do([id] { automation::Click(id); });
}
Script& Script::DoubleClick(int id) {
  return Do([id] { automation::DoubleClick(id); });
}
Script& Script::ClickAt(int x, int y) {
  steps.push_back({Kind::Any, [x, y] { automation::ClickAt(x, y); }});
  return *this;
}
Script& Script::PressKey(UINT vk) {
  steps.push_back({Kind::Any, [vk] { automation::PressKey(vk); }});
  return *this;
}
Script& Script::SelectCombo(int id, int index) {
  return Do([id, index] { automation::SelectCombo(id, index); });
}
Script& Script::SelectComboText(int id, std::string text) {
  return Do([id, text] { automation::SelectComboText(id, text); });
}
Script& Script::SelectList(int id, int index) {
  return Do([id, index] { automation::SelectList(id, index); });
}
Script& Script::SelectTab(int id, int index) {
  return Do([id, index] { automation::SelectTab(id, index); });
}
Script& Script::Advance(std::uint64_t ms) {
  return Do([ms] { automation::Advance(ms); });
}
Script& Script::Close() {
  return Do([] { automation::Close(); });
}
Script& Script::Capture(std::string path) {
  steps.push_back({Kind::Any, [path] {
                     if (!CapturePng(path)) Fail("could not write " + path);
                   }});
  return *this;
}
Script& Script::AnswerBox(int answer, std::string expectText) {
  steps.push_back({Kind::Box, [answer, expectText] {
                     HWND box = ActiveDialog();
                     std::string text = BoxText(box);
                     if (!expectText.empty() && text.find(expectText) == std::string::npos)
                       Fail("message box \"" + text + "\" does not say \"" + expectText + "\"");
                     HWND button = GetDlgItem(box, answer);
                     if (!button) {
                       Fail("message box \"" + text + "\" has no answer " + std::to_string(answer));
                       EndDialog(box, DefaultButton(box));
                       return;
                     }
                     SendMessage(button, BM_CLICK, 0, 0);
                   }});
  return *this;
}
Script& Script::ChoosePopup(std::string text) {
  steps.push_back({Kind::Popup, [text] { automation::ChoosePopup(text); }});
  return *this;
}
Script& Script::ChoosePopupId(UINT id) {
  steps.push_back({Kind::Popup, [id] { automation::ChoosePopupId(id); }});
  return *this;
}
Script& Script::DismissPopup() {
  steps.push_back({Kind::Popup, [] { automation::DismissPopup(); }});
  return *this;
}

void Run(Script script) {
  std::lock_guard<std::mutex> lock(gMutex);
  gScripted = true;
  for (auto& s : script.steps) gSteps.push_back(std::move(s));
}

std::size_t StepsLeft() {
  std::lock_guard<std::mutex> lock(gMutex);
  return gSteps.size();
}

}  // namespace plat::automation

namespace plat::ui::detail {

bool TakeQueuedBoxAnswer(int& answer) {
  using namespace plat::automation;
  std::lock_guard<std::mutex> lock(gMutex);
  if (gQueuedAnswers.empty()) return false;
  answer = gQueuedAnswers.front();
  gQueuedAnswers.pop_front();
  return true;
}

bool AutomationScripted() {
  std::lock_guard<std::mutex> lock(plat::automation::gMutex);
  return plat::automation::gScripted;
}

bool AutomationIdle(HWND frame, bool isMenu, bool isBox) {
  using namespace plat::automation;
  bool scripted;
  std::optional<Script::Step> step;
  {
    std::lock_guard<std::mutex> lock(gMutex);
    scripted = gScripted;
    if (!gSteps.empty()) {
      Script::Kind want = isBox ? Script::Kind::Box : isMenu ? Script::Kind::Popup : Script::Kind::Dialog;
      if (gSteps.front().kind == want || gSteps.front().kind == Script::Kind::Any || !frame) {
        step = std::move(gSteps.front());
        gSteps.pop_front();
      }
    }
  }
  if (step) {
    step->run();
    return true;
  }
  if (!frame) return false;  // the program's own loop: nothing scripted to do
  bool virtualTime = plat::VirtualClockEnabled();
  if (!scripted && !virtualTime) return false;  // a person answers
  if (isBox) {
    // Without a script a box takes its default answer, as it always has in
    // tests; with one, an unexpected box is a failure.
    if (scripted) Fail("unexpected message box: \"" + BoxText(frame) + "\"");
    EndDialog(frame, DefaultButton(frame));
    return true;
  }
  if (isMenu) {
    Fail("unexpected popup menu");
    plat::ui::EndMenuTracking(0);
    return true;
  }
  bool steps = StepsLeft() > 0;
  Fail(std::string(steps ? "the next step is for a box or menu, but " : "no script step left, but ") + "dialog \"" +
       WindowTextOf(frame) + "\" (template " + std::to_string(plat::ui::DialogTemplateId(frame)) + ") is waiting");
  if (steps) {
    std::lock_guard<std::mutex> lock(gMutex);
    gSteps.pop_front();
  }
  EndDialog(frame, IDCANCEL);
  return true;
}

}  // namespace plat::ui::detail
