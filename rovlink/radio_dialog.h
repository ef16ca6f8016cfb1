#pragma once
// The radio screen: protocol, channel, sensitivity, transmit power and (for
// a base) the output format of the corrections of the selected receiver's
// UHF radio; for a rover on NTRIP, applying it also switches back to radio.
#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kRadioDialog = 110;
INT_PTR NMAIN6(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
