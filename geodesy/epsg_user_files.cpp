// The nine user definition files: one entry a line, fields split by ';', an
// empty text written as "*".
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "geodesy/epsg_records.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

// Reads one line into a buffer of the given size. A longer line is refused
// whole, so its rest can never be taken for the next entry.
bool LeerLineaLimitada(std::FILE* f, char* linea, int tamano, bool& rechazada) {
  rechazada = false;
  if (!std::fgets(linea, tamano, f)) return false;
  std::size_t n = std::strlen(linea);
  if (n == static_cast<std::size_t>(tamano - 1) && linea[n - 1] != '\n') {
    int c;
    bool hubo = false;
    while ((c = std::fgetc(f)) != EOF && c != '\n') hubo = true;
    rechazada = hubo;
  }
  return true;
}

std::vector<std::string> Campos(const char* linea, const char* separadores) {
  std::vector<std::string> campos;
  std::string actual;
  bool hay = false;
  for (const char* c = linea;; ++c) {
    if (*c == '\0' || std::strchr(separadores, *c)) {
      if (hay) campos.push_back(actual);
      actual.clear();
      hay = false;
      if (*c == '\0') break;
    } else {
      actual += *c;
      hay = true;
    }
  }
  return campos;
}

// The fields of the next entry; false at the end of the file, for a refused
// line, and for one with fewer than `minimo` fields.
template <int Tamano>
bool LeerCampos(std::FILE* f, std::size_t minimo, std::vector<std::string>& campos) {
  char linea[Tamano];
  bool rechazada;
  if (!LeerLineaLimitada(f, linea, Tamano, rechazada)) return false;
  campos = Campos(linea, ";\r\n");
  return !rechazada && campos.size() >= minimo;
}

void Texto(char* destino, std::size_t tamano, const std::string& campo) {
  plat::CopyBounded(destino, tamano, campo == "*" ? "" : campo);
}

double Real(const std::string& s) { return std::strtod(s.c_str(), nullptr); }
int Entero(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// A text field of a line: never empty, never holding the separator or a line break.
void PrepararTexto(char* texto, bool esCodigo) {
  for (char* c = texto; *c; ++c) {
    if (*c == ';') *c = esCodigo ? '_' : ',';
    if (*c == '\n' || *c == '\r') *c = ' ';
  }
  if (esCodigo) CodigoBlancosAGuiones(texto);
  if (texto[0] == '\0') std::strcpy(texto, "*");
}

template <typename Vector>
int Grabar(Vector& v, const char* carpeta, const FiltroConsultaEPSG& filtro, const char* nombre) {
  if (filtro.origen != kOrigenUsuario || !carpeta) return 0;
  v.OrdenarPorCodigo();
  std::string ruta = std::string(carpeta) + nombre;
  plat::AtomicFile fichero;
  if (!fichero.Open(ruta, false)) return 0;
  for (int i = 0; i < v.Numero(); ++i) Vector::GrabarLinea(v.Elemento(i), fichero.file());
  return fichero.Commit() ? 1 : 0;
}

}  // namespace

int CVectorElipsoidesEPSG::GrabarLinea(ElipsoideEPSG& e, std::FILE* f) {
  PrepararTexto(e.codigo, true);
  PrepararTexto(e.nombre, false);
  std::fprintf(f, "%s;%s;%0.3lf;%0.8lf\n", e.codigo, e.nombre, e.semiejeMayor, e.inversaAplanamiento);
  return 1;
}

int CVectorElipsoidesEPSG::LeerLinea(ElipsoideEPSG& e, std::FILE* f) {
  e.origen = kOrigenUsuario;
  std::vector<std::string> c;
  if (!LeerCampos<256>(f, 4, c)) return 0;
  Texto(e.codigo, sizeof e.codigo, c[0]);
  Texto(e.nombre, sizeof e.nombre, c[1]);
  e.semiejeMayor = Real(c[2]);
  e.inversaAplanamiento = Real(c[3]);
  return 1;
}

