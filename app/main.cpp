// Fieldora: the field program. Options: --root DIR sets the program folder.
#include <clocale>
#include <cstring>
#include <string>

#include "platform/core/paths.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--root") == 0 && i + 1 < argc) plat::SetRootFolder(argv[++i]);
  }
  plat::RootFolder();
  return 0;
}
