// The UI thread's queues: calls carried from other threads, posted
// messages, pen input, paints and timers, and the loops that handle them.
#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/clock.h"
#include "platform/core/contract.h"
#include "platform/core/debug.h"
#include "platform/core/sync.h"
#include "platform/core/text.h"
#include "platform/ui/internal.h"
#include "platform/ui/key_state.h"
#include "platform/ui/program_end_internal.h"

using namespace plat::ui::detail;

namespace {

struct Sent {
  const std::function<void()>* fn;
  HANDLE done;
};

struct Input {
  UINT msg;
  POINT pt;
  Click kind;
};

struct TimerRec {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  TIMERPROC proc;
  std::uint64_t due;
  std::uint64_t clockId;
  std::uint64_t serial;
  bool pending;
};

std::mutex gQueueMutex;
std::deque<MSG> gPosted;
std::deque<Input> gInput;
std::deque<Sent*> gSent;
bool gQuit = false;
std::function<void()> gDisplayPoll;

std::mutex gTimerMutex;
std::map<std::pair<HWND, UINT_PTR>, TimerRec> gTimers;
std::uint64_t gTimerSerial = 1;
UINT_PTR gNextThreadTimer = 1;

std::mutex gRegMutex;
std::map<std::string, UINT> gRegistered;
UINT gNextRegistered = 0xC000;

// Pen state for double-click detection.
HWND gLastDownWnd = nullptr;
std::uint64_t gLastDownTime = 0;
POINT gLastDownPt{-1000, -1000};
POINT gCursor{0, 0};

HANDLE QueueEvent() {
  static HANDLE ev = CreateEvent(nullptr, TRUE, FALSE, nullptr);
  return ev;
}

void OnTimerDue(std::pair<HWND, UINT_PTR> key, std::uint64_t serial);

void Arm(TimerRec& t) {
  auto key = std::make_pair(t.hwnd, t.id);
  std::uint64_t serial = t.serial;
  t.clockId = plat::AddClockTimer(t.due, [key, serial] { OnTimerDue(key, serial); });
}

void OnTimerDue(std::pair<HWND, UINT_PTR> key, std::uint64_t serial) {
  {
    std::lock_guard<std::mutex> lock(gTimerMutex);
    auto it = gTimers.find(key);
    if (it == gTimers.end() || it->second.serial != serial) return;
    TimerRec& t = it->second;
    t.pending = true;
    std::uint64_t now = plat::NowMs();
    t.due += t.interval;
    if (t.due <= now) t.due = now + t.interval;
    Arm(t);
  }
  WakeQueue();
}

bool TakeTimer(HWND filter, MSG* out) {
  std::lock_guard<std::mutex> lock(gTimerMutex);
  for (auto& [key, t] : gTimers) {
    if (!t.pending) continue;
    if (filter && t.hwnd != filter) continue;
    t.pending = false;
    *out = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), GetTickCount(), gCursor};
    return true;
  }
  return false;
}

bool AnyTimerPending() {
  std::lock_guard<std::mutex> lock(gTimerMutex);
  for (auto& [key, t] : gTimers)
    if (t.pending) return true;
  return false;
}

bool ProcessSent() {
  bool any = false;
  for (;;) {
    Sent* s;
    {
      std::lock_guard<std::mutex> lock(gQueueMutex);
      if (gSent.empty()) return any;
      s = gSent.front();
      gSent.pop_front();
    }
    (*s->fn)();
    SetEvent(s->done);
    any = true;
  }
}

bool Matches(HWND filter, UINT first, UINT last, const MSG& m) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

// The first invalid visible window, parents before their children.
HWND FindInvalid() {
  std::function<HWND(Window*)> walk = [&](Window* w) -> HWND {
    if (!(w->style & WS_VISIBLE)) return nullptr;
    if (w->invalid) return w->handle;
    for (Window* c : w->children)
      if (HWND h = walk(c)) return h;
    return nullptr;
  };
  for (HWND t : TopLevelWindows())
    if (Window* w = Get(t))
      if (HWND h = walk(w)) return h;
  return nullptr;
}

