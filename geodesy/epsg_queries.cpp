// Catalogue queries: database entries first (in the statement's order), then
// the user file's entries that match the filter.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "geodesy/epsg_records.h"
#include "geodesy/epsg_sqlite.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

const char kPrefijoObsoletos[] = "DEPRECATED#";

// What a statement needs beyond its fixed text: the columns the filter's
// code, name and area modes test.
struct Consulta {
  const char* seleccion;  // up to and including WHERE with its own conditions
  const char* columnaCodigo;
  const char* columnaNombre;
  const char* columnaArea;  // null: no area condition
  const char* columnaObsoleto;
  const char* orden;  // ORDER BY ... [LIMIT]
};

// "%text%" with LIKE's own wildcards taken literally.
std::string PatronLike(const char* texto) {
  std::string p = "%";
  for (const char* c = texto; *c; ++c) {
    if (*c == '%' || *c == '_' || *c == '\\') p += '\\';
    p += *c;
  }
  return p + "%";
}

// Runs the database part; the reader returns false for a row to skip.
template <typename Registro, typename Vector, typename Lector>
int ParteBaseDatos(Vector& v, const char* carpeta, FiltroConsultaEPSG& filtro, const Consulta& q, Registro inicial,
                   char* error, Lector leer) {
  ConexionEPSG con;
  if (!con.Abrir(carpeta, error)) return 0;
  int obsoletos = 0;
  if (std::strncmp(filtro.texto, kPrefijoObsoletos, sizeof kPrefijoObsoletos - 1) == 0) {
    obsoletos = 1;
    if (std::strcmp(filtro.texto, kPrefijoObsoletos) == 0) {
      filtro.texto[0] = '\0';
      filtro.modo = 0;
    } else {
      std::memmove(filtro.texto, filtro.texto + sizeof kPrefijoObsoletos - 1,
                   std::strlen(filtro.texto) - (sizeof kPrefijoObsoletos - 1) + 1);
    }
  }
  std::string sql = q.seleccion;
  sql += std::string(" AND ") + q.columnaObsoleto + " = ?1";
  std::string parametro;
  switch (filtro.modo) {
    case 1:
      sql += std::string(" AND ") + q.columnaCodigo + " = ?2";
      parametro = filtro.texto;
      break;
    case 2:
      sql += std::string(" AND ") + q.columnaNombre + " LIKE ?2 ESCAPE '\\'";
      parametro = PatronLike(filtro.texto);
      break;
    case 3:
      if (q.columnaArea) {
        sql += std::string(" AND ") + q.columnaArea + " LIKE ?2 ESCAPE '\\'";
        parametro = PatronLike(filtro.texto);
      }
      break;
    default:
      break;
  }
  sql += std::string(" ") + q.orden;
  sqlite3_stmt* st = con.Preparar(sql.c_str(), error);
  if (!st) return 0;
  sqlite3_bind_int(st, 1, obsoletos);
  if (sqlite3_bind_parameter_count(st) >= 2) EnlazarTexto(st, 2, parametro.c_str());
  Registro r = inicial;
  while (sqlite3_step(st) == SQLITE_ROW) {
    if (leer(st, r)) v.Anadir(r);
  }
  return 1;
}

// Runs the user-file part; 0 when the file cannot be opened.
template <typename Registro, typename Vector>
int ParteUsuario(Vector& v, const char* carpeta, const FiltroConsultaEPSG& filtro, const char* fichero,
                 Registro inicial) {
  std::FILE* f = plat::FOpen(std::string(carpeta) + fichero, "r");
  if (!f) return 0;
  Registro r = inicial;
  r.origen = kOrigenUsuario;
  for (;;) {
    Registro leido = r;
    if (!Vector::LeerLinea(leido, f)) {
      if (std::feof(f)) break;
      continue;
    }
    if (filtro.modo == 0) {
      v.Anadir(leido);
    } else if (filtro.modo == 1) {
      if (plat::EqualsNoCase(leido.codigo, filtro.texto)) {
        v.Anadir(leido);
        break;
      }
    } else if (filtro.modo == 2) {
      if (std::strstr(leido.nombre, filtro.texto)) v.Anadir(leido);
    }
  }
  std::fclose(f);
  return 1;
}

