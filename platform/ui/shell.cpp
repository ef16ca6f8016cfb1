// The handheld shell's calls and the cursors, as a desktop window has them.
#include "platform/ui/shell.h"

#include "platform/ui/internal.h"

using namespace plat::ui::detail;

namespace {
// The whole cursor state is this one flag: SetCursor and SetWaitCursor both write it, so the last
// of them to run decides what WaitCursorShown reports.
bool gWaitCursor = false;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  if (!info || !IsWindow(info->hDlg)) return FALSE;
  if (info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_FULLSCREENNOMENUBAR))
    SetWindowPos(info->hDlg, nullptr, 0, 0, plat::ui::ScreenWidth(), plat::ui::ScreenHeight(), SWP_NOZORDER);
  plat::ui::RunOnUiThread([&] {
    // Dialog flags go one byte up, clear of the low byte that SHFullScreen rewrites:
    // SHIDIF_SIZEDLG, 0x0002, is kept as 0x0200. They are OR-ed in, so the flags of repeated calls
    // add up.
    if (Window* w = Get(info->hDlg)) w->fullScreenFlags |= info->dwFlags << 8;
  });
  return TRUE;
}

BOOL SHFullScreen(HWND hwnd, DWORD state) {
  BOOL ok = FALSE;
  plat::ui::RunOnUiThread([&] {
    if (Window* w = Get(hwnd)) {
      // Replaces just the low byte, so the flags SHInitDialog stored survive: 0x0201 with state
      // 0x0002 becomes 0x0202.
      w->fullScreenFlags = (w->fullScreenFlags & ~0xFFu) | (state & 0xFFu);
      ok = TRUE;
    }
  });
  return ok;
}

BOOL SHCreateMenuBar(SHMENUBARINFO* info) {
  if (!info) return FALSE;
  info->hwndMB = nullptr;
  return TRUE;
}

HWND SHFindMenuBar(HWND) { return nullptr; }
BOOL SHSipPreference(HWND, int) { return TRUE; }
BOOL SipShowIM(DWORD) { return TRUE; }

int GXOpenInput() { return 1; }
int GXCloseInput() { return 1; }

GXKeyList GXGetDefaultKeys(int) {
  return GXKeyList{static_cast<short>(VK_UP),   static_cast<short>(VK_DOWN), static_cast<short>(VK_LEFT),
                   static_cast<short>(VK_RIGHT), static_cast<short>(VK_APP1), static_cast<short>(VK_APP2),
                   static_cast<short>(VK_APP3), static_cast<short>(VK_APP4)};
}

HCURSOR LoadCursor(HINSTANCE, const char* name) { return const_cast<char*>(name); }

HCURSOR SetCursor(HCURSOR cursor) {
  // The old cursor is rebuilt from the flag, so any cursor but IDC_WAIT comes back as IDC_ARROW.
  // The next line compares pointers, not text; LoadCursor returns the name pointer itself, which
  // makes that work.
  HCURSOR old = const_cast<char*>(gWaitCursor ? IDC_WAIT : IDC_ARROW);
  gWaitCursor = cursor == IDC_WAIT;
  return old;
}

HICON LoadIcon(HINSTANCE, const char* name) { return const_cast<char*>(name ? name : IDC_ARROW); }

namespace plat::ui {
DWORD FullScreenFlags(HWND hwnd) {
  DWORD f = 0;
  RunOnUiThread([&] {
    if (Window* w = Get(hwnd)) f = w->fullScreenFlags;
  });
  return f;
}
bool WaitCursorShown() { return gWaitCursor; }
}  // namespace plat::ui

namespace plat::ui::detail {
void SetWaitCursor(bool on) { gWaitCursor = on; }
}  // namespace plat::ui::detail
