#pragma once
// Plan lines, segments and polygons with the program's fixed tolerances.
// z is ignored unless a helper says otherwise.
#include "shell/geometry/punto3d.h"

#include <cstddef>

void CopiarPunto3D(PuntoXYZ& dst, const PuntoXYZ& src);
bool PuntosCoincidentes(const PuntoXYZ& p, const PuntoXYZ& q);  // x, y and z
double PendienteRecta(const PuntoXYZ& p1, const PuntoXYZ& p2);
// y = m x + b; a vertical line gets m = 9e9. Returns b.
double EcuacionRecta(const PuntoXYZ& p1, const PuntoXYZ& p2, double& m, double& b);
// On the infinite line, by the vertical residual.
bool PuntoEnRecta(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q);
bool PuntoEnRectaTolerancia(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q, double tol);
bool PuntoSobreSegmento(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q);
bool PuntoEnSegmento(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& q, double tol);
bool InterseccionPorPendientes(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& p3,
                               const PuntoXYZ& p4, PuntoXYZ& out);
// A shared end point wins even on parallel lines; the flags limit the
// answer to the first and/or second segment.
bool InterseccionRectas(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& p3, const PuntoXYZ& p4,
                        bool enSegmento1, bool enSegmento2, PuntoXYZ& out);
void DesplazarPuntoNorte(const PuntoXYZ& src, PuntoXYZ& out, double d);
bool PuntoEnRectangulo(const PuntoXYZ& c1, const PuntoXYZ& q, const PuntoXYZ& c2);
void RestarVector3D(PuntoXYZ& a, const PuntoXYZ& b);
void SumarVector3D(PuntoXYZ& a, const PuntoXYZ& b);
// Each coordinate separately; no points leaves both outputs as they were.
void ExtensionPuntos(const PuntoXYZ* puntos, std::size_t n, PuntoXYZ& min, PuntoXYZ& max);
// Even-odd test on the polygon closed from the last point to the first.
bool PuntoEnPoligono(const PuntoXYZ* puntos, std::size_t n, const PuntoXYZ& q);

#include <vector>

#include "shell/block_vector.h"

// The same over a block vector of point records with X, Y and Z (the job's
// points as the point-selection dialog leaves them).
template <class Registro>
void ExtensionPuntos(const CVectorBloques<Registro>& registros, PuntoXYZ& min, PuntoXYZ& max) {
  std::vector<PuntoXYZ> p;
  for (int i = 0; i < registros.Numero(); ++i) p.emplace_back(registros[i].X, registros[i].Y, registros[i].Z);
  ExtensionPuntos(p.data(), p.size(), min, max);
}

template <class Registro>
bool PuntoEnPoligono(const CVectorBloques<Registro>& registros, const PuntoXYZ& q) {
  std::vector<PuntoXYZ> p;
  for (int i = 0; i < registros.Numero(); ++i) p.emplace_back(registros[i].X, registros[i].Y, registros[i].Z);
  return PuntoEnPoligono(p.data(), p.size(), q);
}
