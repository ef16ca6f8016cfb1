#include "road/lineas_registro.h"

#include <cstdio>
#include <cstring>

#include "platform/core/files.h"

namespace {
constexpr int kLongitudMaxima = 255;
}

int RecorrerLineasRegistro(std::string_view ruta, const std::function<bool(char*, int)>& visitor) {
  FILE* f = plat::FOpen(ruta, "rb");
  if (f == nullptr) return -1;
  char linea[kLongitudMaxima + 2];
  int indice = 0;
  for (;;) {
    int n = 0;
    int c;
    bool fin = false;
    bool conSalto = false;
    while ((c = std::fgetc(f)) != EOF) {
      if (c == '\n') {
        conSalto = true;
        break;
      }
      // Beyond the line length the rest of the line is dropped, never read
      // as a line of its own.
      if (n < kLongitudMaxima - 1) linea[n++] = static_cast<char>(c);
    }
    if (c == EOF) fin = true;
    if (!conSalto && n == 0) break;
    if (n > 0 && linea[n - 1] == '\r') --n;
    linea[n++] = '\n';
    linea[n] = '\0';
    if (n >= 6 && linea[0] != '*') {
      if (!visitor(linea, indice)) {
        ++indice;
        break;
      }
      ++indice;
    }
    if (fin) break;
  }
  std::fclose(f);
  return indice;
}

int ContarLineasRegistro(std::string_view ruta) {
  return RecorrerLineasRegistro(ruta, [](char*, int) { return true; });
}
