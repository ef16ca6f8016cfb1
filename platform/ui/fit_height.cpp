#include "platform/ui/fit_height.h"

#include <algorithm>
#include <vector>

#include "platform/core/text.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/controls.h"
#include "platform/ui/window.h"

namespace plat::ui {

namespace {

struct Child {
  HWND h;
  RECT r;  // parent client coordinates
  bool group;
};

struct Band {
  int top, bottom;
};

constexpr int kFoot = 3;

bool IsGroupBox(HWND h) {
  char cls[32] = {0};
  GetClassName(h, cls, sizeof cls);
  return EqualsNoCase(cls, WC_BUTTON) &&
         (static_cast<DWORD>(GetWindowLong(h, GWL_STYLE)) & BS_TYPEMASK) == BS_GROUPBOX;
}

// The height of a group box's caption row, in its font.
int CaptionHeight(HWND h) {
  HDC dc = GetDC(h);
  HGDIOBJ old = nullptr;
  if (HFONT f = reinterpret_cast<HFONT>(SendMessage(h, WM_GETFONT, 0, 0))) old = SelectObject(dc, f);
  SIZE s{};
  GetTextExtentPoint32(dc, "Ag", 2, &s);
  if (old) SelectObject(dc, old);
  ReleaseDC(h, dc);
  return std::max<int>(s.cy, 1);
}

// A rising map of the old y onto the new: bands keep scale `rows`, the space
// between them (and above the first) scale `gaps`.
class Map {
 public:
  Map(std::vector<Band> bands, double rows, double gaps) : bands_(std::move(bands)), rows_(rows), gaps_(gaps) {}
  int operator()(int y) const {
    double at = 0.0;
    int from = 0;
    for (const Band& b : bands_) {
      if (y <= b.top) return Round(at + (y - from) * gaps_);
      at += (b.top - from) * gaps_;
      if (y <= b.bottom) return Round(at + (y - b.top) * rows_);
      at += (b.bottom - b.top) * rows_;
      from = b.bottom;
    }
    return Round(at + (y - from) * gaps_);
  }

 private:
  static int Round(double v) { return static_cast<int>(v + 0.5); }
  std::vector<Band> bands_;
  double rows_, gaps_;
};

}  // namespace

void FitChildrenToHeight(HWND parent, int height) {
  std::vector<Child> children;
  std::vector<Band> spans;
  int end = 0;
  for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    if (r.bottom <= r.top) continue;
    const bool group = IsGroupBox(c);
    children.push_back({c, r, group});
    if (group) {
      spans.push_back({r.top, std::min<int>(r.bottom, r.top + CaptionHeight(c))});
      spans.push_back({std::max<int>(r.top, r.bottom - 2), r.bottom});
    } else {
      spans.push_back({r.top, r.bottom});
    }
    end = std::max<int>(end, r.bottom);
  }
  if (end <= height || height <= 0) return;
  // The last row keeps a few pixels off the screen's edge.
  height = std::max(1, height - std::min(kFoot, height / 10));

  std::sort(spans.begin(), spans.end(), [](const Band& a, const Band& b) { return a.top < b.top; });
  std::vector<Band> bands;
  for (const Band& s : spans) {
    if (!bands.empty() && s.top <= bands.back().bottom) bands.back().bottom = std::max(bands.back().bottom, s.bottom);
    else bands.push_back(s);
  }
  int rowsLength = 0;
  for (const Band& b : bands) rowsLength += b.bottom - b.top;
  const int gapsLength = end - rowsLength;
  // Keep a little of the old spacing so rows never touch; squeeze the rows
  // only for what the spacing cannot give.
  const double kLeastGaps = 0.1;
  double gaps = gapsLength > 0 ? static_cast<double>(height - rowsLength) / gapsLength : 0.0;
  double rows = 1.0;
  if (gaps < kLeastGaps) {
    gaps = gapsLength > 0 ? kLeastGaps : 0.0;
    rows = std::max(0.0, (height - gaps * gapsLength) / rowsLength);
  }
  const Map map(bands, rows, gaps);
  for (const Child& c : children) {
    const int top = map(c.r.top), bottom = std::max(top + 1, map(c.r.bottom));
    MoveWindow(c.h, c.r.left, top, c.r.right - c.r.left, bottom - top, FALSE);
  }
  InvalidateRect(parent, nullptr, TRUE);
}

}  // namespace plat::ui
