#pragma once
// The status of a rover against a line: station from P1 (">" beyond P2),
// offset or "on the line", and the height against the line's grade.
#include <cstddef>

struct EstadoLinea {
  const char* modo;      // the caption shown in parentheses
  const int* linea;      // the parallel's number, or null for the line itself
  double longitud;       // horizontal length P1-P2
  double pk, desplazamiento, z;
  double cotaRasante;    // the grade's height at the station
};

// Writes the status; 1 when the offset is within the across tolerance.
int FormatearEstadoLinea(char* texto, std::size_t tamano, const EstadoLinea& e);
