// Single entries by code: the user file first (its entries are complete),
// then the database, whose projected systems and datum shifts also need their
// parameter values, converted to the records' units.
#include <cstdlib>
#include <string>
#include <vector>

#include "geodesy/epsg_records.h"
#include "geodesy/epsg_sqlite.h"
#include "platform/core/text.h"

namespace {

const char kParametrosProyeccion[] =
    "SELECT CASE "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'length' AND u.UOM_CODE = 9001 THEN v.PARAMETER_VALUE "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'angle' AND u.UOM_CODE = 9102 THEN v.PARAMETER_VALUE "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'angle' AND u.UOM_CODE IN (9105, 9106) THEN v.PARAMETER_VALUE * 180.0 / 200.0 "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'angle' AND u.UOM_CODE = 9110 THEN dms_empaquetado(v.PARAMETER_VALUE) "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'scale' AND u.UOM_CODE = 9201 THEN v.PARAMETER_VALUE "
    "ELSE NULL END "
    "FROM \"coordinate reference system\" c "
    "JOIN coordinate_operation o ON o.COORD_OP_CODE = c.PROJECTION_CONV_CODE "
    "JOIN \"coordinate_operation method\" m ON m.COORD_OP_METHOD_CODE = o.COORD_OP_METHOD_CODE "
    "JOIN \"coordinate_operation parameter usage\" pu ON pu.COORD_OP_METHOD_CODE = m.COORD_OP_METHOD_CODE "
    "JOIN \"coordinate_operation parameter\" p ON p.PARAMETER_CODE = pu.PARAMETER_CODE "
    "JOIN \"coordinate_operation parameter value\" v ON v.COORD_OP_CODE = o.COORD_OP_CODE "
    "AND v.COORD_OP_METHOD_CODE = m.COORD_OP_METHOD_CODE AND v.PARAMETER_CODE = pu.PARAMETER_CODE "
    "JOIN \"unit of measure\" u ON u.UOM_CODE = v.UOM_CODE "
    "WHERE c.COORD_REF_SYS_CODE = ?1 ORDER BY pu.SORT_ORDER";

const char kParametrosTransformacion[] =
    "SELECT CASE "
    "WHEN v.PARAM_VALUE_FILE_REF IS NOT NULL THEN v.PARAM_VALUE_FILE_REF "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'length' AND u.UOM_CODE = 9001 THEN v.PARAMETER_VALUE "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'angle' AND u.UOM_CODE = 9104 THEN v.PARAMETER_VALUE "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'angle' AND u.UOM_CODE = 9101 THEN v.PARAMETER_VALUE * (648000.0 / 3.14159265358979) "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'angle' AND u.UOM_CODE = 9109 "
    "THEN (v.PARAMETER_VALUE / 1000000.0) * (648000.0 / 3.14159265358979) "
    "WHEN u.UNIT_OF_MEAS_TYPE = 'scale' AND u.UOM_CODE = 9202 THEN v.PARAMETER_VALUE "
    "ELSE NULL END "
    "FROM coordinate_operation o "
    "JOIN \"coordinate_operation parameter usage\" pu ON pu.COORD_OP_METHOD_CODE = o.COORD_OP_METHOD_CODE "
    "LEFT JOIN \"coordinate_operation parameter value\" v ON v.COORD_OP_CODE = o.COORD_OP_CODE "
    "AND v.PARAMETER_CODE = pu.PARAMETER_CODE "
    "LEFT JOIN \"unit of measure\" u ON u.UOM_CODE = v.UOM_CODE "
    "WHERE o.COORD_OP_CODE = ?1 ORDER BY pu.SORT_ORDER";

// A parameter value: a file reference (text) or a number read at full precision.
struct Valor {
  std::string texto;
  double numero = 0;
};

// The non-NULL values of a parameter statement, in order; false when the
// database or the statement fails.
bool Valores(const char* carpeta, const char* sql, const char* codigo, char* error, std::vector<Valor>& valores) {
  ConexionEPSG con;
  if (!con.Abrir(carpeta, error)) return false;
  sqlite3_stmt* st = con.Preparar(sql, error);
  if (!st) return false;
  EnlazarTexto(st, 1, codigo);
  while (sqlite3_step(st) == SQLITE_ROW) {
    Valor v;
    int tipo = sqlite3_column_type(st, 0);
    if (tipo == SQLITE_NULL) continue;
    ColumnaTexto(st, 0, v.texto);
    v.numero = tipo == SQLITE_TEXT ? std::strtod(v.texto.c_str(), nullptr) : sqlite3_column_double(st, 0);
    valores.push_back(v);
  }
  return true;
}

// Frame shared by the four lookups: user file, then database.
template <typename Vector>
int Buscar(Vector& v, const char* carpeta, const char* codigo, char* error,
           int (Vector::*consultar)(const char*, FiltroConsultaEPSG&, int, char*), int tipo) {
  FiltroConsultaEPSG filtro;
  IniciarFiltroConsultaEPSGTexto(filtro, kOrigenUsuario, 1, codigo);
  if (!(v.*consultar)(carpeta, filtro, tipo, error)) return 0;
  if (v.Numero() > 0) return 1;
  IniciarFiltroConsultaEPSGTexto(filtro, kOrigenBaseDatos, 1, codigo);
  if (!(v.*consultar)(carpeta, filtro, tipo, error)) return 0;
  return v.Numero() > 0 ? 2 : 0;
}

}  // namespace