bool TakeInput(MSG* out) {
  for (;;) {
    Input in;
    {
      std::lock_guard<std::mutex> lock(gQueueMutex);
      if (gInput.empty()) return false;
      in = gInput.front();
      gInput.pop_front();
    }
    gCursor = in.pt;
    // A box may have no owner to disable: the pen anywhere but on it is
    // dropped, never kept to act after the box has closed, and a capture
    // held outside it (a menu's) does not take the pen from it.
    const HWND box = !ModalStack().empty() && ModalStack().back().isMessageBox ? ModalStack().back().dialog : nullptr;
    auto onBox = [box](HWND h) {
      Window* t = Get(h);
      return t && Top(t)->handle == box;
    };
    HWND target = GetCapture();
    if (box && target && !onBox(target)) target = nullptr;
    if (!target) target = WindowFromPoint(in.pt);
    if (!target) continue;  // outside every window, or on a disabled one
    if (box && !onBox(target)) continue;
    UINT msg = in.msg;
    if (msg == WM_LBUTTONDOWN) {
      std::uint64_t now = plat::NowMs();
      Window* w = Get(target);
      bool dbl = in.kind == Click::Double;
      if (in.kind == Click::Auto && w && (w->cls->style & CS_DBLCLKS) && target == gLastDownWnd &&
          now - gLastDownTime <= 500 && std::abs(in.pt.x - gLastDownPt.x) <= 4 && std::abs(in.pt.y - gLastDownPt.y) <= 4)
        dbl = true;
      if (dbl) {
        msg = WM_LBUTTONDBLCLK;
        gLastDownWnd = nullptr;
      } else {
        gLastDownWnd = target;
        gLastDownTime = now;
        gLastDownPt = in.pt;
      }
    }
    POINT c = in.pt;
    ScreenToClient(target, &c);
    WPARAM keys = (msg == WM_LBUTTONUP) ? 0 : MK_LBUTTON;
    if (msg == WM_MOUSEMOVE && in.kind == Click::Single) keys = 0;  // a hover, not a drag
    *out = MSG{target, msg, keys, MAKELPARAM(static_cast<WORD>(c.x), static_cast<WORD>(c.y)), GetTickCount(), in.pt};
    return true;
  }
}

bool Peek(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  ProcessSent();
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    for (auto it = gPosted.begin(); it != gPosted.end(); ++it) {
      if (!Matches(filter, first, last, *it)) continue;
      *msg = *it;
      if (remove) {
        gPosted.erase(it);
        NoteKeyMessage(msg->message, msg->wParam, msg->lParam, true);
      }
      return true;
    }
  }
  if (!filter && first == 0 && last == 0) {
    if (remove) {
      if (TakeInput(msg)) return true;
    } else {
      std::lock_guard<std::mutex> lock(gQueueMutex);
      if (!gInput.empty()) {
        *msg = MSG{nullptr, gInput.front().msg, 0, 0, GetTickCount(), gInput.front().pt};
        return true;
      }
    }
  }
  if (first == 0 || (first <= WM_PAINT && last >= WM_PAINT)) {
    if (HWND h = FindInvalid(); h && (!filter || h == filter || IsChild(filter, h))) {
      // Validated before the paint runs, so a handler that never begins a
      // paint cannot make the loop spin.
      if (remove) {
        Window* pw = Get(h);
        pw->invalid = false;
        InvalidateOverdrawn(pw);
      }
      *msg = MSG{h, WM_PAINT, 0, 0, GetTickCount(), gCursor};
      return true;
    }
  }
  if (first == 0 || (first <= WM_TIMER && last >= WM_TIMER)) {
    if (remove) return TakeTimer(filter, msg);
    std::lock_guard<std::mutex> lock(gTimerMutex);
    for (auto& [key, t] : gTimers)
      if (t.pending && (!filter || t.hwnd == filter)) {
        *msg = MSG{t.hwnd, WM_TIMER, t.id, reinterpret_cast<LPARAM>(t.proc), GetTickCount(), gCursor};
        return true;
      }
  }
  return false;
}

bool QueueEmpty() {
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    if (!gPosted.empty() || !gInput.empty() || !gSent.empty()) return false;
  }
  return !AnyTimerPending() && !FindInvalid();
}

// Clock time at which the next window timer falls due; UINT64_MAX without one.
std::uint64_t NextTimerDue() {
  std::lock_guard<std::mutex> lock(gTimerMutex);
  std::uint64_t due = UINT64_MAX;
  for (auto& [key, t] : gTimers) due = std::min(due, t.pending ? 0 : t.due);
  return due;
}

