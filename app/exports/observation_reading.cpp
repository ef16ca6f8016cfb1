/*
 * Reads an observation file line by line and hands each line, or each record split from it, to a
 * callback on the caller's thread. LeerPuntosObservados is a filter laid over
 * LeerLineasObservaciones, which owns the file handle, asks about cancelling before each line and
 * feeds AvanceLectura after it. The degree texts and the path helper stand apart and keep no
 * state.
 */
#include "app/exports/observation_reading.h"

#include <cstdio>
#include <cstring>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "shell/geometry/sexagesimal.h"

AvanceLectura::AvanceLectura(std::int64_t tamano, const AvisosLectura& avisos) : tamano_(tamano), avisos_(avisos) {}

void AvanceLectura::Linea(std::size_t bytes) {
  leidos_ += static_cast<std::int64_t>(bytes);
  if (tamano_ <= 0) return;
  // One call gives at most one step, however long the line. With a size of 1000, a first line of
  // 35 bytes passes the mark at 10 and steps once, while the percentage goes straight to 3.
  if (leidos_ >= siguiente_ * (tamano_ / 100)) {
    ++siguiente_;
    if (avisos_.paso) avisos_.paso();
  }
  int p = static_cast<int>(leidos_ * 100 / tamano_);
  if (p != porcentaje_) {
    porcentaje_ = p;
    if (avisos_.texto) avisos_.texto(p);
  }
}

ResultadoLectura LeerLineasObservaciones(const char* ruta, const AvisosLectura& avisos,
                                         const std::function<void(char* linea)>& porLinea) {
  const std::int64_t tamano = ruta ? plat::FileSize(ruta) : -1;
  FILE* f = tamano >= 0 ? plat::FOpen(ruta, "r") : nullptr;
  if (!f) return ResultadoLectura::kSinFichero;
  AvanceLectura avance(tamano, avisos);
  char linea[1025];
  ResultadoLectura r = ResultadoLectura::kLeido;
  while (std::fgets(linea, sizeof linea, f)) {
    if (avisos.cancelado && avisos.cancelado()) {
      r = ResultadoLectura::kCancelado;
      break;
    }
    // Measured before the callback, which gets a writable buffer and may cut the line.
    const std::size_t n = std::strlen(linea);
    porLinea(linea);
    avance.Linea(n);
  }
  std::fclose(f);
  return r;
}

ResultadoLectura LeerPuntosObservados(const char* ruta, const char* ficheroPuntos, const AvisosLectura& avisos,
                                      const std::function<void(const RegistroGPS&)>& porPunto) {
  // Both sides are reduced to their bare names, so the folder plays no part in the match.
  const std::string soloNombre = ficheroPuntos && ficheroPuntos[0] ? NombreDeRuta(ficheroPuntos) : "";
  CFicheroGPS fichero;
  RegistroGPS r;
  return LeerLineasObservaciones(ruta, avisos, [&](char* linea) {
    if (linea[0] == '\0' || linea[0] == '\n' || linea[0] == '\r' || linea[0] == '#') return;
    if (!fichero.LeerLinea(r, linea)) return;
    if (!soloNombre.empty() && !plat::EqualsNoCase(NombreDeRuta(r.ficheroPuntos), soloNombre)) return;
    porPunto(r);
  });
}

std::string NombreDeRuta(const std::string& ruta) {
  std::size_t i = ruta.find_last_of('\\');
  return i == std::string::npos ? ruta : ruta.substr(i + 1);
}

const char* TextoGradosObservacion(double valor, char positivo, char negativo, char* texto, std::size_t tamano) {
  int g = 0, m = 0;
  double s = 0.0;
  SepararSexagesimalNMEA(valor, g, m, s, 4);
  // The sign shows as the letter; zero takes the positive one.
  std::snprintf(texto, tamano, "%d\xB0 %d' %0.4lf'' %c", g, m, s, valor < 0 ? negativo : positivo);
  return texto;
}

std::string TextoGradosObservacion(double valor, char positivo, char negativo) {
  char t[64];
  return TextoGradosObservacion(valor, positivo, negativo, t, sizeof t);
}
