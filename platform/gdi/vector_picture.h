#pragma once
// Small line drawings for bitmap resources, written as text so the art lives
// in the resource file beside the other pictures. A drawing is a list of
// commands separated by ';':
//   box <w> <h>                              later coordinates run from 0,0 to
//                                            w,h across the bitmap (needed
//                                            before the first shape; it holds
//                                            until the next box)
//   line <colour> <width> x y x y [x y ...]  open line through the points
//   arc <colour> <width> cx cy r from to     part of a circle, degrees
//                                            anticlockwise from the right
//   polygon <fill> <outline> <width> x y x y x y [x y ...]
//   rect <fill> <outline> <width> left top right bottom (right, bottom outside)
//   ellipse <fill> <outline> <width> left top right bottom
//   circle <fill> <outline> <width> cx cy r
//   use <name>                               the named drawing's commands
//                                            (resolved when the text is read)
// Colours follow the state the picture is drawn in: face, edge and text are
// that state's colours, #rrggbb a fixed one; "+N" or "-N" after either moves
// it N percent towards white or black; none draws nothing. Widths are in box
// units (at least one pixel). Coordinates must lie inside the box.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/gdi.h"

namespace plat::gdi {

struct PictureColour {
  enum class Base { None, Face, Edge, Text, Fixed };
  Base base = Base::None;
  COLORREF fixed = 0;
  int shade = 0;  // percent: > 0 towards white, < 0 towards black
};

struct PictureShape {
  enum class Kind { Line, Arc, Polygon, Rect, Ellipse };
  Kind kind = Kind::Line;
  PictureColour fill, outline;
  double width = 1;
  double boxWidth = 1, boxHeight = 1;  // the box the values are given in
  std::vector<double> values;          // points; rectangle; centre, radius (and angles)
};

// The colours of the state a picture is drawn in.
struct PictureScheme {
  COLORREF face, edge, text;
};

// Drawings known by name, each already expanded.
using NamedPictures = std::map<std::string, std::string>;

// Reads a drawing; names (optional) resolves "use". On success "expanded"
// (optional) receives the drawing with every "use" replaced by its commands.
bool ParseVectorPicture(std::string_view text, const NamedPictures* names, std::vector<PictureShape>& out,
                        std::string* expanded, std::string* error);
COLORREF ResolvePictureColour(const PictureColour& c, const PictureScheme& scheme);
// Draws the shapes over area (whose size a box is scaled to).
void DrawVectorPicture(HDC dc, const RECT& area, const std::vector<PictureShape>& shapes, const PictureScheme& scheme);

}  // namespace plat::gdi
