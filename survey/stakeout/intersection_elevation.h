#pragma once
// The height of a point where two lines cross, from the heights at the
// ends of each line.
#include "shell/geometry/punto3d.h"

// The height at t on the line p1-p2, by the signed distance from p1 along
// it (behind p1 extrapolates backwards); unset when an end's height is
// unset or the line has no length.
double CotaSobreRecta(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& t);
// The mean of both lines' heights at t; unset when either is.
double CotaInterseccion(const CPunto3D& p1, const CPunto3D& p2, const CPunto3D& p3, const CPunto3D& p4,
                        const CPunto3D& t);
