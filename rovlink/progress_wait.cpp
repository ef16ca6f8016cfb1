#include "rovlink/progress_wait.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "rovlink/link_state.h"

namespace rovlink {

void waitWithProgress(HWND dialog, int ms) {
  int seconds = ms <= 0 ? 0 : (ms + 999) / 1000;
  for (int i = 0; i < seconds; ++i) {
    SendDlgItemMessage(dialog, kProgressBar, PBM_STEPIT, 0, 0);
    InvalidateRect(dialog, nullptr, TRUE);
    UpdateWindow(dialog);
    if (!Pause(1000)) return;
  }
}

}  // namespace rovlink
