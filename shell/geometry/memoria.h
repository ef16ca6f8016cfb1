#pragma once
// Zero-filled blocks for record arrays. Blocks come from std::calloc and go
// back with LiberarSiNoNulo.
#include <cstddef>

// Null when n x size overflows or cannot be had.
void* ReservarCerosSinAviso(std::size_t n, std::size_t tamano);
void LiberarSiNoNulo(void* bloque);

// The same, but a block that cannot be had shows the error box (1,5,135).
void* ReservarCeros(std::size_t n, std::size_t tamano);
