#include "project/row_deletion.h"

CBorradoFilas::CBorradoFilas(int filas)
    : n_(filas < 0 ? 0 : filas), arbol_(static_cast<std::size_t>(n_) + 1, 0), muerta_(static_cast<std::size_t>(n_), 0) {
  // Every row is there: each node counts the rows of its range.
  for (int i = 1; i <= n_; ++i) {
    arbol_[static_cast<std::size_t>(i)] += 1;
    int j = i + (i & -i);
    if (j <= n_) arbol_[static_cast<std::size_t>(j)] += arbol_[static_cast<std::size_t>(i)];
  }
}

bool CBorradoFilas::Borrar(int fila) {
  if (fila < 0 || fila >= n_ - borradas_) return false;
  // The (fila + 1)-th row left.
  int pos = 0, resto = fila + 1, paso = 1;
  while (paso * 2 <= n_) paso *= 2;
  for (; paso; paso /= 2) {
    int siguiente = pos + paso;
    if (siguiente <= n_ && arbol_[static_cast<std::size_t>(siguiente)] < resto) {
      pos = siguiente;
      resto -= arbol_[static_cast<std::size_t>(siguiente)];
    }
  }
  muerta_[static_cast<std::size_t>(pos)] = 1;
  for (int i = pos + 1; i <= n_; i += i & -i) arbol_[static_cast<std::size_t>(i)] -= 1;
  ++borradas_;
  return true;
}
