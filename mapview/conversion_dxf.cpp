// One cache record per indexed DXF entry. Entities drawn in a mirrored
// plane (extrusion 0, 0, -1) land where the arbitrary-axis rule puts them:
// x and z change sign and arcs turn the other way; any other plane gives
// an empty record rather than a wrong place.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mapview/cache_dxf.h"
#include "mapview/lector_dxf.h"
#include "platform/core/text.h"
#include "shell/message_catalogue.h"

namespace {

// Turns one index entry of an open DXF drawing into one cache record. ConvertirEntradaDxf picks a
// converter by entry type; the converter pulls group pairs through a Conversor, which stays within
// that entry, and then writes its fields in a fixed order. Arcs, circles and both kinds of
// polyline are reduced to a vertex list with bulges and end in EscribirPolilinea. All reading goes
// through the drawing's single reader, so the order in which entries are opened matters.
constexpr double kPi = 3.14159265358979323846;

enum Plano { kPlanoNormal, kPlanoEspejo, kPlanoOtro };

// The default 0, 0, 1 makes an entity without groups 210 to 230 count as drawn in the normal
// plane.
struct Extrusion {
  double x = 0.0, y = 0.0, z = 1.0;
  bool Leer(int codigo, std::string_view v) {
    if (codigo == 210) x = NumeroDxf(v);
    else if (codigo == 220) y = NumeroDxf(v);
    else if (codigo == 230) z = NumeroDxf(v);
    else return false;
    return true;
  }
  // The vector is compared as it stands, not normalised: 0, 0, 2 is kPlanoOtro.
  Plano Tipo() const {
    constexpr double t = 1e-9;
    if (std::fabs(x) > t || std::fabs(y) > t) return kPlanoOtro;
    if (std::fabs(z - 1.0) <= t) return kPlanoNormal;
    if (std::fabs(z + 1.0) <= t) return kPlanoEspejo;
    return kPlanoOtro;
  }
};

// The groups every converter shares.
struct Comunes {
  std::string capa;
  // Tells an empty layer name from a missing group 8; only the missing one gets a made-up name in
  // Capa.
  bool conCapa = false;
  int color = -1;
};

// Walks the groups of one entry. Building one moves the drawing's shared reader to the entry's
// start, so an earlier Conversor on the same drawing cannot be continued unless Reiniciar is
// called on it.
class Conversor {
 public:
  Conversor(DibujoDxf& d, const EntradaIndiceDxf& e) : d_(d), e_(e) { d_.lector.Situar(e.inicio); }

  // The next group of the entry; false at its end.
  bool Siguiente(int& codigo, std::string_view& valor) {
    if (d_.lector.Posicion() >= e_.fin) return false;
    return d_.lector.Par(codigo, valor);
  }
  void Reiniciar() { d_.lector.Situar(e_.inicio); }

  bool LeerComun(Comunes& c, int codigo, std::string_view v) {
    if (codigo == 8) {
      c.capa = Texto(v);
      c.conCapa = true;
    } else if (codigo == 62) {
      const int color = EnteroDxf(v);
      if (color > 0) c.color = color;
    } else {
      return false;
    }
    return true;
  }

  // Cuts after the conversion to CP1252, where one byte is one character; cutting UTF-8 first
  // could split a character.
  std::string Texto(std::string_view v) const {
    std::string t = d_.utf8 ? plat::Utf8ToCp1252(v) : std::string(v);
    if (t.size() > kDxfMaximoCaracteres) t.resize(kDxfMaximoCaracteres);
    return t;
  }

  // The layer of an entity without group 8, named by its place in the file.
  std::string Capa(const Comunes& c) const {
    if (c.conCapa) return c.capa;
    char nombre[256];
    std::snprintf(nombre, sizeof nombre, "%s-%lld", ObtenerMensaje(0, 4, 109),
                  static_cast<long long>(e_.inicio));
    nombre[kDxfMaximoCaracteres] = '\0';
    return nombre;
  }

  const EntradaIndiceDxf& Entrada() const { return e_; }

