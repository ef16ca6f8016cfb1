#pragma once
// Storing a staked point: the receiver observation line of the measured
// point and one results line that puts it beside the design point.
#include <string>

#include "gnss/current_position.h"
#include "shell/geometry/punto3d.h"

class CWnd;

inline constexpr std::size_t kLongitudCodigoReplanteo = 65;  // 64 characters

// What the screen hands to the store, fixed while it runs.
struct PuntoAGrabar {
  CPunto3D medido;
  CPunto3D proyecto;
  int conPuntoProyecto = 0;  // 0: the measured point stands for the design point
  const char* nombre = "";
  const char* descripcion = "";
  const char* etiqueta = "";
  const PosicionGPS* posicion = nullptr;
  char* ultimoCodigo = nullptr;  // kLongitudCodigoReplanteo bytes, offered at the prompt
};

// The results line: measured, code, description, design and design minus
// measured; an unset design Z gives an unset difference, and a tab or line
// break in the code or description a blank, so the line keeps its fields.
std::string LineaResultadoReplanteo(const char* hora, const char* fecha, const CPunto3D& medido, const char* codigo,
                                    const char* descripcion, const CPunto3D& proyecto);

// The store itself, with the caller's refresh suspended: 1 stored, 0 when
// there is no position, the surveyor refused the precision, or a file could
// not be written (its message shown; nothing written then).
int GrabarPuntoEnFicheros(CWnd* padre, const PuntoAGrabar& punto);
