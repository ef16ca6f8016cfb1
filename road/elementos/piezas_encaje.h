#pragma once
// Small pieces the list's fits share.
#include "road/elementos/elemento_arco.h"

// The record of an arc from its start, start azimuth, signed record radius
// and length.
RegistroElementoEje RegistroArco(const CPunto3D& inicio, double acimut, double radioRegistro, double longitud);
// The arc from a start, start azimuth and signed record radius to the point
// of its circle where the travel azimuth is acimutFinal; false for no sweep.
bool ArcoHasta(CElementoArco& a, const CPunto3D& inicio, double acimut, double radioRegistro, double acimutFinal);
// Travel azimuth of an arc at a point of its circle, in the arc's own sense.
double AcimutEnCircunferencia(const CElementoArco& b, const CPunto3D& q);
// The arc starts, or ends, at a point of its circle.
void FijarInicioArco(CElementoArco& y, const CPunto3D& t);
void FijarFinArco(CElementoArco& x, const CPunto3D& t);
