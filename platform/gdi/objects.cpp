// Drawing objects: the handle table, stock objects, pens, brushes, regions
// and the system colours.
#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/gdi/internal.h"
#include "platform/gdi/lock.h"
#include "platform/ui/window.h"

using namespace plat::gdi::detail;

namespace {

std::map<std::uintptr_t, std::unique_ptr<Object>>& Objects() {
  static auto* m = new std::map<std::uintptr_t, std::unique_ptr<Object>>;
  return *m;
}
std::uintptr_t gNext = 0x700000;

HGDIOBJ MakeStock(std::unique_ptr<Object> o) {
  o->stock = true;
  return Register(std::move(o));
}

HGDIOBJ Stock(int which) {
  static std::map<int, HGDIOBJ> stock;
  auto it = stock.find(which);
  if (it != stock.end()) return it->second;
  HGDIOBJ h = nullptr;
  auto brush = [](COLORREF c, bool null) {
    auto b = std::make_unique<BrushObj>();
    b->colour = c;
    b->null = null;
    return b;
  };
  auto pen = [](COLORREF c, int style) {
    auto p = std::make_unique<PenObj>();
    p->colour = c;
    p->style = style;
    return p;
  };
  switch (which) {
    case WHITE_BRUSH: h = MakeStock(brush(RGB(255, 255, 255), false)); break;
    case LTGRAY_BRUSH: h = MakeStock(brush(RGB(192, 192, 192), false)); break;
    case GRAY_BRUSH: h = MakeStock(brush(RGB(128, 128, 128), false)); break;
    case DKGRAY_BRUSH: h = MakeStock(brush(RGB(64, 64, 64), false)); break;
    case BLACK_BRUSH: h = MakeStock(brush(RGB(0, 0, 0), false)); break;
    case NULL_BRUSH: h = MakeStock(brush(0, true)); break;
    case WHITE_PEN: h = MakeStock(pen(RGB(255, 255, 255), PS_SOLID)); break;
    case BLACK_PEN: h = MakeStock(pen(RGB(0, 0, 0), PS_SOLID)); break;
    case NULL_PEN: h = MakeStock(pen(0, PS_NULL)); break;
    case SYSTEM_FONT:
    case DEFAULT_GUI_FONT: {
      auto f = std::make_unique<FontObj>();
      f->lf.lfHeight = which == SYSTEM_FONT ? -13 : -12;
      f->lf.lfWeight = which == SYSTEM_FONT ? FW_BOLD : FW_NORMAL;
      std::strcpy(f->lf.lfFaceName, "Tahoma");
      h = MakeStock(std::move(f));
      break;
    }
    default: return nullptr;
  }
  stock[which] = h;
  return h;
}

}  // namespace

namespace plat::gdi::detail {

std::recursive_mutex& GdiMutex() {
  static auto* m = new std::recursive_mutex;
  return *m;
}

Object* Find(HGDIOBJ h) {
  auto& m = Objects();
  auto it = m.find(reinterpret_cast<std::uintptr_t>(h));
  return it == m.end() ? nullptr : it->second.get();
}

HGDIOBJ Register(std::unique_ptr<Object> o) {
  std::uintptr_t id = gNext += 0x10;
  Objects().emplace(id, std::move(o));
  return reinterpret_cast<HGDIOBJ>(id);
}

std::uint32_t ToPixel(COLORREF c) {
  return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
         GetBValue(c);
}

COLORREF ToColour(std::uint32_t p) {
  return RGB(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF));
}

std::uint32_t MonoOf(std::uint32_t p) {
  int lum = static_cast<int>(((p >> 16) & 0xFF) * 30 + ((p >> 8) & 0xFF) * 59 + (p & 0xFF) * 11) / 100;
  return lum >= 128 ? 0xFFFFFF : 0;
}

}  // namespace plat::gdi::detail

HGDIOBJ GetStockObject(int which) {
  GdiLock lock;
  return Stock(which);
}

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
    case COLOR_MENUTEXT:
    case COLOR_BTNTEXT:
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_MENU:
    case COLOR_BTNFACE: return RGB(236, 237, 238);
    case COLOR_HIGHLIGHT: return RGB(0, 84, 166);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNSHADOW: return RGB(128, 128, 128);
    case COLOR_GRAYTEXT: return RGB(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(64, 64, 64);
    case COLOR_3DLIGHT: return RGB(224, 224, 224);
    case COLOR_SCROLLBAR: return RGB(212, 212, 212);
    case COLOR_BACKGROUND: return RGB(96, 96, 96);
    default: return RGB(192, 192, 192);
  }
}

