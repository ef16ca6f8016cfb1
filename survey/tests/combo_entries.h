#pragma once
// The texts of a drop-down list of the active screen, in order.
#include <string>
#include <vector>

#include "platform/automation/automation.h"

inline std::vector<std::string> EntradasCombo(int id) {
  std::vector<std::string> t;
  HWND c = plat::automation::Control(id);
  const int n = static_cast<int>(SendMessage(c, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char b[256] = "";
    SendMessage(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(b));
    t.push_back(b);
  }
  return t;
}
