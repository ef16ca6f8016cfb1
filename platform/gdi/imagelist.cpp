// Image lists: images cut from bitmap strips, with an optional key colour.
#include <map>
#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal.h"
#include "platform/gdi/lock.h"
#include "platform/ui/controls.h"

using namespace plat::gdi::detail;

namespace {

// Holds one bitmap of cx by cy pixels per image. The handles are plain values, so destroying this
// structure does not delete the bitmaps; the functions that remove images must do that first.
struct ImageList {
  int cx = 16, cy = 16;
  bool masked = false;
  // One key serves the whole list. It starts as white, so a list created with ILC_MASK and filled
  // through ImageList_Add leaves out white pixels when drawn.
  COLORREF key = 0xFFFFFF;
  std::vector<HBITMAP> images;
};

// The map is built on first use and never destroyed, so it stays usable by code that runs during
// program exit.
std::map<std::uintptr_t, std::unique_ptr<ImageList>>& Lists() {
  static auto* m = new std::map<std::uintptr_t, std::unique_ptr<ImageList>>;
  return *m;
}
std::uintptr_t gNext = 0xA00000;

// Returns null for an unknown handle. The pointer lasts only until the list is destroyed, so
// callers keep GdiLock while they use it.
ImageList* Find(HIMAGELIST h) {
  auto it = Lists().find(reinterpret_cast<std::uintptr_t>(h));
  return it == Lists().end() ? nullptr : it->second.get();
}

// Cuts the strip into images from left to right and returns the index of the first one. Adding to
// a list of 3 returns 3.
int AddStrip(ImageList* l, HBITMAP strip) {
  int w, h;
  std::vector<std::uint32_t> px;
  if (!l || !plat::gdi::BitmapPixels(strip, w, h, px) || l->cx <= 0) return -1;
  int first = static_cast<int>(l->images.size());
  // Only full-width pieces are taken. With cx = 16 and a strip 70 wide, x0 runs 0, 16, 32, 48,
  // giving 4 images; the last 6 columns are dropped.
  for (int x0 = 0; x0 + l->cx <= w; x0 += l->cx) {
    HBITMAP img = CreateBitmap(l->cx, l->cy, 1, 32, nullptr);
    auto* b = As<BitmapObj>(img, Object::Bitmap);
    // Stops at the shorter of image and strip, so no row past the strip is read. For w = 70, cx =
    // 16, x0 = 32, y = 2, x = 5, source pixel 2 * 70 + 37 = 177 goes to 2 * 16 + 5 = 37.
    for (int y = 0; y < l->cy && y < h; ++y)
      for (int x = 0; x < l->cx; ++x)
        b->px[static_cast<std::size_t>(y) * static_cast<std::size_t>(l->cx) + static_cast<std::size_t>(x)] =
            px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x0 + x)];
    l->images.push_back(img);
  }
  return first;
}

}  // namespace

// The last two parameters are ignored, as the image vector grows by itself.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int, int) {
  if (cx <= 0 || cy <= 0) return nullptr;
  GdiLock lock;
  auto l = std::make_unique<ImageList>();
  l->cx = cx;
  l->cy = cy;
  l->masked = (flags & ILC_MASK) != 0;
  // Adds before use, so the first handle is 0xA00010. It is a lookup key, not an address, and must
  // not be dereferenced.
  std::uintptr_t id = gNext += 0x10;
  Lists().emplace(id, std::move(l));
  return reinterpret_cast<HIMAGELIST>(id);
}

BOOL ImageList_Destroy(HIMAGELIST h) {
  GdiLock lock;
  ImageList* l = Find(h);
  if (!l) return FALSE;
  for (HBITMAP b : l->images) DeleteObject(b);
  Lists().erase(reinterpret_cast<std::uintptr_t>(h));
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST h) {
  GdiLock lock;
  ImageList* l = Find(h);
  return l ? static_cast<int>(l->images.size()) : 0;
}

// The mask bitmap is ignored; transparency comes from the key colour alone.
int ImageList_Add(HIMAGELIST h, HBITMAP image, HBITMAP) {
  GdiLock lock;
  return AddStrip(Find(h), image);
}

int ImageList_AddMasked(HIMAGELIST h, HBITMAP image, COLORREF key) {
  GdiLock lock;
  ImageList* l = Find(h);
  if (!l) return -1;
  l->masked = true;
  // Replaces the key for images already in the list too, since it is applied at drawing time.
  l->key = key;
  return AddStrip(l, image);
}

BOOL ImageList_GetIconSize(HIMAGELIST h, int* cx, int* cy) {
  GdiLock lock;
  ImageList* l = Find(h);
  if (!l) return FALSE;
  if (cx) *cx = l->cx;
  if (cy) *cy = l->cy;
  return TRUE;
}

BOOL ImageList_Remove(HIMAGELIST h, int index) {
  GdiLock lock;
  ImageList* l = Find(h);
  if (!l) return FALSE;
  // An index of -1 empties the list but keeps its handle, image size and key.
  if (index == -1) {
    for (HBITMAP b : l->images) DeleteObject(b);
    l->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(l->images.size())) return FALSE;
  DeleteObject(l->images[static_cast<std::size_t>(index)]);
  // Later images move down by one: after removing index 1 of 3, the former image 2 is found at
  // index 1.
  l->images.erase(l->images.begin() + index);
  return TRUE;
}

HIMAGELIST ImageList_LoadBitmap(HINSTANCE module, int bitmapId, int cx, int grow, COLORREF key) {
  HBITMAP strip = LoadBitmap(module, MAKEINTRESOURCE(bitmapId));
  if (!strip) return nullptr;
  BITMAP bm{};
  GetObject(strip, sizeof bm, &bm);
  // The strip's height becomes the image height. If cx or that height is not positive, no list is
  // made, the add below finds nothing, and null is returned after the strip is deleted.
  HIMAGELIST l = ImageList_Create(cx, bm.bmHeight, ILC_MASK, 0, grow);
  ImageList_AddMasked(l, strip, key);
  DeleteObject(strip);
  return l;
}

namespace plat::gdi {
// Draws image i of a list at (x, y), leaving its key-colour pixels out.
bool DrawListImage(HIMAGELIST h, int i, HDC dc, int x, int y) {
  GdiLock lock;
  ImageList* l = Find(h);
  if (!l || i < 0 || i >= static_cast<int>(l->images.size())) return false;
  // A temporary memory context makes the stored image the source of the blit, and is deleted once
  // drawing is done.
  HDC mem = CreateCompatibleDC(dc);
  SelectObject(mem, l->images[static_cast<std::size_t>(i)]);
  BOOL ok = l->masked ? TransparentBlt(dc, x, y, l->cx, l->cy, mem, 0, 0, l->cx, l->cy, l->key)
                      : BitBlt(dc, x, y, l->cx, l->cy, mem, 0, 0, SRCCOPY);
  DeleteDC(mem);
  return ok;
}
}  // namespace plat::gdi
