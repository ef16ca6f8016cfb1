#pragma once
// Where a polyline to build on can be picked: the job's drawing (its cache
// imported when missing) and the shapefiles; and the picked one's vertices.
#include <vector>

#include "road/fichero_eje.h"

struct InfoEntidad;

// True when the drawing or a shapefile can be shown; an import error was
// told on the way.
bool HayPolilineasProyecto();
// Vertices of the picked polyline as the road writers take them.
std::vector<VerticeXYZ> VerticesPolilinea(const InfoEntidad& info);
