#pragma once
// The scroll bars a list box or list view shows inside its window when its
// rows (or, across, its columns) do not fit: where they lie, where their
// thumbs are and where a tap on them moves the list.
namespace plat::ui::detail {

struct ListScroll {
  int width = 0, height = 0;  // the client area
  int bar = 0;                // a bar's thickness
  bool down = false;          // the bar at the right, for rows
  bool across = false;        // the bar at the foot, for columns
  int RowsRight() const { return down ? width - bar : width; }
  int RowsBottom() const { return across ? height - bar : height; }
};

// header: pixels above the rows; contentWidth: the columns' width (0 for a
// list that never scrolls across).
ListScroll LayoutListScroll(int width, int height, int header, int rowHeight, int rows, int contentWidth);

// The thumb's span along a bar of the given length with arrow boxes of
// size bar at both ends; pos runs from 0 to last, page is what one view
// shows.
void ThumbSpan(int length, int bar, int pos, int last, int page, int& from, int& to);

// The position a tap at "at" along the bar moves to: an arrow moves by
// line, the track beside the thumb by page. Clamped to 0..last.
int ScrollTap(int at, int length, int bar, int pos, int last, int page, int line);

}  // namespace plat::ui::detail
