#pragma once
// The job's horizontal alignment as a table to browse: choosing a row closes
// the grid so that the caller opens the element editor on it.
#include "project/grid_table.h"
#include "road/vector_eje.h"

class CTablaEjes : public CTablaGrid {
 public:
  explicit CTablaEjes(const char* ruta);
  ~CTablaEjes() = default;

  void Cargar();
  void Mostrar(int modo);

  void CeldaPulsada(int fila, int columna) override;
  bool HayDatos() override { return registros_.Numero() > 0; }

  int FilaSeleccionada = -1;
  bool EditarFila = false;

  const VectorEje& Registros() const { return registros_; }

 private:
  VectorEje registros_{128};
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
};
