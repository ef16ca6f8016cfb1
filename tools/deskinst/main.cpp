// Deskinst: starts the desktop application manager with a setup file.
#include <clocale>
#include <cstdio>

#include "platform/core/msgbox.h"
#include "platform/core/text.h"
#include "tools/deskinst/launcher.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  // No window of its own: the one box this program shows goes to the terminal.
  plat::SetMessageBoxHandler([](HWND, const std::string& text, const std::string& caption, UINT) {
    std::fprintf(stderr, "%s: %s\n", plat::Cp1252ToUtf8(caption).c_str(), plat::Cp1252ToUtf8(text).c_str());
    return IDOK;
  });
  std::vector<std::string> args(argv + 1, argv + argc);
  return deskinst::Run(args);
}
