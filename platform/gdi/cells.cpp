#include "platform/gdi/cells.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/gdi/gdi.h"

namespace plat::gdi {

namespace {

// The cell index under the centre of each pixel from first to last - 1,
// for n cells on [a, b) in pixels; cell 0 at b when reversed.
void CellIndices(std::vector<int>& out, int first, int last, double a, double b, int n, bool reversed) {
  out.resize(static_cast<std::size_t>(last - first));
  const double scale = n / (b - a);
  for (int p = first; p < last; ++p) {
    int i = static_cast<int>(std::floor((p + 0.5 - a) * scale));
    i = std::clamp(i, 0, n - 1);
    out[static_cast<std::size_t>(p - first)] = reversed ? n - 1 - i : i;
  }
}

}  // namespace

long DrawCellsInBox(HDC dc, const RECT& clip, const Cells& r, double x0, double y0, double x1, double y1) {
  if (!dc || !r.bits || r.width <= 0 || r.height <= 0) return 0;
  if (x1 < x0) std::swap(x0, x1);
  if (y1 < y0) std::swap(y0, y1);
  if (!(x1 - x0 > 0.0) || !(y1 - y0 > 0.0) || !std::isfinite(x0 + x1 + y0 + y1)) return 0;
  // Pixels whose centre lies inside the box, within the clip.
  const double limit = 1.0e9;
  const int left = std::max<int>(clip.left, static_cast<int>(std::ceil(std::max(x0, -limit) - 0.5)));
  const int right = std::min<int>(clip.right, static_cast<int>(std::ceil(std::min(x1, limit) - 0.5)));
  const int top = std::max<int>(clip.top, static_cast<int>(std::ceil(std::max(y0, -limit) - 0.5)));
  const int bottom = std::min<int>(clip.bottom, static_cast<int>(std::ceil(std::min(y1, limit) - 0.5)));
  if (left >= right || top >= bottom) return 0;
  std::vector<int> columns, rows;
  CellIndices(columns, left, right, x0, x1, r.width, false);
  CellIndices(rows, top, bottom, y0, y1, r.height, r.rowZeroAtBottom);
  const int w = right - left, h = bottom - top;
  const std::size_t rowBytes = (static_cast<std::size_t>(w) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(h));
  for (int j = 0; j < h; ++j) {
    const std::uint8_t* src = r.bits + r.stride * static_cast<std::size_t>(rows[static_cast<std::size_t>(j)]);
    std::uint8_t* dst = pixels.data() + rowBytes * static_cast<std::size_t>(j);
    for (int i = 0; i < w; ++i) std::memcpy(dst + 3 * i, src + 3 * columns[static_cast<std::size_t>(i)], 3);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = w;
  info.bmiHeader.biHeight = -h;  // rows top to bottom
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, left, top, static_cast<DWORD>(w), static_cast<DWORD>(h), 0, 0, 0, static_cast<UINT>(h),
                    pixels.data(), &info, DIB_RGB_COLORS);
  return static_cast<long>(w) * h;
}

}  // namespace plat::gdi
