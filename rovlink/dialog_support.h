#pragma once
// What every configuration dialog of the library shares: its full-screen
// face, colours and texts, the record of open dialogs and of their worker
// and spinner threads (so a new configuration or a lost link can end them),
// the spinner itself, alone or beside a worker, and lists of names.
#include <atomic>
#include <memory>
#include <string>

#include "platform/core/sync.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/types.h"
#include "rovlink/link_state.h"

namespace rovlink {

inline constexpr INT_PTR kClosedByBox = 16;
inline constexpr COLORREF kDialogBackground = RGB(236, 237, 238);

// Full screen, input panel down, empty menu bar; the title-bar OK when asked.
void InitLibraryDialog(HWND d, bool okButton);
// Black static texts on the dialog colour; true when msg was a colour
// request (result then holds the brush).
bool AnswerColours(UINT msg, WPARAM wParam, INT_PTR& result, COLORREF background = kDialogBackground);

void SetText(HWND d, int id, const std::string& text);
void SetUiText(HWND d, int id, int entry);
void ShowItem(HWND d, int id, bool on);
void EnableItem(HWND d, int id, bool on);
int Selection(HWND d, int combo);
// The names of count entries as the only rows of a list box, or of a combo
// box when combo.
template <class Entry>
void ShowNames(HWND d, int id, bool combo, const Entry* entries, int count) {
  SendDlgItemMessage(d, id, combo ? CB_RESETCONTENT : LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < count; ++i)
    SendDlgItemMessage(d, id, combo ? CB_ADDSTRING : LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i].name.c_str()));
}

// The link the dialogs act on, chosen with selectDevice.
Role SelectedRole();
HCURSOR WaitCursorOn();
void CursorBack(HCURSOR old);

// Open dialogs, one per template.
void RecordDialog(int templateId, HWND d);
void ForgetDialog(int templateId, HWND d);

// A dialog's worker or spinner thread, known to the library while it runs.
class DialogThread {
 public:
  DialogThread();
  ~DialogThread();
  DialogThread(const DialogThread&) = delete;
  DialogThread& operator=(const DialogThread&) = delete;
  bool Start(std::function<void(plat::Worker&)> body);
  // Asks for the end and waits for it (handling messages on the UI thread,
  // since the thread may be sending to a window).
  void Stop();
  bool Running() const;

 private:
  std::unique_ptr<plat::Worker> worker_;
};

// Ends every recorded dialog with 0 and asks every dialog thread to stop
// (also from the supervisor's thread).
void EndOpenDialogs();
// Waits for every dialog thread to end.
void StopDialogThreads();
// Installs EndOpenDialogs as the supervisor's way to end the dialogs.
void InstallDialogEnder();

// The eight-frame spinner (pictures 1057 to 1064, one shown at a time,
// 150 ms each) that runs while flag is 1; hides every frame at the end.
void RunSpinner(plat::Worker& self, HWND d, std::atomic<int>& flag, int firstFrame = 1057);

// A screen's worker thread with the spinner turning beside it until the
// worker (or Stop) sets spinner to 0.
struct SpinnerWork {
  std::atomic<int> spinner{0};
  DialogThread worker, animation;
  // startLog and endLog go to the debug output as the spinner starts and ends.
  void Start(HWND d, std::function<void(plat::Worker&)> body, const char* startLog = nullptr,
             const char* endLog = nullptr);
  void Stop();
};

}  // namespace rovlink
