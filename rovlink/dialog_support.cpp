#include "rovlink/dialog_support.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/fit_height.h"
#include "platform/ui/shell.h"
#include "platform/ui/window.h"
#include "rovlink/debug_text.h"
#include "rovlink/dialog_module.h"
#include "rovlink/supervisor.h"

namespace rovlink {

namespace {

std::mutex gLock;
std::map<int, HWND> gDialogs;
std::vector<plat::Worker*> gThreads;

}  // namespace

void InitLibraryDialog(HWND d, bool okButton) {
  DWORD flags = SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_EMPTYMENU;
  if (okButton) flags |= SHIDIF_DONEBUTTON;
  SHINITDLGINFO info{SHIDIM_FLAGS, d, flags};
  SHInitDialog(&info);
  // The templates are drawn for a portrait screen; a landscape one folds them
  // to its height so the commands at the foot stay on screen.
  RECT client{};
  GetClientRect(d, &client);
  plat::ui::FitChildrenToHeight(d, client.bottom - client.top);
}

namespace {

// One brush a colour for the library's whole life (dialogs run on the UI
// thread alone).
HBRUSH BrushOf(COLORREF colour) {
  struct Made {
    COLORREF colour;
    HBRUSH brush;
  };
  static Made made[4];
  static int count = 0;
  for (int i = 0; i < count; ++i)
    if (made[i].colour == colour) return made[i].brush;
  HBRUSH brush = CreateSolidBrush(colour);
  if (count < 4) made[count++] = {colour, brush};
  return brush;
}

}  // namespace

bool AnswerColours(UINT msg, WPARAM wParam, INT_PTR& result, COLORREF background) {
  if (msg == WM_CTLCOLORDLG) {
    result = reinterpret_cast<INT_PTR>(BrushOf(background));
    return true;
  }
  if (msg == WM_CTLCOLORSTATIC) {
    SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
    SetBkColor(reinterpret_cast<HDC>(wParam), background);
    result = reinterpret_cast<INT_PTR>(BrushOf(background));
    return true;
  }
  return false;
}

void SetText(HWND d, int id, const std::string& text) { SetDlgItemText(d, id, text.c_str()); }
void SetUiText(HWND d, int id, int entry) { SetText(d, id, UiText8(entry)); }
void ShowItem(HWND d, int id, bool on) { ShowWindow(GetDlgItem(d, id), on ? SW_SHOW : SW_HIDE); }
void EnableItem(HWND d, int id, bool on) { EnableWindow(GetDlgItem(d, id), on ? TRUE : FALSE); }
int Selection(HWND d, int combo) { return static_cast<int>(SendDlgItemMessage(d, combo, CB_GETCURSEL, 0, 0)); }

Role SelectedRole() { return Lib().selectedRole.load() == kBase ? kBase : kRover; }

HCURSOR WaitCursorOn() { return SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
void CursorBack(HCURSOR old) { SetCursor(old ? old : LoadCursor(nullptr, IDC_ARROW)); }

void RecordDialog(int templateId, HWND d) {
  std::lock_guard<std::mutex> g(gLock);
  gDialogs[templateId] = d;
}

void ForgetDialog(int templateId, HWND d) {
  std::lock_guard<std::mutex> g(gLock);
  auto it = gDialogs.find(templateId);
  if (it != gDialogs.end() && it->second == d) gDialogs.erase(it);
}

// The worker lives as long as the library: a thread that is still ending
// may use it, and the dialogs that own one are file statics.
DialogThread::DialogThread() : worker_(std::make_unique<plat::Worker>()) {}

// Goes when the library unloads, after its threads were stopped; the
// worker's own end waits for a thread that is somehow still running.
DialogThread::~DialogThread() {
  std::lock_guard<std::mutex> g(gLock);
  gThreads.erase(std::remove(gThreads.begin(), gThreads.end(), worker_.get()), gThreads.end());
}

bool DialogThread::Start(std::function<void(plat::Worker&)> body) {
  if (worker_->Running()) return false;
  {
    std::lock_guard<std::mutex> g(gLock);
    if (std::find(gThreads.begin(), gThreads.end(), worker_.get()) == gThreads.end()) gThreads.push_back(worker_.get());
  }
  return worker_->Start([body = std::move(body)](plat::Worker& self) {
    SetThreadWorker(&self);
    body(self);
    SetThreadWorker(nullptr);
  });
}

namespace {

void WaitEnd(plat::Worker& w) {
  w.RequestStop();
  if (!w.handle()) return;
  if (plat::ui::IsUiThread()) plat::ui::WaitPumping(w.handle(), INFINITE);
  else w.Join();
}

}  // namespace

void DialogThread::Stop() {
  WaitEnd(*worker_);
  std::lock_guard<std::mutex> g(gLock);
  gThreads.erase(std::remove(gThreads.begin(), gThreads.end(), worker_.get()), gThreads.end());
}

bool DialogThread::Running() const { return worker_->Running(); }

void EndOpenDialogs() {
  std::vector<HWND> dialogs;
  {
    std::lock_guard<std::mutex> g(gLock);
    for (auto& [id, d] : gDialogs) dialogs.push_back(d);
    for (plat::Worker* w : gThreads) w->RequestStop();
  }
  for (HWND d : dialogs)
    if (IsWindow(d)) EndDialog(d, 0);
}

void StopDialogThreads() {
  std::vector<plat::Worker*> threads;
  {
    std::lock_guard<std::mutex> g(gLock);
    threads.swap(gThreads);
  }
  for (plat::Worker* w : threads) WaitEnd(*w);
}

void InstallDialogEnder() { SetDialogEnder(EndOpenDialogs); }

void RunSpinner(plat::Worker& self, HWND d, std::atomic<int>& flag, int firstFrame) {
  for (int i = 0; i < 8; ++i) ShowItem(d, firstFrame + i, false);
  int shown = -1;
  while (flag.load() == 1 && !self.StopRequested()) {
    if (shown >= 0) ShowItem(d, firstFrame + shown, false);
    shown = (shown + 1) % 8;
    ShowItem(d, firstFrame + shown, true);
    InvalidateRect(d, nullptr, FALSE);
    if (!self.SleepFor(150)) break;
  }
  for (int i = 0; i < 8; ++i) ShowItem(d, firstFrame + i, false);
}

void SpinnerWork::Start(HWND d, std::function<void(plat::Worker&)> body, const char* startLog, const char* endLog) {
  spinner = 1;
  animation.Start([this, d, startLog, endLog](plat::Worker& self) {
    if (startLog) Debug(startLog);
    RunSpinner(self, d, spinner);
    if (endLog) Debug(endLog);
  });
  worker.Start(std::move(body));
}

void SpinnerWork::Stop() {
  spinner = 0;
  worker.Stop();
  animation.Stop();
}

}  // namespace rovlink