int CVectorDatumsEPSG::GrabarLinea(DatumEPSG& d, std::FILE* f) {
  PrepararTexto(d.codigo, true);
  PrepararTexto(d.nombre, false);
  PrepararTexto(d.codigoElipsoide, false);
  PrepararTexto(d.codigoMeridiano, false);
  std::fprintf(f, "%s;%s;%s;%s\n", d.codigo, d.nombre, d.codigoElipsoide, d.codigoMeridiano);
  return 1;
}

int CVectorDatumsEPSG::LeerLinea(DatumEPSG& d, std::FILE* f) {
  d.origen = kOrigenUsuario;
  std::vector<std::string> c;
  if (!LeerCampos<256>(f, 4, c)) return 0;
  Texto(d.codigo, sizeof d.codigo, c[0]);
  Texto(d.nombre, sizeof d.nombre, c[1]);
  Texto(d.codigoElipsoide, sizeof d.codigoElipsoide, c[2]);
  Texto(d.codigoMeridiano, sizeof d.codigoMeridiano, c[3]);
  return 1;
}

int CVectorSRCEPSG::GrabarLinea(SRCEPSG& s, std::FILE* f) {
  if (s.tipo == 2 && (s.metodo < 0 || s.metodo > 5)) return 1;
  PrepararTexto(s.codigo, true);
  PrepararTexto(s.nombre, false);
  PrepararTexto(s.codigoDatum, false);
  if (s.tipo != 2) {
    std::fprintf(f, "%s;%s;%s\n", s.codigo, s.nombre, s.codigoDatum);
    return 1;
  }
  switch (s.metodo) {
    case 0:
      std::fprintf(f, "%s;%s;%s;%d;%d;%c\n", s.codigo, s.nombre, s.codigoDatum, 0, s.husoUTM,
                   s.hemisferio == 's' || s.hemisferio == 'S' ? 'S' : 'N');
      break;
    case 1:
    case 4:
      std::fprintf(f, "%s;%s;%s;%d;%0.9lf;%0.9lf;%0.9lf;%0.3lf;%0.3lf\n", s.codigo, s.nombre, s.codigoDatum, s.metodo,
                   s.lat_0, s.lon_0, s.k_0, s.x_0, s.y_0);
      break;
    case 2:
      std::fprintf(f, "%s;%s;%s;%d;%0.9lf;%0.9lf;%0.9lf;%0.9lf;%0.3lf;%0.3lf\n", s.codigo, s.nombre, s.codigoDatum, 2,
                   s.lat_0, s.lon_0, s.lat_1, s.lat_2, s.x_0, s.y_0);
      break;
    case 3:
      std::fprintf(f, "%s;%s;%s;%d;%0.9lf;%0.9lf;%0.9lf;%0.3lf;%0.3lf\n", s.codigo, s.nombre, s.codigoDatum, 3, s.lat_1,
                   s.lon_0, s.k_0, s.x_0, s.y_0);
      break;
    case 5:
      std::fprintf(f, "%s;%s;%s;%d;%0.9lf;%0.9lf;%0.3lf;%0.3lf\n", s.codigo, s.nombre, s.codigoDatum, 5, s.lat_0,
                   s.lon_0, s.x_0, s.y_0);
      break;
  }
  return 1;
}

