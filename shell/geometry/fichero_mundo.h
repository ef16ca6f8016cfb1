#pragma once
// The world file that places a JPEG background image.
#include <cstddef>

// ruta: the image path without its extension, in a buffer of tamano bytes.
// 1 when ruta + ".jpgw", else ruta + ".jgw", can be opened; 0 otherwise.
// ruta keeps the extension found (".jgw" when neither exists).
int ExisteFicheroMundo(char* ruta, std::size_t tamano);
