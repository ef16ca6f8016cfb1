#include <cmath>
#include <cstdio>

#include "gnss/current_position.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_systems.h"
#include "shell/geometry/angulos.h"

namespace {

// WGS84 earth-centred to geographic (degrees), by Bowring's iteration.
void AGeografica(double x, double y, double z, double& lat, double& lon, double& h) {
  const double a = 6378137.0, f = 1.0 / 298.257223563, e2 = f * (2.0 - f);
  double p = std::hypot(x, y);
  lon = std::atan2(y, x);
  double fi = std::atan2(z, p * (1.0 - e2));
  for (int i = 0; i < 10; ++i) {
    double n = a / std::sqrt(1.0 - e2 * std::sin(fi) * std::sin(fi));
    h = p / std::cos(fi) - n;
    fi = std::atan2(z, p * (1.0 - e2 * n / (n + h)));
  }
  double n = a / std::sqrt(1.0 - e2 * std::sin(fi) * std::sin(fi));
  h = p / std::cos(fi) - n;
  lat = fi * 180.0 / kPi;
  lon = lon * 180.0 / kPi;
}

}  // namespace

int LeerPosicionBaseGPS(PosicionBaseGPS* base) {
  if (!base || !GPSObtenerPosicionBase(base)) return 0;
  // Receivers that report the station earth-centred only: its geographic
  // position follows from it.
  if ((base->latitud == kGPSSinValor || base->longitud == kGPSSinValor) && base->x != kGPSSinValor) {
    double lat, lon, h;
    AGeografica(base->x, base->y, base->z, lat, lon, h);
    base->latitud = nmea::AGGMM(lat), base->longitud = nmea::AGGMM(lon), base->altura = h;
  }
  return 1;
}

int DatosBaseGPS(int forma, double* x, double* y, double* z, double* distancia, char* texto) {
  PosicionBaseGPS base;
  if (!LeerPosicionBaseGPS(&base)) return 0;
  PosicionGPS movil;
  movil.pruebaCongelada = 0;
  if (!ObtenerPosicionGPS(movil)) return 0;
  double bx, by, bz;
  if (!ProyectarPosicionGPS(&bx, &by, &bz, base.latitud, base.longitud, base.altura)) return 0;
  if (distancia) *distancia = std::hypot(bx - movil.xProyectada, by - movil.yProyectada);
  if (texto) {
    if (base.numero == -1)
      std::snprintf(texto, kLongitudTextoBase, "%.12s(-)", base.nombre);
    else
      std::snprintf(texto, kLongitudTextoBase, "%.12s(%d)", base.nombre, base.numero);
  }
  if (forma == 0) {
    *x = base.latitud, *y = base.longitud, *z = base.altura;
  } else {
    *x = bx, *y = by, *z = bz;
    if (forma == 3 && !AplicarSistemaLocal(x, y, z, 1, 1)) return 0;
  }
  return 1;
}
