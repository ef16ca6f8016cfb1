#pragma once
// shapelib's file hooks on program paths: every file it opens (.shp, .shx,
// .dbf) resolves below the program root, case-insensitively, and its errors
// stay quiet (the entry's result is the only report).
#include <shapefil.h>

namespace shapex {

SAHooks* GanchosPrograma();

}  // namespace shapex
