#pragma once
// The library's own screen resources: its dialog templates and pictures,
// registered once under the library's module value so that its template
// numbers never meet the program's.
#include <string>

#include "platform/ui/types.h"

namespace rovlink {

HINSTANCE ModuleInstance();
// Registers the templates and pictures on first use; false when a template
// text is broken (reported on the debug output).
bool EnsureDialogResources();
// An entry of the text table in the program's 8-bit text.
std::string UiText8(int entry);

}  // namespace rovlink
