#include "shell/geometry/memoria.h"

#include <cstdint>
#include <cstdlib>

#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

void* ReservarCerosSinAviso(std::size_t n, std::size_t tamano) {
  if (n == 0 || tamano == 0) n = tamano = 1;
  if (n > SIZE_MAX / tamano) return nullptr;  // the product would overflow
  return std::calloc(n, tamano);
}

void LiberarSiNoNulo(void* bloque) {
  if (bloque != nullptr) std::free(bloque);
}

void* ReservarCeros(std::size_t n, std::size_t tamano) {
  void* bloque = ReservarCerosSinAviso(n, tamano);
  if (bloque == nullptr) MensajeError(ObtenerMensaje(1, 5, 135));
  return bloque;
}
