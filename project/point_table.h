#pragma once
// A point file as a table edited in place and written back when the user
// accepts it; its title menu deletes a selection of its points.
#include <memory>

#include "project/data_records.h"
#include "project/grid_table.h"
#include "project/row_deletion.h"

class CTablaPuntos : public CTablaGrid {
 public:
  explicit CTablaPuntos(const char* ruta);
  ~CTablaPuntos() = default;

  void FijarMostrarUltimos(bool si) { MostrarUltimosRegistros = si ? 1 : 0; }
  void Mostrar(int modo);
  int Grabar();

  void FilaBorrada(int fila) override;
  void CeldaEditada(int fila, int columna, const char* texto) override;
  void FilaInsertada() override;
  void CeldaPulsada(int fila, int columna) override;
  bool HayDatos() override { return registros_.Numero() > 0; }
  void OpcionMenuTitulo() override;

  const CVectorBloques<RegistroPunto>& Registros() const { return registros_; }

 private:
  CVectorBloques<RegistroPunto> registros_{128};
  char rutaCodigos_[256] = {};
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
  std::unique_ptr<CBorradoFilas> lote_;  // while the grid deletes a selection
  // What the grid showed, kept at the first change so that Cancel gives it
  // back; a table only looked at costs no copy.
  std::unique_ptr<CVectorBloques<RegistroPunto>> mostrados_;
  void Respaldar();
};
