#pragma once
// A timed wait that shows its progress on the dialog's progress bar.
#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kProgressBar = 1122;

// Steps the bar once for each started second of ms, repainting the dialog
// and pausing a second each time; ends early when the library unloads.
void waitWithProgress(HWND dialog, int ms);

}  // namespace rovlink