 private:
  DibujoDxf& d_;
  const EntradaIndiceDxf& e_;
};

void PolilineaVacia(std::string& s, const std::string& capa, int color) {
  PonerPolilinea(s, capa.c_str(), color, nullptr, 0);
}

// Densifies the arcs and writes the record; a failure writes no vertices.
void EscribirPolilinea(std::string& s, const std::string& capa, int color, std::vector<VerticeDxf>& v,
                       bool cerrada) {
  if (v.empty()) {
    PolilineaVacia(s, capa, color);
    return;
  }
  PolilineaDxf p;
  // p owns this block until LiberarPolilineaDxf, which runs whether or not the densifying
  // succeeds.
  p.vertices = static_cast<VerticeDxf*>(std::calloc(v.size() + 1, sizeof(VerticeDxf)));
  if (!p.vertices) {
    PolilineaVacia(s, capa, color);
    return;
  }
  std::memcpy(p.vertices, v.data(), v.size() * sizeof(VerticeDxf));
  p.numVertices = static_cast<int>(v.size());
  p.capacidad = p.numVertices + 1;
  p.cerrada = cerrada ? 1 : 0;
  if (DensificarArcosPolilinea(p))
    PonerPolilinea(s, capa.c_str(), color, p.vertices, p.numVertices);
  else
    PolilineaVacia(s, capa, color);
  LiberarPolilineaDxf(p);
}

void ConvertirCapa(Conversor& c, std::string& s) {
  std::string nombre;
  bool conNombre = false;
  int color = 0;
  int codigo;
  std::string_view v;
  while (c.Siguiente(codigo, v)) {
    if (codigo == 2) {
      nombre = c.Texto(v);
      conNombre = true;
    } else if (codigo == 62) {
      const int valor = EnteroDxf(v);
      // Differs from LeerComun: a missing, zero or negative colour is written as 0, so 62 with -7
      // gives 0.
      color = valor > 0 ? valor : 0;
    }
  }
  if (!conNombre) {
    char texto[256];
    std::snprintf(texto, sizeof texto, ObtenerMensaje(0, 8, 63), static_cast<int>(c.Entrada().inicio));
    nombre = c.Texto(texto);
  }
  PonerNombre(s, nombre, kDxfLongitudNombre);
  PonerEntero(s, color);
  PonerEntero(s, 1);
}

void ConvertirTexto(Conversor& c, std::string& s) {
  Comunes k;
  Extrusion ext;
  double x = kDxfSinFijar, y = kDxfSinFijar, z = 0.0, rotacion = 0.0, altura = 0.0;
  std::string texto;
  int codigo;
  std::string_view v;
  while (c.Siguiente(codigo, v)) {
    if (c.LeerComun(k, codigo, v) || ext.Leer(codigo, v)) continue;
    switch (codigo) {
      case 10: x = NumeroDxf(v); break;
      case 20: y = NumeroDxf(v); break;
      case 30: z = NumeroDxf(v); break;
      case 50: rotacion = NumeroDxf(v); break;
      case 40: altura = NumeroDxf(v); break;
      case 1: texto = c.Texto(v); break;
      default: break;
    }
  }
  const Plano plano = ext.Tipo();
  if (plano == kPlanoEspejo) {
    // The marker must keep its exact value, or a missing x would pass for a real one.
    if (x != kDxfSinFijar) x = -x;
    z = -z;
    // Mirroring x turns a direction of 30 degrees into 150.
    rotacion = 180.0 - rotacion;
  } else if (plano == kPlanoOtro) {
    x = y = kDxfSinFijar;
  }
  PonerNombre(s, c.Capa(k), kDxfLongitudNombre);
  PonerEntero(s, 0);
  PonerDoble(s, x);
  PonerDoble(s, y);
  PonerDoble(s, z);
  PonerDoble(s, rotacion);
  PonerNombre(s, texto, kDxfLongitudTexto);
  PonerDoble(s, altura);
  PonerEntero(s, k.color);
  PonerEntero(s, 0);
}

// No extrusion is read: a DXF line gives both ends in world coordinates, whatever its plane.
void ConvertirLinea(Conversor& c, std::string& s) {
  Comunes k;
  double p[6] = {kDxfSinFijar, kDxfSinFijar, 0.0, kDxfSinFijar, kDxfSinFijar, 0.0};
  int codigo;
  std::string_view v;
  while (c.Siguiente(codigo, v)) {
    if (c.LeerComun(k, codigo, v)) continue;
    static constexpr int kCodigos[6] = {10, 20, 30, 11, 21, 31};
    for (int i = 0; i < 6; ++i)
      if (codigo == kCodigos[i]) p[i] = NumeroDxf(v);
  }
  PonerNombre(s, c.Capa(k), kDxfLongitudNombre);
  PonerEntero(s, k.color);
  for (double d : p) PonerDoble(s, d);
}

void ConvertirPunto(Conversor& c, std::string& s) {
  Comunes k;
  double x = kDxfSinFijar, y = kDxfSinFijar, z = 0.0;
  int codigo;
  std::string_view v;
  while (c.Siguiente(codigo, v)) {
    if (c.LeerComun(k, codigo, v)) continue;
    if (codigo == 10) x = NumeroDxf(v);
    else if (codigo == 20) y = NumeroDxf(v);
    else if (codigo == 30) z = NumeroDxf(v);
  }
  PonerNombre(s, c.Capa(k), kDxfLongitudNombre);
  PonerEntero(s, 0);
  PonerDoble(s, x);
  PonerDoble(s, y);
  PonerDoble(s, z);
}

// Gons clockwise from north, in [0, 400).
double Acimut(double dx, double dy) {
  // The arguments are swapped against the usual atan2(y, x) to measure from north: due east, 1 and
  // 0, gives 100; due west gives -100, which becomes 300.
  double a = std::atan2(dx, dy) * 200.0 / kPi;
  return a < 0.0 ? a + 400.0 : a;
}

// +1 when the counter-clockwise arc from p1 to p2 is the long way round.
int SentidoArco(double cx, double cy, const VerticeDxf& p1, const VerticeDxf& p2) {
  double a = Acimut(p1.x - cx, p1.y - cy);
  double b = Acimut(p2.x - cx, p2.y - cy);
  // Brings the two bearings within half a turn of each other across north: 10 and 390 become 410
  // and 390, so the answer is -1, a short counter-clockwise arc.
  if (a - b > 200.0) b += 400.0;
  else if (b - a > 200.0) a += 400.0;
  return a < b ? 1 : -1;
}

// Bulge of the segment between two arc ends: the rise of the arc over half its chord, which equals
// the tangent of a quarter of the angle. The sign of r carries the turn: negative means
// counter-clockwise and gives a positive bulge.
double AbultamientoArco(double cuerda, double a1, double a2, double r) {
  // Coincident ends give no arc to bend: a straight (empty) segment.
  if (!(cuerda > 1e-12)) return 0.0;
  // Unwraps an angle that lies across the full turn. An arc from 350 to 10 degrees arrives as -260
  // and 80 degrees with r negative; a1 becomes 100 and delta is 20.
  if (a2 < a1 && r > 0.0) a2 += 2.0 * kPi;
  else if (a1 < a2 && r < 0.0) a1 += 2.0 * kPi;
  const double delta = std::fabs(a2 - a1);
  const double flecha = std::fabs(r) * (1.0 - std::cos(delta / 2.0));
  const double signo = r < -0.0001 ? -1.0 : r > 0.0001 ? 1.0 : 0.0;
  return 2.0 * flecha / cuerda * -signo;
}

VerticeDxf PuntoAcimut(double cx, double cy, double cz, double r, double alfa) {
  VerticeDxf p;
  p.x = cx + r * std::sin(alfa);
  p.y = cy + r * std::cos(alfa);
  p.z = cz;
  return p;
}

struct Centro {
  Comunes k;
  Extrusion ext;
  double x = kDxfSinFijar, y = kDxfSinFijar, z = 0.0, radio = 0.0;
  double inicio = kDxfSinFijar, fin = kDxfSinFijar;

