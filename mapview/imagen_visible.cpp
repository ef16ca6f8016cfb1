#include "mapview/imagen_visible.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "mapview/vista_mapa.h"
#include "platform/gdi/gdi.h"

namespace {

// The cell index under the centre of each pixel from primero to ultimo - 1,
// for an image of n cells on [a, b) in pixels; row 0 at b when invertido.
void Indices(std::vector<int>& indices, int primero, int ultimo, double a, double b, int n, bool invertido) {
  indices.resize(static_cast<std::size_t>(ultimo - primero));
  const double escala = n / (b - a);
  for (int p = primero; p < ultimo; ++p) {
    int i = static_cast<int>(std::floor((p + 0.5 - a) * escala));
    i = std::clamp(i, 0, n - 1);
    indices[static_cast<std::size_t>(p - primero)] = invertido ? n - 1 - i : i;
  }
}

}  // namespace

long DibujarParteVisibleImagen(HDC dc, const RECT& recorte, const RasterBgr& r, double x0, double y0, double x1,
                               double y1) {
  if (!dc || r.Vacio()) return 0;
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  if (!(x1 - x0 > 0.0) || !(y1 - y0 > 0.0) || !std::isfinite(x0 + x1 + y0 + y1)) return 0;
  // Pixels whose centre lies inside the image's box, within the clip.
  const double limite = 1.0e9;
  const int izq = std::max<int>(recorte.left, static_cast<int>(std::ceil(std::max(x0, -limite) - 0.5)));
  const int der = std::min<int>(recorte.right, static_cast<int>(std::ceil(std::min(x1, limite) - 0.5)));
  const int arr = std::max<int>(recorte.top, static_cast<int>(std::ceil(std::max(y0, -limite) - 0.5)));
  const int aba = std::min<int>(recorte.bottom, static_cast<int>(std::ceil(std::min(y1, limite) - 0.5)));
  if (izq >= der || arr >= aba) return 0;
  std::vector<int> columnas, filas;
  Indices(columnas, izq, der, x0, x1, r.ancho, false);
  Indices(filas, arr, aba, y0, y1, r.alto, r.filaCeroAbajo != 0);
  const int w = der - izq, h = aba - arr;
  const std::size_t paso = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> salida(paso * static_cast<std::size_t>(h));
  for (int j = 0; j < h; ++j) {
    const std::uint8_t* origen = r.Fila(filas[static_cast<std::size_t>(j)]);
    std::uint8_t* destino = salida.data() + paso * static_cast<std::size_t>(j);
    for (int i = 0; i < w; ++i) std::memcpy(destino + 3 * i, origen + 3 * columnas[static_cast<std::size_t>(i)], 3);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // rows top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, izq, arr, static_cast<DWORD>(w), static_cast<DWORD>(h), 0, 0, 0, static_cast<UINT>(h),
                    salida.data(), &info, DIB_RGB_COLORS);
  return static_cast<long>(w) * h;
}

long DibujarImagenEnVista(CVistaMapa& vista, const RasterBgr& r, const CPunto3D& arribaIzquierda,
                          const CPunto3D& abajoDerecha) {
  CPunto3D p0, p1;
  vista.TerrenoAPantalla(p0, arribaIzquierda);
  vista.TerrenoAPantalla(p1, abajoDerecha);
  const RECT recorte{0, 0, vista.AnchoDibujo(), vista.AltoDibujo()};
  return DibujarParteVisibleImagen(vista.SuperficieCapas(), recorte, r, p0.x, p0.y, p1.x, p1.y);
}
