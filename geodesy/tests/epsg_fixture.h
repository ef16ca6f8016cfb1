#pragma once
// A program root whose geodesy folder holds the EPSG database made by the
// build and the user files as shipped, or a small database made by SQL.
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/testing/temp_root.h"

namespace epsg {

inline const char* kCarpeta = "\\Geo\\";

inline std::string Leer(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline const char* kFicheros[] = {"UserEllipsoids.dat",      "UserGeodeticDatums.dat",      "UserVerticalDatums.dat",
                                  "UserGeographicCRSs.dat",  "UserProjectedCRSs.dat",       "UserGeocentricCRSs.dat",
                                  "UserVerticalCRSs.dat",    "UserGeodeticDatumShifts.dat", "UserVerticalDatumShifts.dat"};

class Raiz {
 public:
  plat::testing::TempRoot raiz;
  // The generated database and the shipped user files.
  void Instalar() {
    std::string origen = std::string(FIELDORA_BIN_DIR) + "/resources/Geo/";
    raiz.Write("\\Geo\\EPSG.db", Leer(origen + "EPSG.db"));
    for (const char* f : kFicheros) raiz.Write(std::string("\\Geo\\") + f, Leer(origen + f));
  }
  // Empty user files only.
  void FicherosVacios() {
    for (const char* f : kFicheros) raiz.Write(std::string("\\Geo\\") + f, "");
  }
  void Escribir(const char* fichero, const std::string& texto) { raiz.Write(std::string("\\Geo\\") + fichero, texto); }
  // Runs SQL on the geodesy folder's database (creating it).
  bool Sql(const std::string& sql) {
    raiz.Write("\\Geo\\.keep", "");
    sqlite3* db = nullptr;
    std::string ruta = raiz.Real("\\Geo") + "/EPSG.db";
    if (sqlite3_open(ruta.c_str(), &db) != SQLITE_OK) return false;
    char* error = nullptr;
    int r = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    sqlite3_free(error);
    sqlite3_close(db);
    return r == SQLITE_OK;
  }
};

}  // namespace epsg
