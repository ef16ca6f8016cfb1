#include "geodesy/epsg_descriptions.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "geodesy/epsg_sqlite.h"
#include "platform/core/text.h"

namespace {

struct Meridiano {
  const char* codigo;
  const char* nombre;
  const char* proj;
};

const Meridiano kMeridianos[] = {
    {"8901", "Greenwich", "greenwich"}, {"8902", "Lisbon", "lisbon"},     {"8903", "Paris", "paris"},
    {"8904", "Bogota", "bogota"},       {"8905", "Madrid", "madrid"},     {"8906", "Rome", "rome"},
    {"8907", "Bern", "bern"},           {"8908", "Jakarta", "jakarta"},   {"8909", "Ferro", "ferro"},
    {"8910", "Brussels", "brussels"},   {"8911", "Stockholm", "stockholm"}, {"8912", "Athens", "athens"},
    {"8913", "Oslo", "oslo"},           {"8914", "Paris", "paris"},
};

const Meridiano& Buscar(const char* codigo) {
  for (const Meridiano& m : kMeridianos)
    if (codigo && plat::EqualsNoCase(codigo, m.codigo)) return m;
  return kMeridianos[0];
}

// Runs a query on one code and hands its row to `leer`; 1 when there is no
// row, 0 when the database or the query fails.
template <typename Leer>
int ConsultarCodigo(const char* carpeta, const char* codigo, const char* sql, Leer leer) {
  ConexionEPSG con;
  if (!con.Abrir(carpeta, nullptr)) return 0;
  sqlite3_stmt* st = con.Preparar(sql, nullptr);
  if (!st) return 0;
  EnlazarTexto(st, 1, codigo);
  if (sqlite3_step(st) != SQLITE_ROW) return 1;
  return leer(st);
}

int AreaUso(const char* carpeta, CVectorBloques<TextoNombre>& lineas, const char* codigo, const char* sql) {
  return ConsultarCodigo(carpeta, codigo, sql, [&](sqlite3_stmt* st) {
    std::string area;
    if (!ColumnaTexto(st, 0, area)) return 0;
    lineas.Vaciar();
    std::string pieza;
    for (std::size_t i = 0; i <= area.size(); ++i) {
      char c = i < area.size() ? area[i] : '\0';
      if (c == '\0' || c == ',' || c == ';' || c == '.' || c == '\n' || c == '\r') {
        if (!pieza.empty()) lineas.Anadir(TextoNombre(pieza.c_str()));
        pieza.clear();
      } else {
        pieza += c;
      }
    }
    return 1;
  });
}

int Observaciones(const char* carpeta, CVectorBloques<TextoLargo>& textos, const char* codigo, const char* sql) {
  return ConsultarCodigo(carpeta, codigo, sql, [&](sqlite3_stmt* st) {
    std::string fecha, notas;
    if (!ColumnaTexto(st, 0, fecha)) return 0;
    textos.Vaciar();
    textos.Anadir(TextoLargo(fecha.c_str()));
    if (ColumnaTexto(st, 1, notas)) textos.Anadir(TextoLargo(notas.c_str()));
    return 1;
  });
}

}  // namespace

int AreaUsoDatumEPSG(const char* carpeta, CVectorBloques<TextoNombre>& l, const char* codigo) {
  return AreaUso(carpeta, l, codigo,
                 "SELECT a.AREA_OF_USE FROM area a JOIN datum d ON a.AREA_CODE = d.AREA_OF_USE_CODE WHERE "
                 "d.DATUM_CODE = ?1");
}
int AreaUsoSRCEPSG(const char* carpeta, CVectorBloques<TextoNombre>& l, const char* codigo) {
  return AreaUso(carpeta, l, codigo,
                 "SELECT a.AREA_OF_USE FROM area a JOIN \"coordinate reference system\" c ON a.AREA_CODE = "
                 "c.AREA_OF_USE_CODE WHERE c.COORD_REF_SYS_CODE = ?1");
}
int AreaUsoTransformacionDatumEPSG(const char* carpeta, CVectorBloques<TextoNombre>& l, const char* codigo) {
  return AreaUso(carpeta, l, codigo,
                 "SELECT a.AREA_OF_USE FROM area a JOIN coordinate_operation o ON a.AREA_CODE = o.AREA_OF_USE_CODE "
                 "WHERE o.COORD_OP_CODE = ?1");
}

int ObservacionesDatumEPSG(const char* carpeta, CVectorBloques<TextoLargo>& t, const char* codigo) {
  return Observaciones(carpeta, t, codigo, "SELECT REVISION_DATE, REMARKS FROM datum WHERE DATUM_CODE = ?1");
}
int ObservacionesSRCEPSG(const char* carpeta, CVectorBloques<TextoLargo>& t, const char* codigo) {
  return Observaciones(carpeta, t, codigo,
                       "SELECT REVISION_DATE, REMARKS FROM \"coordinate reference system\" WHERE COORD_REF_SYS_CODE = ?1");
}
int ObservacionesTransformacionDatumEPSG(const char* carpeta, CVectorBloques<TextoLargo>& t, const char* codigo) {
  return Observaciones(carpeta, t, codigo,
                       "SELECT REVISION_DATE, REMARKS FROM coordinate_operation WHERE COORD_OP_CODE = ?1");
}

void ListarMeridianosOrigen(CVectorBloques<TextoNombre>& lista) {
  for (const Meridiano& m : kMeridianos) {
    if (std::strcmp(m.codigo, "8914") == 0) continue;
    char linea[64];
    std::snprintf(linea, sizeof linea, "%s : %s", m.codigo, m.nombre);
    lista.Anadir(TextoNombre(linea));
  }
}

void NombreMeridianoOrigen(char* nombre, const char* codigo) { std::strcpy(nombre, Buscar(codigo).nombre); }
void NombreMeridianoProj(char* nombre, const char* codigo) { std::strcpy(nombre, Buscar(codigo).proj); }
