// Headless display: composing the windows' surfaces into the screen.
#include <algorithm>

#include "platform/display/display.h"
#include "platform/gdi/internal.h"
#include "platform/gdi/lock.h"
#include "platform/gdi/resources.h"
#include "platform/ui/internal.h"

using namespace plat::gdi::detail;
namespace uid = plat::ui::detail;

namespace plat::display {

// Fills the screen with one background colour, then copies the visible top-level windows over it
// in list order, so a later window covers an earlier one. The pixels come out row by row from the
// top, width to a row.
void ComposeScreen(int& width, int& height, std::vector<std::uint32_t>& pixels) {
  plat::ui::RunOnUiThread([&] {
    width = plat::ui::ScreenWidth();
    height = plat::ui::ScreenHeight();
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x606060);
    GdiLock lock;
    for (HWND h : uid::TopLevelWindows()) {
      uid::Window* w = uid::Get(h);
      if (!w || !(w->style & WS_VISIBLE)) continue;
      auto* b = As<BitmapObj>(SurfaceOf(h, false), Object::Bitmap);
      // A window without a bitmap surface is skipped, leaving whatever was drawn beneath it.
      if (!b) continue;
      b->SyncFromDib();
      RECT r = uid::ScreenRect(w);
      for (int y = 0; y < b->height; ++y) {
        int sy = r.top + y;
        if (sy < 0 || sy >= height) continue;
        for (int x = 0; x < b->width; ++x) {
          // Clipping is done cell by cell: for a window at left -5, columns 0 to 4 are dropped and
          // column 5 lands in screen column 0.
          int sx = r.left + x;
          if (sx < 0 || sx >= width) continue;
          pixels[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width) + static_cast<std::size_t>(sx)] =
              b->px[static_cast<std::size_t>(y) * static_cast<std::size_t>(b->width) + static_cast<std::size_t>(x)];
        }
      }
    }
  });
}

bool WriteScreenPng(const std::string& path) {
  int w, h;
  std::vector<std::uint32_t> px;
  ComposeScreen(w, h, px);
  return plat::gdi::WritePixelsPng(w, h, px, path);
}

bool WindowPixels(HWND top, int& width, int& height, std::vector<std::uint32_t>& pixels) {
  bool ok = false;
  // The lambda writes to ok and the caller's arguments by reference, so it must have finished
  // before ok is returned.
  plat::ui::RunOnUiThread([&] {
    GdiLock lock;
    HBITMAP s = SurfaceOf(top, false);
    ok = s && plat::gdi::BitmapPixels(s, width, height, pixels);
  });
  return ok;
}

bool WriteWindowPng(HWND top, const std::string& path) {
  int w, h;
  std::vector<std::uint32_t> px;
  // The order matters: w and h have no value until WindowPixels succeeds, and a failure there
  // skips the file.
  return WindowPixels(top, w, h, px) && plat::gdi::WritePixelsPng(w, h, px, path);
}

}  // namespace plat::display