// The desktop window's events are read this often while nothing else
// happens; reading them costs little, drawing happens only on change.
constexpr std::uint64_t kDisplayPollMs = 20;
// Without a display the longest sleep, so an end asked for by a signal is
// seen soon.
constexpr std::uint64_t kLongestWaitMs = 200;

// Waits (real time, on the platform clock) until something arrives or the
// next timer falls due; the display back end is polled meanwhile so the
// desktop window stays alive.
void WaitForQueue() {
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    if (gPosted.empty() && gInput.empty() && gSent.empty()) ResetEvent(QueueEvent());
  }
  const std::uint64_t now = plat::NowMs(), due = NextTimerDue();
  // A timer taken as due by the clock but not yet marked is a moment away.
  std::uint64_t wait = due == 0 ? 0 : due > now ? due - now : 1;
  wait = std::min(wait, gDisplayPoll ? kDisplayPollMs : kLongestWaitMs);
  if (wait) plat::WaitWithoutPump(QueueEvent(), static_cast<DWORD>(wait));
  if (gDisplayPoll) gDisplayPoll();
}

const bool gPumpInstalled = [] {
  plat::SetIdlePump([] { return plat::ui::IsUiThread() && ProcessSent(); });
  return true;
}();

}  // namespace

namespace plat::ui::detail {

void InvalidateOverdrawn(Window* pw) {
  std::function<void(Window*)> mark = [&](Window* c) {
    for (Window* k : c->children)
      if (k->style & WS_VISIBLE) {
        k->invalid = true;
        mark(k);
      }
  };
  mark(pw);
  std::function<void(Window*)> lists = [&](Window* c) {
    for (Window* k : c->children) {
      if (k != pw && plat::EqualsNoCase(k->cls->name, WC_COMBOBOX) && plat::ui::ComboDropped(k->handle, nullptr, nullptr, nullptr))
        k->invalid = true;
      lists(k);
    }
  };
  if (Window* top = Top(pw); top != pw || !pw->children.empty()) lists(top);
}

void WakeQueue() { SetEvent(QueueEvent()); }

void SetDisplayPoll(std::function<void()> poll) { gDisplayPoll = std::move(poll); }

void QueueMouse(UINT msg, POINT screen, Click kind) {
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gInput.push_back(Input{msg, screen, kind});
  }
  WakeQueue();
}

void KillTimersOf(HWND hwnd) {
  std::lock_guard<std::mutex> lock(gTimerMutex);
  for (auto it = gTimers.begin(); it != gTimers.end();) {
    if (it->first.first == hwnd) {
      plat::CancelClockTimer(it->second.clockId);
      it = gTimers.erase(it);
    } else {
      ++it;
    }
  }
}

bool PumpOne() {
  if (ProcessSent()) return true;
  MSG m;
  if (!Peek(&m, nullptr, 0, 0, true)) return false;
  ProcessMessage(m);
  return true;
}

void ProcessMessage(MSG& m) {
  if (m.hwnd) {
    Window* w = Get(m.hwnd);
    if (!w) return;
    std::vector<HWND> chain;
    for (Window* c = w; c; c = c->parent) chain.push_back(c->handle);
    for (HWND h : chain) {
      Window* c = Get(h);
      if (!c) return;
      if (c->object && ObjectPreTranslate(c->object, &m)) return;
    }
    Window* top = Get(chain.back());
    if (!top) return;
    if (top->isDialog && !top->object && IsDialogMessage(top->handle, &m)) return;
  }
  TranslateMessage(&m);
  DispatchMessage(&m);
}

