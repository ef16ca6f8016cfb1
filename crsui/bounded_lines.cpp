#include "crsui/bounded_lines.h"

bool LeerLineaAcotada(std::FILE* f, char* buf, std::size_t tamano, std::size_t* bytes, bool* larga) {
  *bytes = 0;
  *larga = false;
  std::size_t n = 0;
  int c;
  bool algo = false;
  while ((c = std::fgetc(f)) != EOF) {
    algo = true;
    ++*bytes;
    if (c == '\n') break;
    if (n + 1 < tamano) {
      buf[n++] = static_cast<char>(c);
    } else {
      *larga = true;
    }
  }
  if (tamano) buf[n] = '\0';
  return algo;
}