template <typename Registro, typename Vector, typename Lector>
int Consultar(Vector& v, const char* carpeta, FiltroConsultaEPSG& filtro, char* error, bool conBaseDatos,
              const Consulta& q, Registro inicial, const char* fichero, Lector leer) {
  if (error) error[0] = '\0';
  v.Vaciar();
  if (!carpeta) carpeta = "";
  if (conBaseDatos && (filtro.origen == 0 || filtro.origen == kOrigenBaseDatos)) {
    if (!ParteBaseDatos(v, carpeta, filtro, q, inicial, error, leer)) return 0;
  }
  if (filtro.origen == 0 || filtro.origen == kOrigenUsuario) {
    if (!ParteUsuario(v, carpeta, filtro, fichero, inicial)) return 0;
  }
  return 1;
}

// Numbers at full precision (a text rendering would keep 15 digits only).
double NumeroColumna(sqlite3_stmt* st, int col) {
  if (sqlite3_column_type(st, col) != SQLITE_TEXT) return sqlite3_column_double(st, col);
  std::string t;
  ColumnaTexto(st, col, t);
  return std::strtod(t.c_str(), nullptr);
}

const Consulta kElipsoides = {
    "SELECT e.ELLIPSOID_CODE, e.ELLIPSOID_NAME, e.SEMI_MAJOR_AXIS, CASE WHEN e.INV_FLATTENING IS NOT NULL THEN "
    "e.INV_FLATTENING WHEN e.SEMI_MAJOR_AXIS - e.SEMI_MINOR_AXIS > 0 THEN e.SEMI_MAJOR_AXIS / (e.SEMI_MAJOR_AXIS - "
    "e.SEMI_MINOR_AXIS) ELSE NULL END FROM ellipsoid e WHERE e.ELLIPSOID_SHAPE = 1 AND e.UOM_CODE = 9001",
    "e.ELLIPSOID_CODE", "e.ELLIPSOID_NAME", nullptr, "e.DEPRECATED", "ORDER BY e.ELLIPSOID_NAME"};

const Consulta kDatumsGeodesicos = {
    "SELECT d.DATUM_CODE, d.DATUM_NAME, d.ELLIPSOID_CODE, d.PRIME_MERIDIAN_CODE FROM datum d JOIN ellipsoid e ON "
    "e.ELLIPSOID_CODE = d.ELLIPSOID_CODE AND e.UOM_CODE = 9001 JOIN area a ON a.AREA_CODE = d.AREA_OF_USE_CODE "
    "WHERE d.DATUM_TYPE = 'geodetic'",
    "d.DATUM_CODE", "d.DATUM_NAME", "a.AREA_OF_USE", "d.DEPRECATED", "ORDER BY d.DATUM_NAME LIMIT 150"};

const Consulta kDatumsVerticales = {
    "SELECT d.DATUM_CODE, d.DATUM_NAME, d.ELLIPSOID_CODE, d.PRIME_MERIDIAN_CODE FROM datum d JOIN area a ON "
    "a.AREA_CODE = d.AREA_OF_USE_CODE WHERE d.DATUM_TYPE = 'vertical'",
    "d.DATUM_CODE", "d.DATUM_NAME", "a.AREA_OF_USE", "d.DEPRECATED", "ORDER BY d.DATUM_NAME LIMIT 150"};

#define SRC_GEODESICO                                                                                            \
  "SELECT c.COORD_REF_SYS_CODE, c.COORD_REF_SYS_NAME, c.DATUM_CODE FROM \"coordinate reference system\" c JOIN " \
  "area a ON a.AREA_CODE = c.AREA_OF_USE_CODE JOIN datum d ON d.DATUM_CODE = c.DATUM_CODE JOIN ellipsoid e ON "  \
  "e.ELLIPSOID_CODE = d.ELLIPSOID_CODE AND e.UOM_CODE = 9001 WHERE "

