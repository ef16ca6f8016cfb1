#include "geodesy/epsg_sqlite.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/core/paths.h"
#include "platform/core/text.h"

namespace {

void Error(char* error, const char* formato, const char* mensaje) {
  if (error) std::snprintf(error, 256, formato, mensaje ? mensaje : "");
}

// Packed sexagesimal angle (sign, degrees, '.', two digits of minutes, then
// seconds and their fraction) to degrees, from the decimal digits as stored.
void DmsEmpaquetado(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  double valor = sqlite3_value_double(argv[0]);
  std::string t = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  if (t.find_first_of("eE") != std::string::npos) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.12f", valor);
    t = texto;
  }
  bool negativo = !t.empty() && t[0] == '-';
  if (negativo || (!t.empty() && t[0] == '+')) t.erase(0, 1);
  std::size_t punto = t.find('.');
  std::string grados = t.substr(0, punto);
  std::string fraccion = punto == std::string::npos ? "" : t.substr(punto + 1);
  fraccion += "0000";
  double g = std::strtod(grados.c_str(), nullptr);
  double m = std::strtod(fraccion.substr(0, 2).c_str(), nullptr);
  std::string segundos = fraccion.substr(2, 2) + "." + fraccion.substr(4);
  double s = std::strtod(segundos.c_str(), nullptr);
  double r = g + m / 60.0 + s / 3600.0;
  sqlite3_result_double(ctx, negativo ? -r : r);
}

}  // namespace

ConexionEPSG::~ConexionEPSG() {
  if (stmt_) sqlite3_finalize(stmt_);
  if (db_) sqlite3_close(db_);
}

bool ConexionEPSG::Abrir(const char* carpeta, char* error) {
  std::string ruta;
  std::string programa = std::string(carpeta ? carpeta : "") + "EPSG.db";
  if (!plat::ResolvePath(programa, ruta)) {
    Error(error, "sqlite3_open_v2 error : %s", "unable to open database file");
    return false;
  }
  if (sqlite3_open_v2(ruta.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    Error(error, "sqlite3_open_v2 error : %s", db_ ? sqlite3_errmsg(db_) : "out of memory");
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    return false;
  }
  sqlite3_create_function(db_, "dms_empaquetado", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, DmsEmpaquetado,
                          nullptr, nullptr);
  return true;
}

sqlite3_stmt* ConexionEPSG::Preparar(const char* sql, char* error) {
  if (stmt_) sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
    Error(error, "sqlite3_prepare_v2 error : %s", sqlite3_errmsg(db_));
    if (stmt_) sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
  return stmt_;
}

bool ColumnaTexto(sqlite3_stmt* stmt, int columna, std::string& destino) {
  if (sqlite3_column_type(stmt, columna) == SQLITE_NULL) return false;
  const unsigned char* t = sqlite3_column_text(stmt, columna);
  int n = sqlite3_column_bytes(stmt, columna);
  destino = plat::Utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(t ? t : reinterpret_cast<const unsigned char*>("")), t ? n : 0));
  return true;
}

bool ColumnaTexto(sqlite3_stmt* stmt, int columna, char* destino, std::size_t tamano) {
  std::string t;
  if (!ColumnaTexto(stmt, columna, t)) return false;
  plat::CopyBounded(destino, tamano, t);
  return true;
}

void EnlazarTexto(sqlite3_stmt* stmt, int indice, const char* texto) {
  std::string utf8 = plat::Cp1252ToUtf8(texto ? texto : "");
  sqlite3_bind_text(stmt, indice, utf8.c_str(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
}
