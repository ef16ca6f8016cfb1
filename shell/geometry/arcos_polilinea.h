#pragma once
// Arcs of polyline segments given by a bulge (tan of a quarter of the
// included angle, positive counter-clockwise), polyline measures, and the
// densification of a drawing polyline's arcs into short chords.
#include "shell/geometry/punto3d.h"

struct VerticeDxf {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double abultamiento = 0.0;  // bends the segment from this vertex to the next
};

// The working form of a polyline-like drawing entity. The vertex array is
// owned (allocated zero-filled with std::calloc).
struct PolilineaDxf {
  VerticeDxf* vertices = nullptr;
  int numVertices = 0;
  int capacidad = 0;
  char capa[36] = {};
  int color = 0;
  int cerrada = 0;
};

void PuntoMedio3D(const CPunto3D& a, const CPunto3D& b, CPunto3D& out);
double FlechaArco(const VerticeDxf& p, const VerticeDxf& q);  // signed sagitta
// False for three collinear points (outputs untouched).
bool CirculoTresPuntos(const CPunto3D& inicio, const CPunto3D& medio, const CPunto3D& fin, CPunto3D& centro,
                       double& radio, double& acimutInicio, double& acimutFin);
// Arc of the segment p -> q bent by p's bulge; a zero bulge gives radius and
// azimuths 0.
void ArcoDesdeVertice(const VerticeDxf& p, const VerticeDxf& q, CPunto3D& centro, double& radio,
                      double& acimutInicio, double& acimutFin);
double LongitudSegmento(const VerticeDxf& p, const VerticeDxf& q);
// Straight-sided plan area, either winding; 0 below three vertices.
double AreaPoligono(int n, const VerticeDxf* vertices);
// Replaces every arc by vertices along it. 1 done, 0 when the room computed
// for the new vertices ran out (the vertices added so far stay) or for a
// polyline without vertices.
int DensificarArcosPolilinea(PolilineaDxf& polilinea);
// A deep copy with an array of the source's capacity. 1, or 0 when it
// cannot be allocated.
int CopiarPolilineaDxf(const PolilineaDxf& origen, PolilineaDxf& destino);
void LiberarPolilineaDxf(PolilineaDxf& polilinea);
