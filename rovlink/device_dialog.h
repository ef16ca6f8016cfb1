#pragma once
// The device screen: internal receiver or external base and rover, each by
// Bluetooth or cable. Changes take effect only on OK.
#include "platform/ui/types.h"

namespace rovlink {

// Switches the screen between its internal-receiver and external faces.
void showInternalGpsControls(HWND dialog, int useInternal);
INT_PTR CFGDevices(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

}  // namespace rovlink