int CVectorElipsoidesEPSG::BuscarCodigo(const char* carpeta, const char* codigo, char* error) {
  FiltroConsultaEPSG filtro;
  IniciarFiltroConsultaEPSGTexto(filtro, kOrigenUsuario, 1, codigo);
  if (!Consultar(carpeta, filtro, error)) return 0;
  if (Numero() > 0) return 1;
  IniciarFiltroConsultaEPSGTexto(filtro, kOrigenBaseDatos, 1, codigo);
  if (!Consultar(carpeta, filtro, error)) return 0;
  return Numero() > 0 ? 1 : 0;
}

int CVectorDatumsEPSG::BuscarCodigo(const char* carpeta, const char* codigo, int tipo, char* error) {
  return Buscar(*this, carpeta, codigo, error, &CVectorDatumsEPSG::Consultar, tipo) ? 1 : 0;
}

int CVectorSRCEPSG::CargarConParametros(const char* carpeta, const char* codigo, int tipo, char* error) {
  if (error) error[0] = '\0';
  int r = Buscar(*this, carpeta, codigo, error, &CVectorSRCEPSG::Consultar, tipo);
  if (r != 2) return r;
  if (tipo != 2) return 1;
  SRCEPSG& s = Elemento(0);
  CVectorDatumsEPSG datums;
  if (!datums.BuscarCodigo(carpeta, s.codigoDatum, 1, error)) return 0;
  std::vector<Valor> t;
  if (!Valores(carpeta, kParametrosProyeccion, s.codigo, error, t)) return 0;
  std::vector<double> n;
  for (const Valor& x : t) n.push_back(x.numero);
  switch (s.metodo) {
    case 1:
    case 4:
      if (n.size() != 5) return 0;
      s.lat_0 = n[0], s.lon_0 = n[1], s.k_0 = n[2], s.x_0 = n[3], s.y_0 = n[4];
      return 1;
    case 2:
      if (n.size() != 6) return 0;
      s.lat_0 = n[0], s.lon_0 = n[1], s.lat_1 = n[2], s.lat_2 = n[3], s.x_0 = n[4], s.y_0 = n[5];
      return 1;
    case 3:
      if (n.size() != 5) return 0;
      s.lat_1 = n[0], s.lon_0 = n[1], s.k_0 = n[2], s.x_0 = n[3], s.y_0 = n[4];
      return 1;
    case 5:
      if (n.size() != 4) return 0;
      s.lat_0 = n[0], s.lon_0 = n[1], s.x_0 = n[2], s.y_0 = n[3];
      return 1;
    default:
      return 0;
  }
}

int CVectorTransformacionesDatumEPSG::CargarConParametros(const char* carpeta, const char* codigo, int tipo,
                                                          char* error) {
  if (error) error[0] = '\0';
  int r = Buscar(*this, carpeta, codigo, error, &CVectorTransformacionesDatumEPSG::Consultar, tipo);
  if (r != 2) return r;
  if (tipo == 0) return 0;  // vertical shifts are never taken from the database
  TransformacionDatumEPSG& t = Elemento(0);
  CVectorDatumsEPSG datums;
  if (!datums.BuscarCodigo(carpeta, t.datumOrigen, 1, error)) return 0;
  std::vector<Valor> w;
  if (!Valores(carpeta, kParametrosTransformacion, t.codigo, error, w)) return 0;
  std::vector<double> v;
  for (const Valor& x : w) v.push_back(x.numero);
  switch (t.metodo) {
    case 0:
      if (v.size() != 3) return 0;
      t.dX = v[0], t.dY = v[1], t.dZ = v[2];
      t.rX = t.rY = t.rZ = t.escala = 0;
      return 1;
    case 1:
      if (v.size() != 7) return 0;
      t.dX = v[0], t.dY = v[1], t.dZ = v[2];
      t.rX = v[3], t.rY = v[4], t.rZ = v[5], t.escala = v[6];
      return 1;
    case 2:
      if (v.size() != 1) return 0;
      if (w[0].texto.empty()) return 0;
      plat::CopyBounded(t.fichero, sizeof t.fichero, w[0].texto);
      return 1;
    default:
      return 0;
  }
}
