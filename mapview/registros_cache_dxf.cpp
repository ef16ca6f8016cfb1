#include <bit>
#include <cstring>

#include "mapview/cache_dxf.h"

void PonerEntero(std::string& s, std::int32_t v) {
  unsigned char b[4];
  const std::uint32_t u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
  s.append(reinterpret_cast<const char*>(b), 4);
}

void PonerDoble(std::string& s, double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, sizeof u);
  unsigned char b[8];
  for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(u >> (8 * i));
  s.append(reinterpret_cast<const char*>(b), 8);
}

void PonerNombre(std::string& s, std::string_view texto, std::size_t tamano) {
  std::size_t n = texto.size() < kDxfMaximoCaracteres ? texto.size() : kDxfMaximoCaracteres;
  const std::size_t nul = std::string_view(texto.data(), n).find('\0');
  if (nul != std::string_view::npos) n = nul;
  s.append(texto.data(), n);
  s.append(tamano - n, '\0');
}

void PonerPolilinea(std::string& s, const char* capa, int color, const VerticeDxf* v, int n) {
  PonerNombre(s, capa, kDxfLongitudNombre);
  PonerEntero(s, color);
  PonerEntero(s, 0);
  PonerEntero(s, n);
  if constexpr (std::endian::native == std::endian::little && sizeof(VerticeDxf) == kTamanoVertice) {
    // The vertex array is the records' own layout.
    if (n > 0) s.append(reinterpret_cast<const char*>(v), static_cast<std::size_t>(n) * kTamanoVertice);
    return;
  }
  for (int i = 0; i < n; ++i) {
    PonerDoble(s, v[i].x);
    PonerDoble(s, v[i].y);
    PonerDoble(s, v[i].z);
    PonerDoble(s, v[i].abultamiento);
  }
}
