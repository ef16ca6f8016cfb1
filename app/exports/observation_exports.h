#pragma once
// The writers of the observation exports: plain functions that the viewer
// runs once every question is answered. Each writes beside the output and
// replaces it only when every write succeeded, so a failure or a cancel
// keeps the old file as it was.
#include <string>
#include <vector>

#include "app/exports/observation_reading.h"

enum class EstadoExportacion {
  kHecho,
  kCancelado,
  kSinObservaciones,  // the observation (or sentence) file does not open
  kErrorSalida,       // the output cannot be made or written
};

struct ResultadoExportacion {
  EstadoExportacion estado = EstadoExportacion::kHecho;
  long puntos = 0;
};

// The geographic list: "name,d m s.sssssss H,d m s.sssssss H,height,code"
// per point, which the geographic-list reader reads back. ficheroPuntos
// empty: every point.
ResultadoExportacion EscribirListaGeografica(const char* observaciones, const char* salida,
                                             const char* ficheroPuntos, const AvisosLectura& avisos);

// A KML document (UTF-8): a folder of points, or (comoLinea) one line
// through the points of the point file in file order, named after it.
ResultadoExportacion EscribirKML(const char* observaciones, const char* salida, const char* ficheroPuntos,
                                 bool comoLinea, const AvisosLectura& avisos);

// The components of the HTML report (entry indexes of its list, 0 to 13).
inline constexpr int kComponentesInforme = 14;
// The report page with one column per component, in the order given.
ResultadoExportacion EscribirInformeObservaciones(const char* observaciones, const char* salida,
                                                  const std::vector<int>& componentes, const AvisosLectura& avisos);
// The list text and the header text of a component.
const char* TextoListaComponente(int componente);
const char* TextoCabeceraComponente(int componente);

// Numbered projected points "n X Y Z" from the GGA sentences of a log (fix
// quality above 0, checksum right when present).
ResultadoExportacion EscribirTextoProyectado(const char* entrada, const char* salida);
