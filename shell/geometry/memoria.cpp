#include "shell/geometry/memoria.h"

#include <cstdlib>

void* ReservarCerosSinAviso(std::size_t n, std::size_t tamano) {
  if (n == 0 || tamano == 0) n = tamano = 1;
  return std::calloc(n, tamano);  // calloc refuses an overflowing product
}

void LiberarSiNoNulo(void* bloque) {
  if (bloque != nullptr) std::free(bloque);
}
