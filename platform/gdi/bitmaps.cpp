// Bitmaps: creation, DIB sections, .bmp files, PNG output, and the
// program's bitmap resources drawn from their descriptions.
#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/core/paths.h"
#include "platform/gdi/internal.h"
#include "platform/gdi/lock.h"
#include "platform/gdi/resources.h"

using namespace plat::gdi::detail;
using plat::gdi::BitmapDescription;

namespace plat::gdi::detail {

void BitmapObj::SyncFromDib() {
  if (dib.empty()) return;
  int bpp = dibBits / 8;
  std::size_t stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp) + 3) & ~std::size_t{3};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = dib.data() + stride * static_cast<std::size_t>(dibBottomUp ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp);
      px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] =
          (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
    }
  }
}

void BitmapObj::SyncToDib() {
  if (dib.empty()) return;
  int bpp = dibBits / 8;
  std::size_t stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bpp) + 3) & ~std::size_t{3};
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = dib.data() + stride * static_cast<std::size_t>(dibBottomUp ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      std::uint32_t v = px[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
      std::uint8_t* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp);
      p[0] = static_cast<std::uint8_t>(v & 0xFF);
      p[1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
      p[2] = static_cast<std::uint8_t>((v >> 16) & 0xFF);
      if (bpp == 4) p[3] = 0;
    }
  }
}

}  // namespace plat::gdi::detail

namespace {

HBITMAP NewBitmap(int w, int h, bool mono, std::uint32_t fill) {
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > 64LL * 1024 * 1024) return nullptr;
  auto b = std::make_unique<BitmapObj>();
  b->width = w;
  b->height = h;
  b->mono = mono;
  b->px.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill);
  return Register(std::move(b));
}

// Rows of a DIB (1, 4, 8, 24 or 32 bits) as 0x00RRGGBB pixels.
bool DecodeDib(const BITMAPINFO* info, const void* bits, int& w, int& h, std::vector<std::uint32_t>& out) {
  if (!info || !bits) return false;
  const BITMAPINFOHEADER& hd = info->bmiHeader;
  w = hd.biWidth;
  h = hd.biHeight < 0 ? -hd.biHeight : hd.biHeight;
  int bpp = hd.biBitCount;
  if (w <= 0 || h <= 0 || hd.biCompression != BI_RGB || (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32))
    return false;
  std::size_t stride = ((static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp) + 31) / 32) * 4;
  const auto* data = static_cast<const std::uint8_t*>(bits);
  out.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = data + stride * static_cast<std::size_t>(hd.biHeight > 0 ? h - 1 - y : y);
    for (int x = 0; x < w; ++x) {
      std::uint32_t v;
      if (bpp >= 24) {
        const std::uint8_t* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp / 8);
        v = (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[0];
      } else {
        int per = 8 / bpp;
        int byte = row[x / per];
        int idx = (byte >> ((per - 1 - x % per) * bpp)) & ((1 << bpp) - 1);
        const RGBQUAD& q = info->bmiColors[idx];
        v = (static_cast<std::uint32_t>(q.rgbRed) << 16) | (static_cast<std::uint32_t>(q.rgbGreen) << 8) | q.rgbBlue;
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = v;
    }
  }
  return true;
}

int DrawDib(HDC dc, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy, const void* bits,
            const BITMAPINFO* info, DWORD rop) {
  int w, h;
  std::vector<std::uint32_t> pixels;
  if (!DecodeDib(info, bits, w, h, pixels)) return 0;
  HBITMAP tmp = NewBitmap(w, h, false, 0);
  if (!tmp) return 0;
  As<BitmapObj>(tmp, Object::Bitmap)->px = std::move(pixels);
  HDC mem = CreateCompatibleDC(dc);
  SelectObject(mem, tmp);
  StretchBlt(dc, x, y, cx, cy, mem, sx, sy, scx, scy, rop);
  DeleteDC(mem);
  DeleteObject(tmp);
  return scy;
}

