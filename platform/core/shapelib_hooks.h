#pragma once
// shapelib's file hooks on program paths: every file it opens (.shp, .shx,
// .dbf) resolves below the program root, case-insensitively, and its errors
// stay quiet (the caller's result is the only report). One set for the
// plug-ins and the map.
#include <shapefil.h>

namespace plat {

SAHooks* GanchosPrograma();

}  // namespace plat
