#include "platform/ui/list_scroll.h"

#include <algorithm>

#include "platform/ui/window.h"

namespace plat::ui::detail {

ListScroll LayoutListScroll(int width, int height, int header, int rowHeight, int rows, int contentWidth) {
  ListScroll s;
  s.width = width;
  s.height = height;
  s.bar = GetSystemMetrics(SM_CXVSCROLL);
  auto rowsFit = [&](int bottom) { return rows * std::max(1, rowHeight) <= bottom - header; };
  s.down = !rowsFit(height);
  s.across = contentWidth > s.RowsRight();
  // A bar across takes a row's room, which may call for the bar down too.
  if (s.across && !s.down) {
    s.down = !rowsFit(s.RowsBottom());
    s.across = contentWidth > s.RowsRight();
  }
  return s;
}

void ThumbSpan(int length, int bar, int pos, int last, int page, int& from, int& to) {
  int track = std::max(0, length - 2 * bar);
  int size = std::clamp(last > 0 ? track * std::max(1, page) / (last + std::max(1, page)) : track, std::min(8, track),
                        track);
  from = bar + (last > 0 ? (track - size) * std::clamp(pos, 0, last) / last : 0);
  to = from + size;
}

int ScrollTap(int at, int length, int bar, int pos, int last, int page, int line) {
  int from = 0, to = 0;
  ThumbSpan(length, bar, pos, last, page, from, to);
  int next = pos;
  if (at < bar) next = pos - line;
  else if (at >= length - bar) next = pos + line;
  else if (at < from) next = pos - std::max(1, page);
  else if (at >= to) next = pos + std::max(1, page);
  return std::clamp(next, 0, std::max(0, last));
}

}  // namespace plat::ui::detail