  void Leer(Conversor& c) {
    int codigo;
    std::string_view v;
    while (c.Siguiente(codigo, v)) {
      if (c.LeerComun(k, codigo, v) || ext.Leer(codigo, v)) continue;
      switch (codigo) {
        case 10: x = NumeroDxf(v); break;
        case 20: y = NumeroDxf(v); break;
        case 30: z = NumeroDxf(v); break;
        case 40: radio = NumeroDxf(v); break;
        case 50: inicio = NumeroDxf(v); break;
        case 51: fin = NumeroDxf(v); break;
        default: break;
      }
    }
  }
  // False for a plane other than the drawing's or its mirror.
  bool AlPlano() {
    const Plano p = ext.Tipo();
    if (p == kPlanoOtro) return false;
    if (p == kPlanoEspejo) {
      x = -x;
      z = -z;
      // A mirrored arc turns the other way, so its ends trade places as well as being reflected: 0
      // to 90 becomes 90 to 180.
      if (inicio != kDxfSinFijar && fin != kDxfSinFijar) {
        const double a = inicio;
        inicio = 180.0 - fin;
        fin = 180.0 - a;
      }
    }
    return std::isfinite(x) && std::isfinite(y) && std::isfinite(z) && std::isfinite(radio);
  }
};

void ConvertirArco(Conversor& c, std::string& s) {
  Centro a;
  a.Leer(c);
  const std::string capa = c.Capa(a.k);
  std::vector<VerticeDxf> v;
  // AlPlano has to come first, since it changes the centre and angles in place. If a test fails, v
  // stays empty and the record has no vertices.
  if (a.AlPlano() && a.x != kDxfSinFijar && a.y != kDxfSinFijar && a.inicio != kDxfSinFijar &&
      a.fin != kDxfSinFijar && std::isfinite(a.inicio) && std::isfinite(a.fin)) {
    double r = a.radio;
    // From degrees counter-clockwise from east to radians clockwise from north: 0 gives pi/2 and
    // 90 gives 0.
    double a1 = (90.0 - a.inicio) * kPi / 180.0;
    double a2 = (90.0 - a.fin) * kPi / 180.0;
    VerticeDxf p1 = PuntoAcimut(a.x, a.y, a.z, r, a1);
    VerticeDxf p2 = PuntoAcimut(a.x, a.y, a.z, r, a2);
    const int sentido = SentidoArco(a.x, a.y, p1, p2);
    r *= sentido;
    // An arc that goes the long way round is stored from its end to its start, clockwise. For 0 to
    // 270 degrees the ends trade places, r stays positive and the bulge is about -2.414; 0 to 90
    // keeps its order, with r negative and a bulge of about 0.414.
    if (sentido == 1) {
      std::swap(a1, a2);
      std::swap(p1, p2);
    }
    const double cuerda = std::hypot(p2.x - p1.x, p2.y - p1.y);
    p1.abultamiento = AbultamientoArco(cuerda, a1, a2, r);
    v = {p1, p2};
  }
  EscribirPolilinea(s, capa, a.k.color, v, false);
}

void ConvertirCirculo(Conversor& c, std::string& s) {
  Centro a;
  a.Leer(c);
  const std::string capa = c.Capa(a.k);
  std::vector<VerticeDxf> v;
  if (a.AlPlano() && a.x != kDxfSinFijar && a.y != kDxfSinFijar) {
    const double r = a.radio;
    const VerticeDxf norte = PuntoAcimut(a.x, a.y, a.z, r, 0.0);
    const VerticeDxf este = PuntoAcimut(a.x, a.y, a.z, r, kPi / 2.0);
    // Four equal quarters, so one bulge serves: with a positive radius about -0.414, clockwise
    // from north.
    const double b = AbultamientoArco(std::hypot(este.x - norte.x, este.y - norte.y), 0.0, kPi / 2.0, r);
    for (int i = 0; i < 4; ++i) {
      VerticeDxf p = PuntoAcimut(a.x, a.y, a.z, r, i * kPi / 2.0);
      p.abultamiento = b;
      v.push_back(p);
    }
    v.push_back(norte);
  }
  EscribirPolilinea(s, capa, a.k.color, v, true);
}

bool EsMalla(int banderas) { return (banderas & (16 | 32 | 64)) != 0; }

void Reflejar(std::vector<VerticeDxf>& v) {
  for (VerticeDxf& p : v) {
    p.x = -p.x;
    p.z = -p.z;
    p.abultamiento = -p.abultamiento;
  }
}

// The vertices are separate index entries right after the polyline's own, so d and i are needed.
// The polyline's groups are read to the end before the first vertex entry moves the shared reader.
void ConvertirPolilinea(DibujoDxf& d, std::size_t i, Conversor& c, std::string& s) {
  Comunes k;
  Extrusion ext;
  int banderas = 0;
  int codigo;
  std::string_view v;
  while (c.Siguiente(codigo, v)) {
    if (c.LeerComun(k, codigo, v) || ext.Leer(codigo, v)) continue;
    if (codigo == 70) banderas = EnteroDxf(v);
  }
  const std::string capa = c.Capa(k);
  // A 3D polyline's vertices are in world coordinates whatever its plane.
  const Plano plano = (banderas & 8) ? kPlanoNormal : ext.Tipo();
  std::vector<VerticeDxf> vertices;
  if (!EsMalla(banderas) && plano != kPlanoOtro) {
    for (std::size_t j = i + 1; j < d.indice.size() && d.indice[j].tipo == kDxfVertice; ++j) {
      Conversor cv(d, d.indice[j]);
      VerticeDxf p;
      p.x = p.y = kDxfSinFijar;
      while (cv.Siguiente(codigo, v)) {
        if (codigo == 10) p.x = NumeroDxf(v);
        else if (codigo == 20) p.y = NumeroDxf(v);
        else if (codigo == 30) p.z = NumeroDxf(v);
        else if (codigo == 42) p.abultamiento = NumeroDxf(v);
      }
      vertices.push_back(p);
    }
    // Copying the first vertex before Reflejar lets the copy be mirrored with the others; the
    // bulge of the last real vertex bends the closing segment.
    if ((banderas & 1) && !vertices.empty()) vertices.push_back(vertices.front());
    if (plano == kPlanoEspejo) Reflejar(vertices);
  }
  EscribirPolilinea(s, capa, k.color, vertices, banderas & 1);
}

// Two passes over one entry: the first gathers count, flags, elevation and plane, the second
// builds the vertices that depend on them.
void ConvertirPolilineaLigera(Conversor& c, std::string& s) {
  Comunes k;
  Extrusion ext;
  int banderas = 0;
  long long declarados = 0;
  double elevacion = 0.0;
  int codigo;
  std::string_view v;
  while (c.Siguiente(codigo, v)) {
    if (c.LeerComun(k, codigo, v) || ext.Leer(codigo, v)) continue;
    if (codigo == 38 && !v.empty()) elevacion = NumeroDxf(v);
    else if (codigo == 90) declarados = EnteroDxf(v);
    else if (codigo == 70) banderas = EnteroDxf(v);
  }
  const std::string capa = c.Capa(k);
  const Plano plano = ext.Tipo();
  std::vector<VerticeDxf> vertices;
  // Only the vertices the entity holds are kept, never more than declared:
  // the declared count drives no allocation.
  if (declarados > 0 && !EsMalla(banderas) && plano != kPlanoOtro) {
    c.Reiniciar();
    double x = kDxfSinFijar, y = kDxfSinFijar;
    bool conX = false, conY = false;
    // The count is tested before the read, so no group is lost once the last vertex is complete.
    // With 3 declared and 2 present, the entry's end stops the loop at 2.
    while (static_cast<long long>(vertices.size()) < declarados && c.Siguiente(codigo, v)) {
      if (codigo == 10) {
        x = NumeroDxf(v);
        conX = true;
      } else if (codigo == 20) {
        y = NumeroDxf(v);
        conY = true;
      } else if (codigo == 42) {
        if (!vertices.empty()) vertices.back().abultamiento = NumeroDxf(v);
        continue;
      }
      if (conX && conY) {
        VerticeDxf p;
        p.x = x;
        p.y = y;
        p.z = elevacion;
        vertices.push_back(p);
        conX = conY = false;
      }
    }
    // The bulge of the last vertex may follow it.
    if (!vertices.empty() && static_cast<long long>(vertices.size()) == declarados) {
      // Ends at the next coordinate, so the bulge of a vertex beyond the declared count does not
      // reach the last one kept.
      while (c.Siguiente(codigo, v)) {
        if (codigo == 42) vertices.back().abultamiento = NumeroDxf(v);
        else if (codigo == 10 || codigo == 20) break;
      }
    }
    if ((banderas & 1) && !vertices.empty()) vertices.push_back(vertices.front());
    if (plano == kPlanoEspejo) Reflejar(vertices);
  }
  EscribirPolilinea(s, capa, k.color, vertices, banderas & 1);
}

}  // namespace

// Adds nothing for types without a case, such as kDxfVertice: those entries are read by
// ConvertirPolilinea. i is not checked, so it must be below d.indice.size().
void ConvertirEntradaDxf(DibujoDxf& d, std::size_t i, std::string& salida) {
  const EntradaIndiceDxf& e = d.indice[i];
  Conversor c(d, e);
  switch (e.tipo) {
    case kDxfCapa: ConvertirCapa(c, salida); break;
    case kDxfTexto: ConvertirTexto(c, salida); break;
    case kDxfLinea: ConvertirLinea(c, salida); break;
    case kDxfArco: ConvertirArco(c, salida); break;
    case kDxfPolilinea: ConvertirPolilinea(d, i, c, salida); break;
    case kDxfPolilineaLigera: ConvertirPolilineaLigera(c, salida); break;
    case kDxfCirculo: ConvertirCirculo(c, salida); break;
    case kDxfPunto: ConvertirPunto(c, salida); break;
    default: break;
  }
}
