#pragma once
// Small readers of split sentence fields; a field past the count reads empty.
#include <cstdlib>
#include <cstring>

namespace sentencias {

inline const char* Campo(int n, char** c, int i) { return (i >= 0 && i < n) ? c[i] : ""; }
inline double Real(int n, char** c, int i) { return std::strtod(Campo(n, c, i), nullptr); }
inline int Entero(int n, char** c, int i) { return static_cast<int>(std::strtol(Campo(n, c, i), nullptr, 10)); }
inline bool Vacio(int n, char** c, int i) { return Campo(n, c, i)[0] == '\0'; }
inline char Letra(int n, char** c, int i) {
  const char* t = Campo(n, c, i);
  return t[0] ? t[0] : ' ';
}

// Latitude or longitude as received, negative in the south or west.
inline double Coordenada(int n, char** c, int i, char negativo) {
  double v = Real(n, c, i);
  return Letra(n, c, i + 1) == negativo ? -v : v;
}

}  // namespace sentencias
