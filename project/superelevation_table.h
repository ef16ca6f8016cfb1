#pragma once
// The job's superelevation as a table edited in place and written back,
// in station order, when the user accepts it.
#include "project/data_records.h"
#include "project/grid_table.h"

class CTablaPeraltes : public CTablaGrid {
 public:
  explicit CTablaPeraltes(const char* ruta);
  ~CTablaPeraltes() = default;

  void Cargar();
  void Mostrar(int modo);
  // 1 written (or nothing to write), 0 after (0,11,5) with the file kept.
  int Grabar();

  void FilaBorrada(int fila) override;
  void CeldaEditada(int fila, int columna, const char* texto) override;
  void FilaInsertada() override;
  void CeldaPulsada(int fila, int columna) override;
  bool HayDatos() override { return registros_.Numero() > 0; }

  const CVectorBloques<RegistroPeralte>& Registros() const { return registros_; }

 private:
  CVectorBloques<RegistroPeralte> registros_{128};
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
};
