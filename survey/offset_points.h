#pragma once
// Points that cannot be occupied, computed from known points and measured
// distances: azimuth and distance, two or three distances, along a line.
#include "shell/geometry/punto3d.h"

// From the reference point at an azimuth in gons (any turn) and distance.
PuntoXYZ PuntoPorAcimutDistancia(const PuntoXYZ& ref, double distancia, double acimut, double desnivel);

// The two crossings of the circles d1 around P1 and d2 around P2, in plan
// (Z = 0): izquierda/derecha as seen from P1 towards P2. 0 when there is
// none: a zero distance, or the angle at P1 off the allowed range.
int PuntosDosDistancias(const PuntoXYZ& p1, const PuntoXYZ& p2, double d1, double d2, PuntoXYZ& izquierda,
                        PuntoXYZ& derecha);

// Of the two crossings, the one whose distance to P3 fits d3 better. 0 when
// there is no crossing, or both fit within 0.001 m of each other.
int PuntoTresDistancias(const PuntoXYZ& p1, const PuntoXYZ& p2, const PuntoXYZ& p3, double d1, double d2, double d3,
                        PuntoXYZ& punto);

// On the line P1-P2 from P2: beyond it for a positive distance, back towards
// P1 for a negative one.
PuntoXYZ PuntoEnLinea(const PuntoXYZ& p1, const PuntoXYZ& p2, double distancia, double desnivel);
