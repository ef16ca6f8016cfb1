#pragma once
// Zero-filled blocks for record arrays. Blocks come from std::calloc and go
// back with LiberarSiNoNulo.
#include <cstddef>

// Null when n x size overflows or cannot be had.
void* ReservarCerosSinAviso(std::size_t n, std::size_t tamano);
void LiberarSiNoNulo(void* bloque);
