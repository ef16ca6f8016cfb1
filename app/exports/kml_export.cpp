// Recorded WGS 84 positions as a KML document of points or of one line.
#include <cctype>
#include <cstdio>

#include "app/exports/export_output.h"
#include "app/exports/markup_text.h"
#include "app/exports/observation_exports.h"
#include "platform/core/text.h"
#include "project/point_lists.h"
#include "shell/message_catalogue.h"

namespace {

// A program text inside the document: UTF-8, as the declaration says, and escaped.
std::string Texto(std::string_view t) { return EscaparMarcado(plat::Cp1252ToUtf8(t)); }

// KML takes longitude before latitude, so lon is printed first although the latitude is converted
// first; the height closes the triple with three decimals.
std::string Coordenadas(const RegistroGPS& p) {
  double lat = 0.0, lon = 0.0;
  ConvertirGGMMADecimal(lat, p.latitud);
  ConvertirGGMMADecimal(lon, p.longitud);
  char t[160];
  std::snprintf(t, sizeof t, "%0.15lf,%0.15lf,%0.3lf", lon, lat, p.altura);
  return t;
}

// An XML id from a file name that may begin with a digit or hold blanks and
// accents: ASCII letters, digits, '-' and '_' kept, anything else '_'.
std::string IdEstilo(const std::string& nombre) {
  std::string id = "linea_";
  // Bytes of 0x80 and above are refused before isalnum, so the result does not hang on the locale.
  // For example, "12 Peña" in CP1252 gives "linea_12_Pe_a", and the fixed prefix keeps the id from
  // starting with a digit.
  for (unsigned char c : nombre) id += (c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
  return id;
}

std::string SinExtension(const std::string& nombre) {
  // Just the last dot counts: "a.b.pun" gives "a.b", and a name without a dot comes back whole.
  std::size_t punto = nombre.find_last_of('.');
  return punto == std::string::npos ? nombre : nombre.substr(0, punto);
}

}  // namespace

ResultadoExportacion EscribirKML(const char* observaciones, const char* salida, const char* ficheroPuntos,
                                 bool comoLinea, const AvisosLectura& avisos) {
  ResultadoExportacion r;
  SalidaExportacion out;
  if (!out.Abrir(salida)) {
    r.estado = EstadoExportacion::kErrorSalida;
    return r;
  }
  out.Escribir("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  out.Escribir("<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n");
  out.Escribir("<Document>\n<name>" + Texto(NombreDeRuta(salida)) + "</name>\n");
  // The elements opened in this branch must match the ones closed after the reading, where
  // comoLinea is tested again.
  if (comoLinea) {
    const std::string n = SinExtension(NombreDeRuta(ficheroPuntos ? ficheroPuntos : ""));
    out.Escribir("<Placemark>\n<name>" + Texto(n) + "</name>\n<Style id=\"" + IdEstilo(n) + "\">\n");
    // KML orders a colour as alpha, blue, green, red, so ffffff00 is an opaque cyan.
    out.Escribir("<LineStyle><color>ffffff00</color></LineStyle>\n</Style>\n<MultiGeometry>\n");
    out.Escribir("<LineString><coordinates>\n");
  } else {
    out.Escribir("<Folder>\n<name>" + Texto(ObtenerMensaje(0, 1, 7)) + "</name>\n");
  }
  ResultadoLectura leido = LeerPuntosObservados(observaciones, ficheroPuntos, avisos, [&](const RegistroGPS& p) {
    bool escrito;
    if (comoLinea) {
      escrito = out.Escribir(Coordenadas(p) + "\n");
    } else {
      // The break tag is written as entities, so an XML parser hands it on as text of the
      // description instead of as a child element.
      escrito = out.Escribir("<Placemark>\n<name>" + Texto(p.nombre) + "</name>\n<description>" + Texto(p.codigo) +
                             "&lt;br/&gt;</description><Point>\n<coordinates>" + Coordenadas(p) +
                             "</coordinates>\n</Point>\n</Placemark>\n");
    }
    // r.puntos counts the records whose write succeeded, not the lines read.
    if (escrito) ++r.puntos;
  });
  // This test comes before the closing tags, so a cancelled or unopened reading drops the
  // half-made document and leaves by its own state.
  if (leido != ResultadoLectura::kLeido) {
    out.Abandonar();
    r.estado = leido == ResultadoLectura::kCancelado ? EstadoExportacion::kCancelado
                                                      : EstadoExportacion::kSinObservaciones;
    return r;
  }
  if (comoLinea)
    out.Escribir("</coordinates></LineString>\n</MultiGeometry>\n</Placemark>\n");
  else
    out.Escribir("</Folder>\n");
  out.Escribir("</Document>\n</kml>\n");
  // Results of the fixed writes above are not looked at one by one; Terminar decides whether the
  // export counts as done.
  if (!out.Terminar()) r.estado = EstadoExportacion::kErrorSalida;
  return r;
}
