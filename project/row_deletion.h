#pragma once
// Rows deleted one after another, each named by its place among the rows
// still there (as the grid reports them), applied to a vector in one pass:
// deleting thousands of points costs one rewrite of the vector, not one each.
#include <vector>

#include "shell/block_vector.h"

class CBorradoFilas {
 public:
  explicit CBorradoFilas(int filas);
  // Marks the row at that place among those left; false when there is none.
  bool Borrar(int fila);
  bool Vacio() const { return borradas_ == 0; }

  template <class T>
  void Aplicar(CVectorBloques<T>& v) const {
    if (!borradas_) return;
    CVectorBloques<T> quedan(v.TamanoBloque());
    for (int i = 0; i < v.Numero() && i < n_; ++i)
      if (!muerta_[static_cast<std::size_t>(i)]) quedan.Anadir(v[i]);
    v = std::move(quedan);
  }

 private:
  int n_;
  int borradas_ = 0;
  std::vector<int> arbol_;  // counts of rows left, a Fenwick tree
  std::vector<char> muerta_;
};