const Consulta kSRC[4] = {
    {SRC_GEODESICO "c.COORD_REF_SYS_KIND = 'geocentric' AND c.COORD_SYS_CODE = 6500", "c.COORD_REF_SYS_CODE",
     "c.COORD_REF_SYS_NAME", "a.AREA_OF_USE", "c.DEPRECATED", "ORDER BY c.COORD_REF_SYS_NAME LIMIT 150"},
    {SRC_GEODESICO
     "((c.COORD_REF_SYS_KIND = 'geographic 2D' AND c.COORD_SYS_CODE = 6422) OR (c.COORD_REF_SYS_KIND = "
     "'geographic 3D' AND c.COORD_SYS_CODE = 6423))",
     "c.COORD_REF_SYS_CODE", "c.COORD_REF_SYS_NAME", "a.AREA_OF_USE", "c.DEPRECATED",
     "ORDER BY c.COORD_REF_SYS_NAME LIMIT 150"},
    {"SELECT c.COORD_REF_SYS_CODE, c.COORD_REF_SYS_NAME, b.DATUM_CODE, o.COORD_OP_METHOD_CODE FROM \"coordinate "
     "reference system\" c JOIN coordinate_operation o ON o.COORD_OP_CODE = c.PROJECTION_CONV_CODE JOIN "
     "\"coordinate_operation method\" m ON m.COORD_OP_METHOD_CODE = o.COORD_OP_METHOD_CODE JOIN \"coordinate "
     "reference system\" b ON b.COORD_REF_SYS_CODE = c.SOURCE_GEOGCRS_CODE JOIN datum d ON d.DATUM_CODE = "
     "b.DATUM_CODE JOIN ellipsoid e ON e.ELLIPSOID_CODE = d.ELLIPSOID_CODE AND e.UOM_CODE = 9001 JOIN area a ON "
     "a.AREA_CODE = c.AREA_OF_USE_CODE WHERE c.COORD_REF_SYS_KIND = 'projected' AND c.COORD_SYS_CODE IN (1024, "
     "4400, 4499, 4498, 4496, 4500, 4534, 4530, 4531, 4532)",
     "c.COORD_REF_SYS_CODE", "c.COORD_REF_SYS_NAME", "a.AREA_OF_USE", "c.DEPRECATED",
     "ORDER BY c.COORD_REF_SYS_NAME LIMIT 150"},
    {"SELECT c.COORD_REF_SYS_CODE, c.COORD_REF_SYS_NAME, c.DATUM_CODE FROM \"coordinate reference system\" c JOIN "
     "area a ON a.AREA_CODE = c.AREA_OF_USE_CODE WHERE c.COORD_REF_SYS_KIND = 'vertical' AND c.COORD_SYS_CODE = "
     "6499",
     "c.COORD_REF_SYS_CODE", "c.COORD_REF_SYS_NAME", "a.AREA_OF_USE", "c.DEPRECATED",
     "ORDER BY c.COORD_REF_SYS_NAME LIMIT 150"},
};

const Consulta kTransformaciones = {
    "SELECT o.COORD_OP_CODE, o.COORD_OP_NAME, o.INFORMATION_SOURCE, s.DATUM_CODE, t.DATUM_CODE, "
    "o.COORD_OP_METHOD_CODE FROM coordinate_operation o JOIN \"coordinate reference system\" s ON "
    "s.COORD_REF_SYS_CODE = o.SOURCE_CRS_CODE JOIN \"coordinate reference system\" t ON t.COORD_REF_SYS_CODE = "
    "o.TARGET_CRS_CODE JOIN \"coordinate_operation method\" m ON m.COORD_OP_METHOD_CODE = o.COORD_OP_METHOD_CODE "
    "JOIN area a ON a.AREA_CODE = o.AREA_OF_USE_CODE WHERE o.COORD_OP_TYPE = 'transformation' AND "
    "o.TARGET_CRS_CODE IN (4326, 4258) AND o.COORD_OP_METHOD_CODE IN (9603, 1035, 1031, 9606, 9615)",
    "o.COORD_OP_CODE", "o.COORD_OP_NAME", "a.AREA_OF_USE", "o.DEPRECATED", "ORDER BY o.COORD_OP_NAME LIMIT 150"};

}  // namespace

