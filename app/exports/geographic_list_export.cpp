// The geographic list of recorded WGS 84 positions.
#include <cstdio>

#include "app/exports/export_output.h"
#include "app/exports/observation_exports.h"
#include "shell/geometry/sexagesimal.h"

namespace {

// "d m s.sssssss H": seven decimals of a second, carried when they round to 60.
std::string Angulo(double valor, char positivo, char negativo) {
  int g = 0, m = 0;
  double s = 0.0;
  SepararSexagesimalNMEA(valor, g, m, s, 7);
  char t[64];
  std::snprintf(t, sizeof t, "%d %d %0.7lf %c", g, m, s, valor < 0 ? negativo : positivo);
  return t;
}

}  // namespace

ResultadoExportacion EscribirListaGeografica(const char* observaciones, const char* salida,
                                             const char* ficheroPuntos, const AvisosLectura& avisos) {
  ResultadoExportacion r;
  SalidaExportacion out;
  if (!out.Abrir(salida)) {
    r.estado = EstadoExportacion::kErrorSalida;
    return r;
  }
  ResultadoLectura leido = LeerPuntosObservados(observaciones, ficheroPuntos, avisos, [&](const RegistroGPS& p) {
    std::string linea = std::string(p.nombre) + "," + Angulo(p.latitud, 'N', 'S') + "," +
                        Angulo(p.longitud, 'E', 'W');
    char altura[48];
    std::snprintf(altura, sizeof altura, ",%0.3lf,", p.altura);
    linea += altura;
    linea += p.codigo;
    linea += "\n";
    if (out.Escribir(linea)) ++r.puntos;
  });
  if (leido != ResultadoLectura::kLeido) {
    out.Abandonar();
    r.estado = leido == ResultadoLectura::kCancelado ? EstadoExportacion::kCancelado
                                                      : EstadoExportacion::kSinObservaciones;
    return r;
  }
  if (!out.Terminar()) r.estado = EstadoExportacion::kErrorSalida;
  return r;
}