std::mutex gResMutex;
std::map<int, BitmapDescription>& Descriptions() {
  static auto* m = new std::map<int, BitmapDescription>;
  return *m;
}
bool gDefaultLoaded = false;

void LoadDefaultDescriptions() {
  if (gDefaultLoaded) return;
  gDefaultLoaded = true;
  // Installed beside the libraries; in the build tree the same file is copied there.
  std::ifstream in(plat::LibraryFolder() + "/resources/bitmaps/bitmaps.txt");
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  std::string err;
  std::vector<BitmapDescription> list;
  if (!plat::gdi::ParseBitmapDescriptions(ss.str(), list, &err)) return;
  for (auto& d : list) Descriptions()[d.id] = d;
}

}  // namespace

HBITMAP CreateBitmap(int w, int h, UINT, UINT bpp, const void* bits) {
  GdiLock lock;
  HBITMAP b = NewBitmap(w, h, bpp == 1, bpp == 1 ? 0 : 0);
  if (!b || !bits) return b;
  auto* bm = As<BitmapObj>(b, Object::Bitmap);
  const auto* data = static_cast<const std::uint8_t*>(bits);
  if (bpp == 1) {
    std::size_t stride = ((static_cast<std::size_t>(w) + 15) / 16) * 2;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        bm->px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] =
            ((data[stride * static_cast<std::size_t>(y) + static_cast<std::size_t>(x / 8)] >> (7 - x % 8)) & 1) ? 0xFFFFFF : 0;
  } else if (bpp == 32) {
    for (std::size_t i = 0; i < bm->px.size(); ++i)
      bm->px[i] = (static_cast<std::uint32_t>(data[i * 4 + 2]) << 16) | (static_cast<std::uint32_t>(data[i * 4 + 1]) << 8) |
                  data[i * 4];
  }
  return b;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int w, int h) {
  GdiLock lock;
  // A memory DC holding its initial one-pixel bitmap is monochrome, as on the handheld.
  Dc* d = FindDc(dc);
  bool mono = false;
  if (d && !d->window && d->selected) {
    auto* b = As<BitmapObj>(d->selected, Object::Bitmap);
    mono = b && b->mono;
  }
  return NewBitmap(w, h, mono, 0);
}

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT, void** bits, HANDLE, DWORD) {
  GdiLock lock;
  if (!info) return nullptr;
  const BITMAPINFOHEADER& hd = info->bmiHeader;
  int w = hd.biWidth, h = hd.biHeight < 0 ? -hd.biHeight : hd.biHeight;
  if ((hd.biBitCount != 24 && hd.biBitCount != 32) || hd.biCompression != BI_RGB) return nullptr;
  HBITMAP b = NewBitmap(w, h, false, 0);
  if (!b) return nullptr;
  auto* bm = As<BitmapObj>(b, Object::Bitmap);
  bm->dibBits = hd.biBitCount;
  bm->dibBottomUp = hd.biHeight > 0;
  std::size_t stride = (static_cast<std::size_t>(w) * static_cast<std::size_t>(hd.biBitCount / 8) + 3) & ~std::size_t{3};
  bm->dib.assign(stride * static_cast<std::size_t>(h), 0);
  if (bits) *bits = bm->dib.data();
  return b;
}

int SetDIBitsToDevice(HDC dc, int x, int y, DWORD cx, DWORD cy, int sx, int sy, UINT, UINT, const void* bits,
                      const BITMAPINFO* info, UINT) {
  return DrawDib(dc, x, y, static_cast<int>(cx), static_cast<int>(cy), sx, sy, static_cast<int>(cx),
                 static_cast<int>(cy), bits, info, SRCCOPY);
}

int StretchDIBits(HDC dc, int x, int y, int cx, int cy, int sx, int sy, int scx, int scy, const void* bits,
                  const BITMAPINFO* info, UINT, DWORD rop) {
  return DrawDib(dc, x, y, cx, cy, sx, sy, scx, scy, bits, info, rop);
}

