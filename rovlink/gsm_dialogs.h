#pragma once
// The screens of the receivers' own GSM modem: the base's SIM and server
// state with its connected users, the rover's running NTRIP connection,
// and the access profiles (APN) with the one applied to the modem.
#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kOperatorDialog = 128, kSimStatusDialog = 133, kNtripStatusDialog = 134;

INT_PTR simStatusDlg(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CFGMain10(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR operatorDlg(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
