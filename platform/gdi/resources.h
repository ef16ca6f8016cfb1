#pragma once
// The program's bitmap resources, drawn from one description per id, so
// every picture is reproducible and legible at its stated size:
//   <id> <width> <height> <style> "<label>"
// styles: button, pressed, focus, disabled (framework and dialog buttons in
// their states), tool (24 x 24 map-strip buttons), icon (status pictures),
// strip (an image-list strip: the label holds one caption or drawing per image,
// separated by '|', each image height pixels wide), picture (frames).
// A label that begins with '@' is a line drawing in the style's colours
// instead of a word (platform/gdi/vector_picture.h); a line
//   define <name> "<drawing>"
// names a drawing that later drawings take in with "use <name>".
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/types.h"

namespace plat::gdi {

struct BitmapDescription {
  int id = 0;
  int width = 0, height = 0;
  std::string style;
  std::string label;  // Windows-1252
};

bool ParseBitmapDescriptions(std::string_view text, std::vector<BitmapDescription>& out, std::string* error);
// Replaces or adds descriptions (the default set is read from
// "resources/bitmaps/bitmaps.txt" beside the libraries on first use).
void RegisterBitmapDescriptions(const std::vector<BitmapDescription>& list);
HBITMAP DrawBitmapResource(const BitmapDescription& d);
// The picture of a resource drawn at another size (a button shown in a
// smaller place); null for an unknown id.
HBITMAP LoadBitmapAtSize(int id, int width, int height);
bool WritePixelsPng(int width, int height, const std::vector<std::uint32_t>& pixels, const std::string& linuxPath);

}  // namespace plat::gdi