void RunModalLoop(HWND frame, bool isMenu, bool isMessageBox) {
  // The pen-up of a gesture a box interrupted never reaches the window
  // under it (input there is dropped): that window gives the capture up now,
  // or it would keep taking the pen after the box has closed.
  if (isMessageBox)
    if (HWND held = GetCapture(); held && held != frame && !IsChild(frame, held)) {
      ReleaseCapture();
      SendMessage(held, WM_CANCELMODE, 0, 0);
    }
  ModalStack().push_back(ModalFrame{frame, isMenu, isMessageBox});
  for (;;) {
    Window* w = Get(frame);
    if (!w || w->ended) break;
    if (HandleEndRequests()) {
      // The program ends: this run ends, and each run around it after it.
      w = Get(frame);
      if (!w || w->ended) break;
      if (w->isDialog) EndDialog(frame, isMessageBox ? EndingBoxAnswer(frame) : IDCANCEL);
      else w->ended = true;
      continue;
    }
    if (PumpOne()) continue;
    if (plat::VirtualClockEnabled()) {
      plat::WaitUntilQuiet();
      if (PumpOne()) continue;
      w = Get(frame);
      if (!w || w->ended) break;
    }
    if (AutomationIdle(frame, isMenu, isMessageBox)) continue;
    if (plat::VirtualClockEnabled()) {
      // Nothing can happen without the test: do not hang.
      OutputDebugString("modal run idle in virtual time; ending it\n");
      if (w->isDialog) EndDialog(frame, IDCANCEL);
      else w->ended = true;
      continue;
    }
    WaitForQueue();
  }
  auto& st = ModalStack();
  for (auto it = st.rbegin(); it != st.rend(); ++it)
    if (it->dialog == frame) {
      st.erase(std::next(it).base());
      break;
    }
}

std::vector<ModalFrame>& ModalStack() {
  static auto* s = new std::vector<ModalFrame>;
  return *s;
}

}  // namespace plat::ui::detail

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!plat::ui::IsUiThread()) {
    LRESULT r = 0;
    plat::ui::RunOnUiThread([&] { r = SendMessage(hwnd, msg, wParam, lParam); });
    return r;
  }
  if (hwnd == HWND_BROADCAST) {
    for (HWND t : TopLevelWindows())
      if (Window* w = Get(t)) Dispatch(w, msg, wParam, lParam);
    return 0;
  }
  Window* w = Get(hwnd);
  if (!w) return 0;
  return Dispatch(w, msg, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (hwnd == HWND_BROADCAST) {
    std::vector<HWND> tops;
    plat::ui::RunOnUiThread([&] { tops = TopLevelWindows(); });
    for (HWND t : tops) PostMessage(t, msg, wParam, lParam);
    return TRUE;
  }
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gPosted.push_back(MSG{hwnd, msg, wParam, lParam, GetTickCount(), gCursor});
  }
  NoteKeyMessage(msg, wParam, lParam, false);
  WakeQueue();
  return TRUE;
}

void PostQuitMessage(int) {
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gQuit = true;
  }
  WakeQueue();
}

UINT RegisterWindowMessage(const char* name) {
  if (!name || !*name) return 0;
  std::string key;
  for (const char* p = name; *p; ++p) key.push_back(static_cast<char>(plat::ToUpper1252(static_cast<unsigned char>(*p))));
  std::lock_guard<std::mutex> lock(gRegMutex);
  auto it = gRegistered.find(key);
  if (it != gRegistered.end()) return it->second;
  UINT id = gNextRegistered++;
  gRegistered.emplace(key, id);
  return id;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT remove) {
  if (!msg) return FALSE;
  return Peek(msg, hwnd, first, last, (remove & PM_REMOVE) != 0) ? TRUE : FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  if (!msg) return FALSE;
  for (;;) {
    if (Peek(msg, hwnd, first, last, true)) return TRUE;
    HandleEndRequests();
    {
      std::lock_guard<std::mutex> lock(gQueueMutex);
      if (gQuit || EndingNow()) {
        gQuit = false;
        *msg = MSG{nullptr, WM_QUIT, 0, 0, GetTickCount(), gCursor};
        return FALSE;
      }
    }
    if (plat::VirtualClockEnabled()) {
      plat::WaitUntilQuiet();
      if (Peek(msg, hwnd, first, last, true)) return TRUE;
      if (AutomationIdle(nullptr, false, false)) continue;
      *msg = MSG{nullptr, WM_QUIT, 0, 0, GetTickCount(), gCursor};
      return FALSE;  // nothing will ever arrive
    }
    WaitForQueue();
  }
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  UINT vk = static_cast<UINT>(msg->wParam);
  char c = 0;
  if (vk == VK_RETURN) c = '\r';
  else if (vk == VK_ESCAPE) c = 0x1B;
  else if (vk == VK_BACK) c = '\b';
  else if (vk == VK_TAB) c = '\t';
  else if (vk == VK_SPACE) c = ' ';
  else if (vk >= '0' && vk <= '9') c = static_cast<char>(vk);
  else if (vk >= 'A' && vk <= 'Z') c = static_cast<char>(vk - 'A' + 'a');
  if (!c) return FALSE;
  std::lock_guard<std::mutex> lock(gQueueMutex);
  gPosted.push_front(MSG{msg->hwnd, WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(c)), msg->lParam, msg->time, msg->pt});
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
    return 0;
  }
  Window* w = Get(msg->hwnd);
  if (!w) return 0;
  return Dispatch(w, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
  if (hwnd && !IsWindow(hwnd)) return 0;
  UINT interval = std::max<UINT>(elapseMs, 10);
  std::lock_guard<std::mutex> lock(gTimerMutex);
  if (!hwnd) id = gNextThreadTimer++;
  auto key = std::make_pair(hwnd, id);
  auto it = gTimers.find(key);
  if (it != gTimers.end()) {
    plat::CancelClockTimer(it->second.clockId);
    gTimers.erase(it);
  }
  TimerRec t{hwnd, id, interval, proc, plat::NowMs() + interval, 0, gTimerSerial++, false};
  Arm(t);
  gTimers.emplace(key, t);
  return id ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
  std::lock_guard<std::mutex> lock(gTimerMutex);
  auto it = gTimers.find(std::make_pair(hwnd, id));
  if (it == gTimers.end()) return FALSE;
  plat::CancelClockTimer(it->second.clockId);
  gTimers.erase(it);
  return TRUE;
}

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  *pt = gCursor;
  return TRUE;
}

