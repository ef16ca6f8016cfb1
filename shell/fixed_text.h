#pragma once
// Fixed-size single-byte texts, the element type of the program's text lists.
// A copy never overruns: longer input is cut and always terminated.
#include <cstddef>
#include <cstring>

template <std::size_t N>
struct TextoFijo {
  static_assert(N > 1);
  char t[N] = {};

  TextoFijo() = default;
  TextoFijo(const char* s) { Asignar(s); }  // NOLINT: a text converts as in the C code it replaces

  void Asignar(const char* s) {
    if (!s) {
      t[0] = '\0';
      return;
    }
    std::size_t n = strnlen(s, N - 1);
    std::memmove(t, s, n);
    t[n] = '\0';
  }
  TextoFijo& operator=(const char* s) {
    Asignar(s);
    return *this;
  }
  operator char*() { return t; }
  operator const char*() const { return t; }
  static constexpr std::size_t Capacidad() { return N; }
};

using TextoCorto = TextoFijo<33>;    // 32 characters
using TextoNombre = TextoFijo<257>;  // 256 characters
using TextoLargo = TextoFijo<513>;   // 512 characters
