#pragma once
// The job's grade line as a table to browse: choosing a row closes the grid
// so that the caller opens the element editor on it.
#include "project/grid_table.h"
#include "road/elemento_rasante.h"

class CTablaRasantes : public CTablaGrid {
 public:
  explicit CTablaRasantes(const char* ruta);
  ~CTablaRasantes() = default;

  void Cargar();
  void Mostrar(int modo);

  void FilaBorrada(int fila) override;
  void CeldaEditada(int fila, int columna, const char* texto) override;
  void FilaInsertada() override;
  void CeldaPulsada(int fila, int columna) override;
  bool HayDatos() override { return registros_.Numero() > 0; }

  int FilaSeleccionada = -1;
  bool EditarFila = false;

  const CVectorBloques<ElementoRasante>& Registros() const { return registros_; }

 private:
  CVectorBloques<ElementoRasante> registros_{128};
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
};
