#pragma once
// The queued cells of each grid row, in queue order: how a row the grid
// fills only when it is shown finds its cells without a search.
#include <span>
#include <vector>

#include "tablix/grid_module.h"

class IndiceCola {
 public:
  // Rows outside 0..filas-1 are left out: the grid drops their cells.
  void Construir(const std::vector<CeldaRejilla>& cola, int filas);
  // Queue positions of a row's cells, in queue order.
  std::span<const int> DeFila(int fila) const;

 private:
  std::vector<int> inicio_;  // filas + 1 offsets into posiciones_
  std::vector<int> posiciones_;
};
