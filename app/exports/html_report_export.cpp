// The observation report: one HTML table row per recorded point.
#include <cstdio>

#include "app/exports/html_report.h"
#include "app/exports/observation_exports.h"
#include "shell/message_catalogue.h"

namespace {

struct Componente {
  int lista[3], cabecera[3];
};
constexpr Componente kComponentes[kComponentesInforme] = {
    {{0, 8, 140}, {0, 8, 140}}, {{0, 8, 141}, {0, 8, 141}}, {{0, 1, 85}, {0, 1, 85}},   {{1, 5, 40}, {1, 5, 40}},
    {{0, 8, 134}, {0, 8, 134}}, {{0, 8, 135}, {0, 8, 135}}, {{0, 8, 136}, {1, 9, 141}}, {{0, 8, 137}, {1, 4, 4}},
    {{0, 8, 143}, {1, 2, 54}},  {{0, 8, 144}, {0, 8, 144}}, {{0, 8, 142}, {1, 9, 140}}, {{0, 8, 139}, {1, 2, 8}},
    {{0, 8, 138}, {1, 2, 9}},   {{1, 2, 61}, {1, 2, 61}},
};

// The cell text of a component, in the caller's buffer (one per cell of
// every point: no text is made on the heap).
const char* Celda(const RegistroGPS& p, int componente, char* t, std::size_t n) {
  switch (componente) {
    case 0: return p.fecha;
    case 1: return p.hora;
    case 2: return p.nombre;
    case 3: return p.nombreBase;
    case 4: return TextoGradosObservacion(p.latitud, 'N', 'S', t, n);
    case 5: return TextoGradosObservacion(p.longitud, 'E', 'W', t, n);
    case 6: std::snprintf(t, n, "%0.3lf", p.altura); return t;
    case 7: std::snprintf(t, n, "%0.3lf", p.alturaAntena); return t;
    case 8: return p.textoSolucion;
    case 9: std::snprintf(t, n, "%0.1lf", p.pdop); return t;
    case 10: std::snprintf(t, n, "%d", p.satelites); return t;
    case 11: std::snprintf(t, n, "%0.3lf", p.hp); return t;
    case 12: std::snprintf(t, n, "%0.3lf", p.vp); return t;
    default: return p.codigo;
  }
}

bool Valido(int c) { return c >= 0 && c < kComponentesInforme; }

}  // namespace

const char* TextoListaComponente(int c) {
  if (!Valido(c)) return "";
  const int* m = kComponentes[c].lista;
  return ObtenerMensaje(m[0], m[1], m[2]);
}

const char* TextoCabeceraComponente(int c) {
  if (!Valido(c)) return "";
  const int* m = kComponentes[c].cabecera;
  return ObtenerMensaje(m[0], m[1], m[2]);
}

ResultadoExportacion EscribirInformeObservaciones(const char* observaciones, const char* salida,
                                                  const std::vector<int>& componentes, const AvisosLectura& avisos) {
  ResultadoExportacion r;
  const std::string ruta = observaciones ? observaciones : "";
  CInformeHTML informe(salida, ruta.c_str(), "-", NombreDeRuta(ruta).c_str(), "", "", "#ffffcc", "#000000",
                       "#ffffcc", "#ffffcc");
  if (!informe.Abierto()) {
    r.estado = EstadoExportacion::kErrorSalida;
    return r;
  }
  informe.AbrirFilaTitulos();
  for (int c : componentes)
    if (Valido(c)) informe.EscribirTitulo(TextoCabeceraComponente(c));
  informe.CerrarFilaTitulos();
  ResultadoLectura leido = LeerPuntosObservados(observaciones, "", avisos, [&](const RegistroGPS& p) {
    informe.AbrirFila();
    char t[96];
    for (int c : componentes)
      if (Valido(c)) informe.EscribirCelda(Celda(p, c, t, sizeof t));
    if (informe.CerrarFila()) ++r.puntos;
  });
  if (leido != ResultadoLectura::kLeido) {
    r.estado = leido == ResultadoLectura::kCancelado ? EstadoExportacion::kCancelado
                                                      : EstadoExportacion::kSinObservaciones;
    return r;  // the page is dropped and the old file kept
  }
  informe.EscribirPie();
  if (!informe.Terminar()) r.estado = EstadoExportacion::kErrorSalida;
  return r;
}
