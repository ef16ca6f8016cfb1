#pragma once
// The handheld shell's calls for screens: full-screen dialogs, menu bars,
// the input panel and hardware-key capture. On a desktop window they do what
// they can: full screen sizes the dialog to the screen; the bars do not exist.
#include "platform/ui/types.h"

inline constexpr DWORD SHIDIM_FLAGS = 0x0001;
inline constexpr DWORD SHIDIF_DONEBUTTON = 0x0001;
inline constexpr DWORD SHIDIF_SIZEDLG = 0x0002;
inline constexpr DWORD SHIDIF_SIZEDLGFULLSCREEN = 0x0004;
inline constexpr DWORD SHIDIF_SIPDOWN = 0x0008;
inline constexpr DWORD SHIDIF_FULLSCREENNOMENUBAR = 0x0010;
inline constexpr DWORD SHIDIF_EMPTYMENU = 0x0020;

struct SHINITDLGINFO {
  DWORD dwMask;
  HWND hDlg;
  DWORD dwFlags;
};
BOOL SHInitDialog(SHINITDLGINFO* info);

inline constexpr DWORD SHFS_SHOWTASKBAR = 0x0001;
inline constexpr DWORD SHFS_HIDETASKBAR = 0x0002;
inline constexpr DWORD SHFS_SHOWSIPBUTTON = 0x0004;
inline constexpr DWORD SHFS_HIDESIPBUTTON = 0x0008;
inline constexpr DWORD SHFS_SHOWSTARTICON = 0x0010;
inline constexpr DWORD SHFS_HIDESTARTICON = 0x0020;
BOOL SHFullScreen(HWND hwnd, DWORD state);

struct SHMENUBARINFO {
  DWORD cbSize;
  HWND hwndParent;
  DWORD dwFlags;
  UINT nToolBarId;
  HINSTANCE hInstRes;
  int nBmpId;
  int cBmpImages;
  HWND hwndMB;
  COLORREF clrBk;
};
BOOL SHCreateMenuBar(SHMENUBARINFO* info);
HWND SHFindMenuBar(HWND hwnd);  // null: there are no menu bars here
BOOL SHSipPreference(HWND hwnd, int state);
BOOL SipShowIM(DWORD flags);

// Hardware-key capture. Keys already reach the window with the focus; these
// say which key codes the application buttons send.
struct GXKeyList {
  short vkUp, vkDown, vkLeft, vkRight, vkA, vkB, vkC, vkStart;
};
inline constexpr int GX_NORMALKEYS = 0x02;
int GXOpenInput();
int GXCloseInput();
GXKeyList GXGetDefaultKeys(int options);

namespace plat::ui {
// Flags of the last SHFullScreen / SHInitDialog call on a window (0 if none).
DWORD FullScreenFlags(HWND hwnd);
// True while a wait cursor is shown.
bool WaitCursorShown();
}  // namespace plat::ui
