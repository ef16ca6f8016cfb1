#pragma once
// A whole points file through the active localisation (forward direction),
// written as "name X Y Z" lines. Runs on a worker: it reports progress
// through callbacks and stops before the next line when asked.
#include <cstdint>
#include <functional>

// Lines longer than this are skipped whole: a line split in two would make
// a second, made-up point.
inline constexpr int kLongitudLineaAplicar = 511;

struct ProgresoAplicacion {
  // Once each time the bytes read pass the next hundredth of the file, and
  // once at the end: the percentage and the two counts so far.
  std::function<void(int porcentaje, int leidos, int escritos)> avance;
  std::function<bool()> cancelado;
};

enum class ResultadoAplicacion {
  kHecho,
  kCancelado,
  kOrigenIlegible,   // missing or unreadable origin, or a read error
  kOrigenVacio,
  kErrorDestino,     // the destination cannot be opened, written or closed
};

struct CuentaAplicacion {
  int leidos = 0;
  int escritos = 0;
};

// Same file, by what both paths reach, not by their spelling.
bool MismoFichero(const char* ruta1, const char* ruta2);

ResultadoAplicacion AplicarSistemaLocalFichero(const char* origen, const char* destino,
                                               const ProgresoAplicacion& progreso, CuentaAplicacion* cuenta);
