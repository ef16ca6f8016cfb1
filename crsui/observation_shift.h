#pragma once
// Observations of a base set up on approximate coordinates moved to its true
// position: every record between two marks shifted by the base's error in
// latitude, longitude and ellipsoidal height, written as WGS 84 lines.
#include <functional>
#include <string>
#include <vector>

#include "gnss/observation_file.h"

// Lines longer than this are skipped whole.
inline constexpr int kLongitudLineaObservaciones = 1023;

struct ProgresoTraslado {
  std::function<void(int porcentaje)> porcentaje;  // each time it grows
  std::function<bool()> cancelado;
};

// The new base as typed: degrees, minutes, seconds of both, the height, and
// the hemisphere radios (sur: S, oeste: W).
struct TextosNuevaBase {
  std::string latitud[3], longitud[3], altura;
  bool sur = false, oeste = true;
};
// 0 and the position in signed decimal degrees and metres, or the index in
// group 9 of file 1 of what is wrong: 142 latitude, 143 longitude, 144
// height. Degrees 0 to 90 (180), minutes 0 to 59 and seconds below 60,
// unsigned: the hemisphere gives the sign.
int LeerNuevaBase(const TextosNuevaBase& t, double* latitud, double* longitud, double* altura);

enum class ResultadoTraslado { kHecho, kCancelado, kSinFichero, kSinBase, kErrorDestino };

// The accepted records as the list shows them, in order.
ResultadoTraslado ListarObservaciones(const char* ruta, std::vector<std::string>* entradas,
                                      const ProgresoTraslado& progreso);

// The line written for one record moved by the shift (degrees, metres).
std::string LineaTrasladada(const RegistroGPS& r, double dLatitud, double dLongitud, double dAltura);

struct Traslado {
  int base = -1, primero = -1, ultimo = -1;  // accepted records, from 0
  double latitud = 0, longitud = 0, altura = 0;  // the true base
};
ResultadoTraslado TrasladarObservaciones(const char* ruta, const char* destino, const Traslado& t,
                                         const ProgresoTraslado& progreso, int* escritos);
