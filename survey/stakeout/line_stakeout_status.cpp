/*
 * Writes a two-part status, the station with the offset first and the height after it, and returns
 * whether the offset is within tolerance. The tolerances come from the global settings at each
 * call.
 */
#include "survey/stakeout/line_stakeout_status.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

int FormatearEstadoLinea(char* texto, std::size_t tamano, const EstadoLinea& e) {
  const RegistroConfiguracion& c = gConfiguracion;
  // Station 120.5 on a 100 m line shows as "DO> 120.50"; a station before P1 shows by its minus
  // sign.
  const char* marca = e.pk > e.longitud ? ">" : "";
  char linea[32] = "";
  if (e.linea) std::snprintf(linea, sizeof linea, "L %d", *e.linea);
  // An offset equal to the tolerance still counts as on the line, whereas the height test below is
  // strict.
  const int enLinea = std::fabs(e.desplazamiento) > c.TolTransversal ? 0 : 1;
  int n = enLinea ? std::snprintf(texto, tamano, "(%s)%s DO%s %0.2lf %s\n", e.modo, linea, marca, e.pk,
                                  ObtenerMensaje(1, 4, 51))
                  : std::snprintf(texto, tamano, "(%s)%s DO%s %0.2lf Dpl %0.2lf\n", e.modo, linea, marca, e.pk,
                                  e.desplazamiento);
  // If the first part failed or filled the buffer, tamano - n would wrap to a huge size, so the
  // height is left out. The result still holds.
  if (n < 0 || static_cast<std::size_t>(n) >= tamano) return enLinea;
  const double dz = std::fabs(e.z - e.cotaRasante);
  if (dz < c.TolVertical)
    std::snprintf(texto + n, tamano - n, "%s", ObtenerMensaje(1, 4, 62));
  else
    std::snprintf(texto + n, tamano - n, "%s %0.2lf %s %0.2lf", ObtenerMensaje(1, 9, 4), e.z,
                  ObtenerMensaje(1, 4, e.z < e.cotaRasante ? 60 : 61), dz);
  return enLinea;
}
