#pragma once
// The grade line's vertices as the grade-line editor reads and rewrites
// them: every record line of the file, in file order, so that an index is
// the same record the record-file services read.
#include <vector>

#include "road/elemento_rasante.h"

// 1 with the vertices (none for a missing file); 0 when the file cannot be
// read or one of its record lines is no vertex (a rewrite would drop it).
int LeerVerticesRasante(const char* ruta, std::vector<ElementoRasante>& vertices);
// The whole file from the vertices, sorted by station (equal stations keep
// their order), in one atomic rewrite: 1, or 0 with the file as it was.
int GrabarVerticesRasante(const char* ruta, std::vector<ElementoRasante> vertices);
