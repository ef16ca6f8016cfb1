#include "crsui/observation_shift.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "crsui/bounded_lines.h"
#include "platform/core/files.h"
#include "shell/geometry/sexagesimal.h"
#include "shell/message_catalogue.h"

namespace {

// A whole number in [0, maximo], digits only.
bool Entero(const std::string& t, int maximo, int* v) {
  if (t.empty() || t.size() > 4) return false;
  int n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n > maximo) return false;
  *v = n;
  return true;
}

bool Numero(const std::string& t, double* v) {
  if (t.empty()) return false;
  char* fin = nullptr;
  const double d = std::strtod(t.c_str(), &fin);
  if (!fin || *fin || !std::isfinite(d)) return false;
  *v = d;
  return true;
}

bool Angulo(const std::string (&t)[3], int maximo, double* v) {
  int g, m;
  double s;
  if (!Entero(t[0], maximo, &g) || !Entero(t[1], 59, &m) || !Numero(t[2], &s) || s < 0.0 || s >= 60.0 ||
      t[2][0] == '-' || t[2][0] == '+')
    return false;
  const double d = g + m / 60.0 + s / 3600.0;
  if (d > maximo) return false;
  *v = d;
  return true;
}

double GradosNMEA(double v) {
  const double a = std::fabs(v);
  const double g = std::floor(a / 100.0);
  const double d = g + (a - g * 100.0) / 60.0;
  return v < 0 ? -d : d;
}

// Reads the file's accepted records, calling cada(record, index) until it
// returns false; progress by bytes.
template <class Cada>
ResultadoTraslado Recorrer(std::FILE* f, std::int64_t tamano, const ProgresoTraslado& progreso, Cada cada) {
  char linea[kLongitudLineaObservaciones + 2];
  std::size_t bytes;
  bool larga;
  std::int64_t hechos = 0;
  int pasos = 0, indice = 0;
  CFicheroGPS lector;
  while (true) {
    if (progreso.cancelado && progreso.cancelado()) return ResultadoTraslado::kCancelado;
    if (!LeerLineaAcotada(f, linea, sizeof linea, &bytes, &larga)) break;
    hechos += static_cast<std::int64_t>(bytes);
    RegistroGPS r;
    if (!larga && linea[0] != '#' && lector.LeerLinea(r, linea)) {
      if (!cada(r, indice++)) return ResultadoTraslado::kHecho;
    }
    bool paso = false;
    while (pasos < 100 && tamano > 0 && hechos * 100 >= static_cast<std::int64_t>(pasos + 1) * tamano) {
      ++pasos;
      paso = true;
    }
    if (paso && progreso.porcentaje) progreso.porcentaje(pasos);
  }
  return ResultadoTraslado::kHecho;
}

}  // namespace

int LeerNuevaBase(const TextosNuevaBase& t, double* latitud, double* longitud, double* altura) {
  double la, lo, h;
  if (!Angulo(t.latitud, 90, &la)) return 142;
  if (!Angulo(t.longitud, 180, &lo)) return 143;
  if (!Numero(t.altura, &h)) return 144;
  *latitud = t.sur ? -la : la;
  *longitud = t.oeste ? -lo : lo;
  *altura = h;
  return 0;
}

ResultadoTraslado ListarObservaciones(const char* ruta, std::vector<std::string>* entradas,
                                      const ProgresoTraslado& progreso) {
  entradas->clear();
  const std::int64_t tamano = plat::FileSize(ruta ? ruta : "");
  std::FILE* f = tamano < 0 ? nullptr : plat::FOpen(ruta, "rb");
  if (!f) return ResultadoTraslado::kSinFichero;
  const std::string base = ObtenerMensaje(0, 1, 82), punto = ObtenerMensaje(1, 2, 67);
  const ResultadoTraslado r = Recorrer(f, tamano, progreso, [&](const RegistroGPS& g, int) {
    entradas->push_back((g.tipo == 'B' ? base : punto) + " " + g.nombre + "  " + g.fecha + " " + g.hora);
    return true;
  });
  std::fclose(f);
  return r;
}

std::string LineaTrasladada(const RegistroGPS& r, double dLatitud, double dLongitud, double dAltura) {
  const double la = GradosNMEA(r.latitud) + dLatitud, lo = GradosNMEA(r.longitud) + dLongitud;
  int g1, m1, g2, m2;
  double s1, s2;
  SepararSexagesimal(la, g1, m1, s1, 7);
  SepararSexagesimal(lo, g2, m2, s2, 7);
  char texto[512];
  std::snprintf(texto, sizeof texto, "%s,%d %d %0.7lf %c,%d %d %0.7lf %c,%0.3lf,%s\n", r.nombre, g1, m1, s1,
                la < 0 ? 'S' : 'N', g2, m2, s2, lo < 0 ? 'W' : 'E', r.altura + dAltura, r.codigo);
  return texto;
}

ResultadoTraslado TrasladarObservaciones(const char* ruta, const char* destino, const Traslado& t,
                                         const ProgresoTraslado& progreso, int* escritos) {
  int cuenta = 0;
  if (escritos) *escritos = 0;
  Traslado m = t;
  if (m.ultimo < m.primero) std::swap(m.primero, m.ultimo);
  const std::int64_t tamano = plat::FileSize(ruta ? ruta : "");
  std::FILE* f = tamano < 0 ? nullptr : plat::FOpen(ruta, "rb");
  if (!f) return ResultadoTraslado::kSinFichero;
  bool hallada = false;
  double dLat = 0, dLon = 0, dH = 0;
  ResultadoTraslado r = Recorrer(f, tamano, progreso, [&](const RegistroGPS& g, int i) {
    if (i != m.base) return true;
    dLat = m.latitud - GradosNMEA(g.latitud);
    dLon = m.longitud - GradosNMEA(g.longitud);
    dH = m.altura - g.altura;
    hallada = true;
    return false;
  });
  std::fclose(f);
  if (r != ResultadoTraslado::kHecho) return r;
  if (!hallada) return ResultadoTraslado::kSinBase;
  std::FILE* out = plat::FOpen(destino ? destino : "", "wb");
  if (!out) return ResultadoTraslado::kErrorDestino;
  f = plat::FOpen(ruta, "rb");
  if (!f) {
    std::fclose(out);
    return ResultadoTraslado::kSinFichero;
  }
  bool fallo = false;
  r = Recorrer(f, tamano, progreso, [&](const RegistroGPS& g, int i) {
    if (i < m.primero) return true;
    const std::string linea = LineaTrasladada(g, dLat, dLon, dH);
    if (std::fputs(linea.c_str(), out) < 0) {
      fallo = true;
      return false;
    }
    ++cuenta;
    return i < m.ultimo;
  });
  std::fclose(f);
  if (std::ferror(out)) fallo = true;
  if (std::fclose(out) != 0) fallo = true;
  if (escritos) *escritos = cuenta;
  if (fallo) return ResultadoTraslado::kErrorDestino;
  return r;
}
