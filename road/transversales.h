#pragma once
// A set of cross-section points read from a section file. The queries over
// sections build on this set; here are the file operations the job's data
// files need: read, sort by station then offset, write.
#include "road/punto_transversal.h"
#include "shell/block_vector.h"

class CTransversales {
 public:
  CTransversales() = default;
  virtual ~CTransversales();

  // Empties the points, then appends every readable line in file order; the
  // number of points (0 when the file cannot be opened).
  int LeerFichero(const char* ruta);
  // Rewrites the file whole with every point in set order; 1, or 0 with the
  // previous file kept.
  int GrabarFichero(const char* ruta);
  // By station, then offset (not stable).
  void Ordenar();

  CVectorBloques<PuntoTransversal>& Puntos() { return puntos_; }
  const CVectorBloques<PuntoTransversal>& Puntos() const { return puntos_; }

 private:
  CVectorBloques<PuntoTransversal> puntos_{128};
};
