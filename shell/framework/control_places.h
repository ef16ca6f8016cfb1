#pragma once
// Second arrangements of a screen's controls (a landscape screen), given in
// dialog units like the templates.
#include <span>

#include "platform/ui/types.h"

struct LugarControl {
  int id, x, y, cx, cy;
};

// Moves each listed control of the dialog to its place; ids it does not
// hold are passed over.
void ColocarControles(HWND dialogo, std::span<const LugarControl> lugares);
