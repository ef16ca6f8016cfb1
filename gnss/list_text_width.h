#pragma once
// How wide a line of text is in a list box's own font, for its horizontal
// extent.
#include <string>

#include "platform/ui/wnd.h"

int AnchoTextoLista(CListBox& lista, const std::string& texto);
