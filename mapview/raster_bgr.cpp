#include "mapview/raster_bgr.h"

#include <limits>
#include <new>

bool RasterBgr::Reservar(int nuevoAncho, int nuevoAlto) {
  Liberar();
  if (nuevoAncho <= 0 || nuevoAlto <= 0) return false;
  const std::size_t w = static_cast<std::size_t>(nuevoAncho), h = static_cast<std::size_t>(nuevoAlto);
  constexpr std::size_t kMax = std::numeric_limits<std::size_t>::max();
  if (w > (kMax - 3) / 3) return false;
  const std::size_t fila = (w * 3 + 3) & ~std::size_t{3};
  if (h > kMax / fila) return false;
  bits.reset(new (std::nothrow) std::uint8_t[fila * h]);
  if (!bits) return false;
  ancho = nuevoAncho;
  alto = nuevoAlto;
  paso = fila;
  return true;
}
