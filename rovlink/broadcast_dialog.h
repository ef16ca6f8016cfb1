#pragma once
// The base receiver's two correction broadcasts over its GSM modem:
// destination, port, format, and whether each runs.
#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kBroadcastDialog = 148;
INT_PTR broadcastDlg(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
