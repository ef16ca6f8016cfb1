#pragma once
// Image cells (three bytes a cell: blue, green, red; rows paso bytes apart)
// drawn into a pixel box: each pixel inside the clip whose centre lies in
// the box takes the cell under that centre, so cells land where their edges
// fall however far the box is stretched, and only the covered cells are read.
#include <cstddef>
#include <cstdint>

#include "platform/ui/types.h"

namespace plat::gdi {

struct Cells {
  const std::uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  std::size_t stride = 0;
  bool rowZeroAtBottom = false;  // row 0 drawn at the box's bottom edge
};

// The box (x0, y0)-(x1, y1) in pixels, any order. Returns the pixels drawn.
long DrawCellsInBox(HDC dc, const RECT& clip, const Cells& cells, double x0, double y0, double x1, double y1);

}  // namespace plat::gdi
