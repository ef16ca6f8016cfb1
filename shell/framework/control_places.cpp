#include "shell/framework/control_places.h"

#include "platform/ui/dialog.h"
#include "platform/ui/window.h"

void ColocarControles(HWND dialogo, std::span<const LugarControl> lugares) {
  for (const LugarControl& l : lugares) {
    // The templates are laid out in the 9-point dialog font.
    RECT r = DialogUnitsToPixels(9, l.x, l.y, l.cx, l.cy);
    if (HWND h = ::GetDlgItem(dialogo, l.id)) ::MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
  }
}