HBRUSH GetSysColorBrush(int index) {
  GdiLock lock;
  static std::map<int, HBRUSH> brushes;
  auto it = brushes.find(index);
  if (it != brushes.end()) return it->second;
  auto b = std::make_unique<BrushObj>();
  b->colour = GetSysColor(index);
  b->stock = true;
  HBRUSH h = Register(std::move(b));
  brushes[index] = h;
  return h;
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  GdiLock lock;
  auto p = std::make_unique<PenObj>();
  p->style = style;
  p->width = std::max(width, 1);
  p->colour = colour;
  return Register(std::move(p));
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  GdiLock lock;
  auto b = std::make_unique<BrushObj>();
  b->colour = colour;
  return Register(std::move(b));
}

HBRUSH CreateHatchBrush(int style, COLORREF colour) {
  GdiLock lock;
  auto b = std::make_unique<BrushObj>();
  b->colour = colour;
  b->hatch = std::clamp(style, 0, 5);
  return Register(std::move(b));
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiLock lock;
  Object* o = Find(object);
  if (!o || o->stock) return o ? TRUE : FALSE;
  Objects().erase(reinterpret_cast<std::uintptr_t>(object));
  return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* out) {
  GdiLock lock;
  Object* o = Find(object);
  if (!o) return 0;
  if (o->kind == Object::Bitmap) {
    auto* b = static_cast<BitmapObj*>(o);
    BITMAP bm{0, b->width, b->height, b->mono ? ((b->width + 15) / 16) * 2 : b->width * 4, 1,
              static_cast<WORD>(b->mono ? 1 : 32), b->dib.empty() ? nullptr : b->dib.data()};
    if (out && size >= static_cast<int>(sizeof bm)) std::memcpy(out, &bm, sizeof bm);
    return static_cast<int>(sizeof bm);
  }
  if (o->kind == Object::Font) {
    auto* f = static_cast<FontObj*>(o);
    if (out && size >= static_cast<int>(sizeof(LOGFONT))) std::memcpy(out, &f->lf, sizeof(LOGFONT));
    return static_cast<int>(sizeof(LOGFONT));
  }
  return 0;
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  GdiLock lock;
  auto r = std::make_unique<RegionObj>();
  if (right > left && bottom > top) r->rects.push_back(RECT{left, top, right, bottom});
  return Register(std::move(r));
}

HRGN CreateRectRgnIndirect(const RECT* r) {
  return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}

namespace {
std::vector<RECT> Subtract(const RECT& a, const RECT& b) {
  RECT i;
  if (!IntersectRect(&i, &a, &b)) return {a};
  std::vector<RECT> out;
  if (a.top < i.top) out.push_back(RECT{a.left, a.top, a.right, i.top});
  if (i.bottom < a.bottom) out.push_back(RECT{a.left, i.bottom, a.right, a.bottom});
  if (a.left < i.left) out.push_back(RECT{a.left, i.top, i.left, i.bottom});
  if (i.right < a.right) out.push_back(RECT{i.right, i.top, a.right, i.bottom});
  return out;
}
}  // namespace

namespace plat::gdi::detail {
std::vector<RECT> IntersectRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  std::vector<RECT> out;
  for (const RECT& x : a)
    for (const RECT& y : b) {
      RECT i;
      if (IntersectRect(&i, &x, &y)) out.push_back(i);
    }
  return out;
}
std::vector<RECT> SubtractRects(const std::vector<RECT>& a, const std::vector<RECT>& b) {
  std::vector<RECT> cur = a;
  for (const RECT& y : b) {
    std::vector<RECT> next;
    for (const RECT& x : cur)
      for (const RECT& piece : Subtract(x, y)) next.push_back(piece);
    cur = std::move(next);
  }
  return cur;
}
}  // namespace plat::gdi::detail

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  GdiLock lock;
  auto* d = As<RegionObj>(dest, Object::Region);
  auto* ra = As<RegionObj>(a, Object::Region);
  auto* rb = As<RegionObj>(b, Object::Region);
  if (!d || !ra || (mode != RGN_COPY && !rb)) return RGN_ERROR;
  std::vector<RECT> out;
  switch (mode) {
    case RGN_COPY: out = ra->rects; break;
    case RGN_AND: out = IntersectRects(ra->rects, rb->rects); break;
    case RGN_DIFF: out = SubtractRects(ra->rects, rb->rects); break;
    case RGN_OR:
      out = ra->rects;
      for (const RECT& r : SubtractRects(rb->rects, ra->rects)) out.push_back(r);
      break;
    default: return RGN_ERROR;
  }
  d->rects = std::move(out);
  return d->rects.empty() ? NULLREGION : d->rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

BOOL PtInRegion(HRGN rgn, int x, int y) {
  GdiLock lock;
  auto* r = As<RegionObj>(rgn, Object::Region);
  if (!r) return FALSE;
  for (const RECT& rc : r->rects)
    if (PtInRect(&rc, POINT{x, y})) return TRUE;
  return FALSE;
}
