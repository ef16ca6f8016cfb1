#pragma once
// The job's longitudinal profile as a table edited in place and written
// back, by station and elevation, when the user accepts it.
#include "project/data_records.h"
#include "project/grid_table.h"

class CTablaLongitudinal : public CTablaGrid {
 public:
  explicit CTablaLongitudinal(const char* ruta);
  ~CTablaLongitudinal() = default;

  void Cargar();
  void Mostrar(int modo);
  int Grabar();

  void FilaBorrada(int fila) override;
  void CeldaEditada(int fila, int columna, const char* texto) override;
  void FilaInsertada() override;
  bool HayDatos() override { return registros_.Numero() > 0; }

  const CVectorBloques<PuntoPerfil>& Registros() const { return registros_; }

 private:
  CVectorBloques<PuntoPerfil> registros_{128};
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
};
