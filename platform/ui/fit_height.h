#pragma once
// Fits the controls of a dialog laid out for a taller screen into a shorter
// one (a portrait layout on a landscape screen): the empty bands between
// rows of controls shrink first, the rows themselves only when the bands
// alone are not enough. Every edge moves by one rising map, so controls that
// did not overlap still do not, and stacked controls (pictures of one place,
// hidden alternatives) stay stacked. A group box counts as its caption row
// and its foot; what it frames moves inside it.
#include "platform/ui/types.h"

namespace plat::ui {

// Nothing moves when the children already end within height (client pixels);
// otherwise they end a few pixels above it.
void FitChildrenToHeight(HWND parent, int height);

}  // namespace plat::ui
