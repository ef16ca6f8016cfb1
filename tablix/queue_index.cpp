#include "tablix/queue_index.h"

#include <algorithm>

// A counting sort by row: two passes over the queue and no per-row storage.
void IndiceCola::Construir(const std::vector<CeldaRejilla>& cola, int filas) {
  filas = std::max(filas, 0);
  inicio_.assign(static_cast<std::size_t>(filas) + 1, 0);
  for (const CeldaRejilla& c : cola)
    if (c.fila >= 0 && c.fila < filas) ++inicio_[static_cast<std::size_t>(c.fila) + 1];
  for (std::size_t f = 1; f < inicio_.size(); ++f) inicio_[f] += inicio_[f - 1];
  posiciones_.resize(static_cast<std::size_t>(inicio_.back()));
  std::vector<int> siguiente(inicio_.begin(), inicio_.end() - 1);
  for (std::size_t i = 0; i < cola.size(); ++i) {
    int f = cola[i].fila;
    if (f >= 0 && f < filas) posiciones_[static_cast<std::size_t>(siguiente[static_cast<std::size_t>(f)]++)] = static_cast<int>(i);
  }
}

std::span<const int> IndiceCola::DeFila(int fila) const {
  if (fila < 0 || static_cast<std::size_t>(fila) + 1 >= inicio_.size()) return {};
  auto a = static_cast<std::size_t>(inicio_[static_cast<std::size_t>(fila)]);
  auto b = static_cast<std::size_t>(inicio_[static_cast<std::size_t>(fila) + 1]);
  return std::span<const int>(posiciones_.data() + a, b - a);
}
