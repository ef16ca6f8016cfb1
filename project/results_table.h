#pragma once
// The stake-out results as a read-only table: design point, measured
// point and the three differences of each result.
#include "project/grid_table.h"
#include "project/point_lists.h"

class CTablaResultados : public CTablaGrid {
 public:
  explicit CTablaResultados(const char* ruta);
  ~CTablaResultados() = default;

  void Cargar();
  void Mostrar(int modo);

  bool HayDatos() override { return registros_.Numero() > 0; }

  const CVectorBloques<RegistroReplanteo>& Registros() const { return registros_; }

 private:
  CVectorBloques<RegistroReplanteo> registros_{128};
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
  char rutaCodigos_[256] = {};
};
