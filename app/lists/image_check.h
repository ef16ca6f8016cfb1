#pragma once
// Whether an image may join the job's list: a JPEG needs a readable world
// file without rotation and must be one the map can decode and draw; any
// other image must pass the raster layer's own check. A refusal is told in
// a message box.
#include <cstdint>

#include "mapview/decodificador_jpeg.h"

// 1 accepted; 0 refused after its box. maximo: the most cells the map
// decodes an image into.
int ComprobarImagenLista(const char* ruta, std::uint64_t maximo = kMaximoPixelesDecodificados);
