#pragma once
// Decoded image cells as a device-independent bitmap holds them: three
// bytes a cell (blue, green, red), rows padded to four bytes.
#include <cstddef>
#include <cstdint>
#include <memory>

struct RasterBgr {
  std::unique_ptr<std::uint8_t[]> bits;
  int ancho = 0;
  int alto = 0;
  std::size_t paso = 0;   // bytes from one row to the next
  int filaCeroAbajo = 0;  // 1: row 0 is the southern edge of the image

  bool Vacio() const { return !bits || ancho <= 0 || alto <= 0; }
  // Room for ancho x alto cells; false (and empty) when the size overflows or memory runs out.
  bool Reservar(int nuevoAncho, int nuevoAlto);
  std::uint8_t* Fila(int y) { return bits.get() + paso * static_cast<std::size_t>(y); }
  const std::uint8_t* Fila(int y) const { return bits.get() + paso * static_cast<std::size_t>(y); }
  void Liberar() { *this = RasterBgr(); }
};
