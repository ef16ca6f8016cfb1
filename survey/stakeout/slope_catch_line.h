#pragma once
// The catch line of the slope stake-out: the line of the design section on
// the rover's side that it meets at its own height, at a section or
// interpolated between the two around the station.
#include "road/elemento_rasante.h"
#include "road/transversales.h"
#include "shell/geometry/punto3d.h"

// Side 0 left, 1 right. With setting out by codes the line runs from the
// point with the initial code towards the one with the final code. Without
// a section at the station the grade line (its vertices, none: nv 0) carries
// the axis. 1 with A (inner) and B (100 m of offset further out) as (offset,
// elevation, 0); 0 with the two texts of the failure, A and B untouched.
int CalcularLineaTalud(double pk, double h, int lado, int porCodigos, const char* codigoInicial,
                       const char* codigoFinal, const CTransversales& secciones, const ElementoRasante* rasante, int nv,
                       PuntoXYZ& a, PuntoXYZ& b, TextosTransversal* textos);