int CVectorElipsoidesEPSG::Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, char* error) {
  ElipsoideEPSG inicial;
  inicial.origen = kOrigenBaseDatos;
  return ::Consultar(*this, carpeta, filtro, error, true, kElipsoides, inicial, FicheroUsuarioElipsoides(),
                     [](sqlite3_stmt* st, ElipsoideEPSG& e) {
                       for (int c = 0; c < 4; ++c)
                         if (sqlite3_column_type(st, c) == SQLITE_NULL) return false;
                       ColumnaTexto(st, 0, e.codigo, sizeof e.codigo);
                       ColumnaTexto(st, 1, e.nombre, sizeof e.nombre);
                       e.semiejeMayor = NumeroColumna(st, 2);
                       e.inversaAplanamiento = NumeroColumna(st, 3);
                       return true;
                     });
}

int CVectorDatumsEPSG::Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, int tipo, char* error) {
  DatumEPSG inicial;
  inicial.tipo = tipo;
  return ::Consultar(*this, carpeta, filtro, error, true, tipo == 0 ? kDatumsVerticales : kDatumsGeodesicos, inicial,
                     FicheroUsuarioDatums(tipo), [](sqlite3_stmt* st, DatumEPSG& d) {
                       if (!ColumnaTexto(st, 0, d.codigo, sizeof d.codigo)) return false;
                       if (!ColumnaTexto(st, 1, d.nombre, sizeof d.nombre)) return false;
                       d.codigoElipsoide[0] = d.codigoMeridiano[0] = '\0';
                       if (ColumnaTexto(st, 2, d.codigoElipsoide, sizeof d.codigoElipsoide))
                         ColumnaTexto(st, 3, d.codigoMeridiano, sizeof d.codigoMeridiano);
                       return true;
                     });
}

int CVectorSRCEPSG::Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, int tipo, char* error) {
  if (tipo < 0 || tipo > 3) tipo = 1;
  SRCEPSG inicial;
  inicial.tipo = tipo;
  return ::Consultar(*this, carpeta, filtro, error, true, kSRC[tipo], inicial, FicheroUsuarioSRC(tipo),
                     [tipo](sqlite3_stmt* st, SRCEPSG& s) {
                       if (!ColumnaTexto(st, 0, s.codigo, sizeof s.codigo)) return false;
                       if (!ColumnaTexto(st, 1, s.nombre, sizeof s.nombre)) return false;
                       if (!ColumnaTexto(st, 2, s.codigoDatum, sizeof s.codigoDatum)) return false;
                       if (tipo != 2) return true;
                       if (sqlite3_column_type(st, 3) == SQLITE_NULL) return false;
                       switch (sqlite3_column_int(st, 3)) {
                         case 9807: s.metodo = 1; break;
                         case 9802: s.metodo = 2; break;
                         case 9801: s.metodo = 3; break;
                         case 9809: s.metodo = 4; break;
                         case 9806: s.metodo = 5; break;
                         default: return false;
                       }
                       return true;
                     });
}

int CVectorTransformacionesDatumEPSG::Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, int tipo,
                                                char* error) {
  TransformacionDatumEPSG inicial;
  inicial.tipo = tipo;
  // Vertical shifts exist only in the user file.
  return ::Consultar(*this, carpeta, filtro, error, tipo != 0, kTransformaciones, inicial,
                     FicheroUsuarioTransformaciones(tipo), [](sqlite3_stmt* st, TransformacionDatumEPSG& t) {
                       if (!ColumnaTexto(st, 0, t.codigo, sizeof t.codigo)) return false;
                       if (!ColumnaTexto(st, 1, t.nombre, sizeof t.nombre)) return false;
                       if (!ColumnaTexto(st, 2, t.fuenteInformacion, sizeof t.fuenteInformacion))
                         plat::CopyBounded(t.fuenteInformacion, sizeof t.fuenteInformacion, "*");
                       if (!ColumnaTexto(st, 3, t.datumOrigen, sizeof t.datumOrigen)) return false;
                       if (!ColumnaTexto(st, 4, t.datumDestino, sizeof t.datumDestino)) return false;
                       if (sqlite3_column_type(st, 5) == SQLITE_NULL) return false;
                       switch (sqlite3_column_int(st, 5)) {
                         case 9603:
                         case 1035:
                         case 1031: t.metodo = 0; break;
                         case 9606: t.metodo = 1; break;
                         case 9615: t.metodo = 2; break;
                         default: return false;
                       }
                       t.reservado = 0;
                       return true;
                     });
}