HBITMAP SHLoadDIBitmap(const char* path) {
  std::string file;
  if (!path || !plat::ResolvePath(path, file)) return nullptr;
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return nullptr;
  std::uint32_t offset;
  std::memcpy(&offset, &data[10], 4);
  BITMAPINFO info{};
  std::uint32_t hsize;
  std::memcpy(&hsize, &data[14], 4);
  if (hsize < 40 || 14 + hsize > data.size()) return nullptr;
  std::memcpy(&info.bmiHeader, &data[14], sizeof(BITMAPINFOHEADER));
  int bpp = info.bmiHeader.biBitCount;
  if (bpp <= 8) {
    std::size_t colours = info.bmiHeader.biClrUsed ? info.bmiHeader.biClrUsed : (1u << bpp);
    colours = std::min<std::size_t>(colours, 256);
    if (14 + hsize + colours * 4 > data.size()) return nullptr;
    std::memcpy(info.bmiColors, &data[14 + hsize], colours * 4);
  }
  int w = info.bmiHeader.biWidth, h = std::abs(info.bmiHeader.biHeight);
  if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return nullptr;
  std::size_t stride = ((static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp) + 31) / 32) * 4;
  if (offset > data.size() || data.size() - offset < stride * static_cast<std::size_t>(h)) return nullptr;
  int dw, dh;
  std::vector<std::uint32_t> px;
  if (!DecodeDib(&info, &data[offset], dw, dh, px)) return nullptr;
  GdiLock lock;
  HBITMAP b = NewBitmap(dw, dh, false, 0);
  if (b) As<BitmapObj>(b, Object::Bitmap)->px = std::move(px);
  return b;
}

HBITMAP LoadBitmap(HINSTANCE, const char* name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  int id = static_cast<int>(reinterpret_cast<std::uintptr_t>(name));
  BitmapDescription d;
  {
    std::lock_guard<std::mutex> lock(gResMutex);
    LoadDefaultDescriptions();
    auto it = Descriptions().find(id);
    if (it == Descriptions().end()) return nullptr;
    d = it->second;
  }
  return plat::gdi::DrawBitmapResource(d);
}

namespace plat::gdi {

HBITMAP LoadBitmapAtSize(int id, int width, int height) {
  BitmapDescription d;
  {
    std::lock_guard<std::mutex> lock(gResMutex);
    LoadDefaultDescriptions();
    auto it = Descriptions().find(id);
    if (it == Descriptions().end()) return nullptr;
    d = it->second;
  }
  d.width = width;
  d.height = height;
  return DrawBitmapResource(d);
}

void RegisterBitmapDescriptions(const std::vector<BitmapDescription>& list) {
  std::lock_guard<std::mutex> lock(gResMutex);
  // The shipped set first, so an added picture never hides it.
  LoadDefaultDescriptions();
  for (auto& d : list) Descriptions()[d.id] = d;
}

bool BitmapPixels(HBITMAP bitmap, int& width, int& height, std::vector<std::uint32_t>& pixels) {
  GdiLock lock;
  auto* b = As<BitmapObj>(bitmap, Object::Bitmap);
  if (!b) return false;
  b->SyncFromDib();
  width = b->width;
  height = b->height;
  pixels = b->px;
  return true;
}

bool WritePixelsPng(int w, int h, const std::vector<std::uint32_t>& px, const std::string& file) {
  if (w <= 0 || h <= 0) return false;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; ++y)
    std::memcpy(data + static_cast<std::size_t>(y) * static_cast<std::size_t>(stride),
                px.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w), static_cast<std::size_t>(w) * 4);
  cairo_surface_mark_dirty(s);
  bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

bool WriteBitmapPng(HBITMAP bitmap, const std::string& file) {
  int w, h;
  std::vector<std::uint32_t> px;
  return BitmapPixels(bitmap, w, h, px) && WritePixelsPng(w, h, px, file);
}

}  // namespace plat::gdi
