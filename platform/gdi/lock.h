#pragma once
// One lock for all drawing: objects and surfaces are shared by the UI thread
// and the workers that draw into memory bitmaps.
#include <mutex>
#include <vector>

#include "platform/ui/types.h"

namespace plat::gdi::detail {
std::recursive_mutex& GdiMutex();
std::vector<RECT> IntersectRects(const std::vector<RECT>& a, const std::vector<RECT>& b);
std::vector<RECT> SubtractRects(const std::vector<RECT>& a, const std::vector<RECT>& b);
}  // namespace plat::gdi::detail

struct GdiLock {
  std::lock_guard<std::recursive_mutex> lock{plat::gdi::detail::GdiMutex()};
};
