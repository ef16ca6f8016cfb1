#pragma once
// Adding or editing one caster of the NTRIP server list or one access
// profile (APN) of the operator list: the entry chosen in the settings' edit
// index, -1 for a new one.
#include <string>

#include "platform/ui/types.h"

namespace rovlink {

inline constexpr int kServerEditDialog = 121, kOperatorEditDialog = 129;
INT_PTR CFGServerEdit(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CFGOperatorEdit(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
// An entered value as the settings file can hold it: at most 48
// characters, without the file's tag brackets or line ends.
std::string StorableValue(const char* text);

}  // namespace rovlink
