#pragma once
// A line P1-P2 as a straight alignment of four records, extended 1000 m
// beyond each end, so that station and offset come from the road model.
#include <vector>

#include "shell/geometry/punto3d.h"
#include "shell/geometry/registro_eje.h"

inline constexpr int kRegistrosLinea = 4;
inline constexpr double kProlongacionLinea = 1000.0;

// Room for five zeroed records, four filled: P1 at station 0, P2 at its
// horizontal length. 0 when the room could not be had.
int CrearRegistrosLinea(std::vector<RegistroEje>& registros, const CPunto3D& p1, const CPunto3D& p2);
