#pragma once
// The receiver configuration screen: what the receiver's GSM modem and
// radio report, the rover's correction source (NTRIP or radio) and the way
// into the radio settings.
#include <atomic>

#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kConfigDialog = 117;
INT_PTR CFGMain1(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