namespace plat::ui {

void RunOnUiThread(const std::function<void()>& fn) {
  if (IsUiThread()) {
    fn();
    return;
  }
  Sent s{&fn, CreateEvent(nullptr, TRUE, FALSE, nullptr)};
  {
    std::lock_guard<std::mutex> lock(gQueueMutex);
    gSent.push_back(&s);
  }
  WakeQueue();
  if (WaitForSingleObject(s.done, INFINITE) != WAIT_OBJECT_0) {
    // Only a thread the platform does not run gets here (in virtual time
    // its wait ends at once): the call must not outlive this frame.
    bool queued = false;
    {
      std::lock_guard<std::mutex> lock(gQueueMutex);
      auto it = std::find(gSent.begin(), gSent.end(), &s);
      if (it != gSent.end()) {
        gSent.erase(it);
        queued = true;
      }
    }
    FIELDORA_CONTRACT(!queued, "a thread sending to the UI thread in virtual time is a plat::Worker");
    // Taken already: the UI thread is running it now.
    if (!queued)
      while (WaitForSingleObject(s.done, 0) != WAIT_OBJECT_0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  CloseHandle(s.done);
}

void PumpUntilIdle() {
  for (;;) {
    if (plat::VirtualClockEnabled()) plat::WaitUntilQuiet();
    if (PumpOne()) continue;
    if (!plat::VirtualClockEnabled()) return;
    plat::WaitUntilQuiet();
    if (!PumpOne()) return;
  }
}

DWORD WaitPumping(HANDLE handle, DWORD timeoutMs) {
  std::uint64_t deadline = timeoutMs == INFINITE ? UINT64_MAX : plat::NowMs() + timeoutMs;
  for (;;) {
    DWORD r = WaitForSingleObject(handle, 0);
    if (r != WAIT_TIMEOUT) return r;
    if (PumpOne()) continue;
    std::uint64_t now = plat::NowMs();
    if (now >= deadline) return WAIT_TIMEOUT;
    if (plat::VirtualClockEnabled()) {
      plat::WaitUntilQuiet();
      if (WaitForSingleObject(handle, 0) == WAIT_OBJECT_0) return WAIT_OBJECT_0;
      if (PumpOne()) continue;
      std::uint64_t next = std::min(plat::NextClockEventMs(), deadline);
      if (next == UINT64_MAX) {
        OutputDebugString("pumping wait: nothing can end it\n");
        return WAIT_FAILED;
      }
      plat::AdvanceClock(next > now ? next - now : 0);
      continue;
    }
    std::uint64_t slice = std::min<std::uint64_t>(10, deadline - now);
    if (!QueueEmpty()) continue;
    if (WaitForSingleObject(handle, static_cast<DWORD>(slice)) == WAIT_OBJECT_0) return WAIT_OBJECT_0;
    if (gDisplayPoll) gDisplayPoll();
  }
}

}  // namespace plat::ui
