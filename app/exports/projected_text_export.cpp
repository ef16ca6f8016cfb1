// Numbered grid points from the GGA sentences of a receiver log.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/exports/export_output.h"
#include "app/exports/observation_exports.h"
#include "gnss/receiver_systems.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The sentence without its line end and checksum; false when a checksum is
// there and wrong.
bool Frase(const char* linea, std::string& frase) {
  frase = linea;
  while (!frase.empty() && (frase.back() == '\n' || frase.back() == '\r')) frase.pop_back();
  std::size_t asterisco = frase.find('*');
  if (asterisco == std::string::npos) return true;
  if (asterisco + 3 != frase.size()) return false;
  int alto = Hex(frase[asterisco + 1]), bajo = Hex(frase[asterisco + 2]);
  if (alto < 0 || bajo < 0) return false;
  unsigned char suma = 0;
  for (std::size_t i = 1; i < asterisco; ++i) suma ^= static_cast<unsigned char>(frase[i]);
  frase.resize(asterisco);
  return suma == alto * 16 + bajo;
}

// Fields split at every comma, empty ones kept, so none shifts the next.
std::vector<std::string> Campos(const std::string& frase) {
  std::vector<std::string> c;
  std::size_t i = 0;
  for (;;) {
    std::size_t coma = frase.find(',', i);
    c.push_back(frase.substr(i, coma == std::string::npos ? std::string::npos : coma - i));
    if (coma == std::string::npos) break;
    i = coma + 1;
  }
  return c;
}

bool Numero(const std::string& t, double& v) {
  if (t.empty()) return false;
  char* fin = nullptr;
  v = std::strtod(t.c_str(), &fin);
  return fin && *fin == '\0';
}

// Latitude, longitude (signed ddmm.mmmm) and ellipsoidal height of a GGA
// sentence with a fix; false for any other line.
bool PosicionGGA(const char* linea, double& lat, double& lon, double& altura) {
  if (std::strncmp(linea, "$", 1) != 0 || std::strlen(linea) < 6 || std::strncmp(linea + 3, "GGA,", 4) != 0)
    return false;
  std::string frase;
  if (!Frase(linea, frase)) return false;
  std::vector<std::string> c = Campos(frase);
  if (c.size() < 12) return false;
  double calidad = 0, alt = 0, separacion = 0;
  if (!Numero(c[6], calidad) || calidad <= 0) return false;
  if (!Numero(c[2], lat) || !Numero(c[4], lon) || !Numero(c[9], alt) || !Numero(c[11], separacion)) return false;
  if (c[3] == "S" || c[3] == "s") lat = -lat;
  if (c[5] == "W" || c[5] == "w") lon = -lon;
  altura = alt + separacion;
  return true;
}

}  // namespace

ResultadoExportacion EscribirTextoProyectado(const char* entrada, const char* salida) {
  ResultadoExportacion r;
  FILE* f = entrada && entrada[0] ? plat::FOpen(entrada, "rb") : nullptr;
  if (!f) {
    r.estado = EstadoExportacion::kSinObservaciones;
    return r;
  }
  SalidaExportacion out;
  // The log itself as the output would be read while it is replaced.
  if (plat::EqualsNoCase(entrada, salida ? salida : "") || !out.Abrir(salida)) {
    std::fclose(f);
    r.estado = EstadoExportacion::kErrorSalida;
    return r;
  }
  char linea[512];
  while (std::fgets(linea, sizeof linea, f)) {
    double lat, lon, altura, x, y, z;
    if (!PosicionGGA(linea, lat, lon, altura)) continue;
    if (!ProyectarPosicionGPS(&x, &y, &z, lat, lon, altura)) continue;
    char t[160];
    std::snprintf(t, sizeof t, "%ld %0.3lf %0.3lf %0.3lf\n", r.puntos + 1, x, y, z);
    if (out.Escribir(t)) ++r.puntos;
  }
  std::fclose(f);
  if (!out.Terminar()) r.estado = EstadoExportacion::kErrorSalida;
  return r;
}
