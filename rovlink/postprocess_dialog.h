#pragma once
// The raw-data logging screen: starts and stops the receiver's own
// recording of raw observations for post-processing.
#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kPostprocessDialog = 156;
INT_PTR postprocessDlg(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
