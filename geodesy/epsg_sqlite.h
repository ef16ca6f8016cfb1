#pragma once
// One connection to "EPSG.db" for the length of one call, and the reading of
// its text columns into the program's single-byte text.
#include <sqlite3.h>

#include <cstddef>
#include <string>

class ConexionEPSG {
 public:
  ConexionEPSG() = default;
  ~ConexionEPSG();
  ConexionEPSG(const ConexionEPSG&) = delete;
  ConexionEPSG& operator=(const ConexionEPSG&) = delete;

  // Opens the database of the geodesy folder read-only; on failure the error
  // text (when given) gets "sqlite3_open_v2 error : ...".
  bool Abrir(const char* carpeta, char* error);
  // Prepares a statement; the error text gets "sqlite3_prepare_v2 error : ...".
  sqlite3_stmt* Preparar(const char* sql, char* error);
  sqlite3* db() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

// Column as Windows-1252 text; false when NULL.
bool ColumnaTexto(sqlite3_stmt* stmt, int columna, char* destino, std::size_t tamano);
bool ColumnaTexto(sqlite3_stmt* stmt, int columna, std::string& destino);
// Binds the program's text as UTF-8.
void EnlazarTexto(sqlite3_stmt* stmt, int indice, const char* texto);
