#pragma once
// The job's code library as a table edited in place, with each point
// code's map symbol from the symbol file beside it; both written back when
// the user accepts the grid.
#include "project/code_library.h"
#include "project/code_symbols.h"
#include "project/grid_table.h"

class CTablaCodigos : public CTablaGrid {
 public:
  CTablaCodigos();
  ~CTablaCodigos() = default;

  void Mostrar(int modo);
  // 1 when every file was written (or nothing changed); each failure
  // named in its own message, the old file kept.
  int Grabar();

  void FilaBorrada(int fila) override;
  void CeldaEditada(int fila, int columna, const char* texto) override;
  void FilaInsertada() override;
  void CeldaPulsada(int fila, int columna) override;
  bool HayDatos() override { return registros_.Numero() > 0; }

  const ListaCodigos& Registros() const { return registros_; }
  const ListaSimbolos& Simbolos() const { return simbolos_; }

 private:
  ListaCodigos registros_{128};
  ListaColumnas columnas_{128};
  ListaSimbolos simbolos_{128};
  char rutaSimbolos_[256] = {};  // empty when the library is no ".bdc"
  std::string opciones_;
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
};
