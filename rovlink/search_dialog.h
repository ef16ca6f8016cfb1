#pragma once
// The Bluetooth device search: finds devices in range and assigns one to
// the base or the rover link (stored when the device screen is accepted).
#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kSearchDialog = 102;
inline constexpr int kMaxFoundDevices = 10;
INT_PTR searchDialogProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
