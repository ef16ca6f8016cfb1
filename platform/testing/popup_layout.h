#pragma once
// Layout faults of the popup menu being tracked, as a person sees them: a
// menu window reaching past the screen, an entry whose text is not drawn
// whole in its row. A text is drawn alone in the menu's font and compared
// pixel by pixel with its row, so a cut shows however the menu measures.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/automation/automation.h"
#include "platform/core/text.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"

namespace plat::testing {

namespace popup_detail {

// Ink: a pixel darker than white by a clear step (faint edge pixels of a
// smoothed glyph may vanish against a coloured row).
inline bool StrongInk(std::uint32_t p) {
  const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
  return 255 - std::min({r, g, b}) > 96;
}

// The text as the row draws it, alone on white: rows of a height.
inline std::vector<std::uint32_t> DrawnAlone(HFONT font, const std::string& text, int height, int& width) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ oldFont = SelectObject(dc, font);
  SIZE s{};
  GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &s);
  width = static_cast<int>(s.cx) + 16;
  HBITMAP bmp = CreateBitmap(width, height, 1, 32, nullptr);
  HGDIOBJ oldBmp = SelectObject(dc, bmp);
  RECT all{0, 0, width, height};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &all, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, oldBmp);
  SelectObject(dc, oldFont);
  DeleteDC(dc);
  int w = 0, h = 0;
  std::vector<std::uint32_t> px;
  plat::gdi::BitmapPixels(bmp, w, h, px);
  DeleteObject(bmp);
  return px;
}

inline std::string Where(const RECT& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
         std::to_string(r.bottom);
}

}  // namespace popup_detail

// The faults of the tracked menu's open windows (root first) on a screen of
// the given size; none when every one is clean.
inline std::vector<std::string> PopupMenuFaults(int screenWidth, int screenHeight) {
  using namespace popup_detail;
  std::vector<std::string> out;
  plat::automation::Settle();
  for (HWND h : plat::ui::TrackedMenuWindows()) {
    RECT frame{};
    GetWindowRect(h, &frame);
    if (frame.left < 0 || frame.top < 0 || frame.right > screenWidth || frame.bottom > screenHeight)
      out.push_back("menu window off screen at " + Where(frame));
    int w = 0, ht = 0;
    std::vector<std::uint32_t> px;
    if (!plat::display::WindowPixels(h, w, ht, px)) {
      out.push_back("menu window without pixels");
      continue;
    }
    HFONT font = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0));
    if (!font) font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    HMENU menu = plat::ui::MenuShownBy(h);
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      char text[256] = {0};
      GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      if ((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) || !text[0]) continue;
      const std::string name = "entry \"" + plat::Cp1252ToUtf8(text) + "\"";
      RECT row{};
      if (!GetMenuItemRect(h, menu, static_cast<UINT>(i), &row)) {
        out.push_back(name + ": no row");
        continue;
      }
      OffsetRect(&row, -frame.left, -frame.top);
      const int top = std::max<int>(row.top, 0), bottom = std::min<int>(row.bottom, ht);
      if (bottom - top != row.bottom - row.top) {
        out.push_back(name + ": row outside its window");
        continue;
      }
      // The row's background is its most common colour.
      std::map<std::uint32_t, int> counts;
      for (int y = top; y < bottom; ++y)
        for (int x = 0; x < w; ++x) ++counts[px[static_cast<std::size_t>(y * w + x)]];
      std::uint32_t bg = 0;
      int most = 0;
      for (auto& [c, n] : counts) {
        if (n > most) {
          most = n;
          bg = c;
        }
      }
      auto rowInk = [&](int x, int y) {
        return x >= 0 && x < w - 1 && px[static_cast<std::size_t>((top + y) * w + x)] != bg;
      };
      int aw = 0;
      const std::vector<std::uint32_t> alone = DrawnAlone(font, text, bottom - top, aw);
      auto aloneInk = [&](int x, int y) { return StrongInk(alone[static_cast<std::size_t>(y * aw + x)]); };
      // Both start at their first inked column, faint pixels counted.
      int firstAlone = -1, firstRow = -1;
      for (int x = 0; x < aw && firstAlone < 0; ++x)
        for (int y = 0; y < bottom - top; ++y)
          if (alone[static_cast<std::size_t>(y * aw + x)] != 0xFFFFFF) firstAlone = x;
      for (int x = 1; x < w - 1 && firstRow < 0; ++x)
        for (int y = 0; y < bottom - top; ++y)
          if (rowInk(x, y)) firstRow = x;
      if (firstAlone < 0) continue;
      if (firstRow < 0) {
        out.push_back(name + ": not drawn");
        continue;
      }
      int missing = 0, lastAlone = firstAlone;
      for (int x = firstAlone; x < aw; ++x)
        for (int y = 0; y < bottom - top; ++y)
          if (aloneInk(x, y)) {
            lastAlone = x;
            if (!rowInk(x - firstAlone + firstRow, y)) ++missing;
          }
      if (missing)
        out.push_back(name + ": cut, its text ends at x " + std::to_string(lastAlone - firstAlone + firstRow) +
                      " in a window " + std::to_string(w) + " px wide (" + std::to_string(missing) + " px missing)");
    }
  }
  return out;
}

}  // namespace plat::testing
