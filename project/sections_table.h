#pragma once
// Cross-section points as a table edited in place: a section file written
// back (with its station index) when the user accepts it, or a set of
// points in memory for the screens that fill one.
#include "project/grid_table.h"
#include "road/transversales.h"

class CTablaTransversales : public CTablaGrid {
 public:
  CTablaTransversales();
  explicit CTablaTransversales(const char* ruta);
  ~CTablaTransversales() = default;

  void FijarMostrarUltimos(bool si) { MostrarUltimosRegistros = si ? 1 : 0; }
  void Cargar();
  void Mostrar(int modo);
  // Sorts and writes the file, then rebuilds its index; 1, or 0 after the
  // message naming what failed. A table without a file writes nothing.
  int Grabar();

  void FilaBorrada(int fila) override;
  void CeldaEditada(int fila, int columna, const char* texto) override;
  void FilaInsertada() override;
  bool HayDatos() override { return secciones_.Puntos().Numero() > 0; }

  CTransversales& Secciones() { return secciones_; }

 private:
  void Columnas();

  CTransversales secciones_;
  ListaColumnas columnas_{128};
  CEnlaceGrid enlace_;
  char ruta_[256] = {};
};