int CVectorSRCEPSG::LeerLinea(SRCEPSG& s, std::FILE* f) {
  s.origen = kOrigenUsuario;
  std::vector<std::string> c;
  if (!LeerCampos<512>(f, 3, c)) return 0;
  Texto(s.codigo, sizeof s.codigo, c[0]);
  Texto(s.nombre, sizeof s.nombre, c[1]);
  Texto(s.codigoDatum, sizeof s.codigoDatum, c[2]);
  if (s.tipo != 2) return 1;
  if (c.size() < 4) return 0;
  s.metodo = Entero(c[3]);
  auto n = [&](std::size_t k) { return Real(c[k]); };
  switch (s.metodo) {
    case 0:
      if (c.size() < 6) return 0;
      s.husoUTM = Entero(c[4]);
      s.hemisferio = c[5][0];
      return 1;
    case 1:
    case 4:
      if (c.size() < 9) return 0;
      s.lat_0 = n(4), s.lon_0 = n(5), s.k_0 = n(6), s.x_0 = n(7), s.y_0 = n(8);
      return 1;
    case 2:
      if (c.size() < 10) return 0;
      s.lat_0 = n(4), s.lon_0 = n(5), s.lat_1 = n(6), s.lat_2 = n(7), s.x_0 = n(8), s.y_0 = n(9);
      return 1;
    case 3:
      if (c.size() < 9) return 0;
      s.lat_1 = n(4), s.lon_0 = n(5), s.k_0 = n(6), s.x_0 = n(7), s.y_0 = n(8);
      return 1;
    case 5:
      if (c.size() < 8) return 0;
      s.lat_0 = n(4), s.lon_0 = n(5), s.x_0 = n(6), s.y_0 = n(7);
      return 1;
    default:
      return 0;
  }
}

int CVectorTransformacionesDatumEPSG::GrabarLinea(TransformacionDatumEPSG& t, std::FILE* f) {
  PrepararTexto(t.codigo, true);
  PrepararTexto(t.nombre, false);
  PrepararTexto(t.fuenteInformacion, false);
  PrepararTexto(t.datumOrigen, false);
  PrepararTexto(t.datumDestino, false);
  PrepararTexto(t.fichero, false);
  std::fprintf(f, "%s;%s;%s;%s;%s;%d;%d;%s;%0.9lf;%0.9lf;%0.9lf;%0.9lf;%0.9lf;%0.9lf;%0.9lf\n", t.codigo, t.nombre,
               t.fuenteInformacion, t.datumOrigen, t.datumDestino, t.metodo, t.reservado, t.fichero, t.dX, t.dY, t.dZ,
               t.rX, t.rY, t.rZ, t.escala);
  return 1;
}

int CVectorTransformacionesDatumEPSG::LeerLinea(TransformacionDatumEPSG& t, std::FILE* f) {
  t.origen = kOrigenUsuario;
  std::vector<std::string> c;
  if (!LeerCampos<512>(f, 15, c)) return 0;
  Texto(t.codigo, sizeof t.codigo, c[0]);
  Texto(t.nombre, sizeof t.nombre, c[1]);
  Texto(t.fuenteInformacion, sizeof t.fuenteInformacion, c[2]);
  Texto(t.datumOrigen, sizeof t.datumOrigen, c[3]);
  Texto(t.datumDestino, sizeof t.datumDestino, c[4]);
  t.metodo = Entero(c[5]);
  t.reservado = Entero(c[6]);
  Texto(t.fichero, sizeof t.fichero, c[7]);
  t.dX = Real(c[8]), t.dY = Real(c[9]), t.dZ = Real(c[10]);
  t.rX = Real(c[11]), t.rY = Real(c[12]), t.rZ = Real(c[13]), t.escala = Real(c[14]);
  return 1;
}

int CVectorElipsoidesEPSG::GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro) {
  return Grabar(*this, carpeta, filtro, FicheroUsuarioElipsoides());
}
int CVectorDatumsEPSG::GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro, int tipo) {
  return Grabar(*this, carpeta, filtro, FicheroUsuarioDatums(tipo));
}
int CVectorSRCEPSG::GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro, int tipo) {
  return Grabar(*this, carpeta, filtro, FicheroUsuarioSRC(tipo));
}
int CVectorTransformacionesDatumEPSG::GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro, int tipo) {
  return Grabar(*this, carpeta, filtro, FicheroUsuarioTransformaciones(tipo));
}
