#include "shell/line_fields.h"

#include <cstring>

char* SiguienteCampoLinea(char*& resto, const char* separadores) {
  if (!resto) return nullptr;
  char* p = resto + std::strspn(resto, separadores);
  if (!*p) {
    resto = nullptr;
    return nullptr;
  }
  char* fin = p + std::strcspn(p, separadores);
  if (*fin) {
    *fin = '\0';
    resto = fin + 1;
  } else {
    resto = nullptr;
  }
  return p;
}
