#pragma once
// The program's own catalogue of national coordinate systems ("Geo.dat",
// one row per system, grouped and sorted by country, then id) and the
// ellipsoids its rows name ("Ellip.dat"). Every value is kept as text.
#include <cstdio>

#include "shell/block_vector.h"
#include "shell/fixed_text.h"

// Fields after the id, in file order (field 2 of a row is kCampoPais).
enum CampoCatalogo : int {
  kCampoPais = 0,
  kCampoProyeccion,
  kCampoElipsoide,
  kCampoZona,
  kCampoLatitudCentral,
  kCampoLongitudCentral,
  kCampoFalsoNorte,
  kCampoFalsoEste,
  kCampoFactorEscala,
  kCampoParalelo1,
  kCampoParalelo2,
  kCampoAcimut,
  kCampoConstanteFerro,
  kCampoLongitudP1,
  kCampoLongitudP2,
  kCampoDatum,
  kCampoMetodoDatum,
  kCampoAWgs84,    // 7 fields: X, Y, Z (m), rotations X, Y, Z ("), scale (ppm)
  kCampoDeWgs84 = kCampoAWgs84 + 7,  // the same seven from WGS 84
  kCampoFicheroGsb = kCampoDeWgs84 + 7,
  kCampoGeoide1,
  kCampoGeoide2,
  kCampoGeoide3,
  kCampoGeoideActual,
  kNumeroCamposCatalogo  // 36
};

// Room of each field, terminator included.
int CapacidadCampoCatalogo(int campo);

struct SistemaCatalogoCompleto {
  long Id = 0;
  char Texto[kNumeroCamposCatalogo][65] = {};
};

struct SistemaCatalogo {
  long Id = 0;
  char Pais[65] = {};
  char Proyeccion[65] = {};
  char Elipsoide[33] = {};
  char Zona[65] = {};
  char Datum[65] = {};
  char GeoideActual[65] = {};
};

struct EntradaIndicePais {
  char Pais[65] = {};
  int Primera = -1;
  int Ultima = -1;
};

void LimpiarSistemaCatalogo(SistemaCatalogo& s);
void CopiarSistemaCatalogo(SistemaCatalogo& destino, const SistemaCatalogo& origen);
// Id 0, every text empty but geoids 1 and 2 (the global models).
void IniciarSistemaCatalogoCompleto(SistemaCatalogoCompleto& s);
void CopiarSistemaCatalogoCompleto(SistemaCatalogoCompleto& destino, const SistemaCatalogoCompleto& origen);
// 1 when a sorts after b: a greater country (ignoring case), or the same
// country and a greater id.
int CompararSistemaCatalogo(const SistemaCatalogoCompleto& a, const SistemaCatalogoCompleto& b);

// The projection method of a catalogue projection name (1 Transverse
// Mercator ... 5 Cassini-Soldner); 1 when known.
int MetodoProyeccionDesdeNombre(int* metodo, const char* nombre);

// The header line of "Geo.dat", line break included (610 bytes).
const char* CabeceraCatalogoGeo();

class CCatalogoGeo {
 public:
  CCatalogoGeo() : Filas(128), Indice(128) {}

  // Loads "<folder>Geo.dat"; 1 when the file opened.
  int Cargar(const char* carpeta, char* error);
  long NuevoIdentificador() const;
  void ListarPaises(CVectorBloques<EntradaIndicePais>* salida) const;
  int ExistePais(const char* nombre) const;
  void ListarProyecciones(CVectorBloques<TextoNombre>* salida, const EntradaIndicePais& pais) const;
  void ListarSistemas(CVectorBloques<TextoNombre>* salida, const char* proyeccion, const EntradaIndicePais& pais) const;
  void ListarGeoides(CVectorBloques<TextoNombre>* salida, const char* sistema, const char* proyeccion,
                     const EntradaIndicePais& pais) const;
  int BuscarSistema(SistemaCatalogo* salida, const EntradaIndicePais& pais, const char* proyeccion, const char* sistema,
                    const char* geoide) const;
  int IdSistemaSinZona(long* id, const char* proyeccion, const EntradaIndicePais& pais) const;
  static int LeerSistemaPorId(SistemaCatalogo* salida, const char* carpeta, long id);
  static int LeerSistemaCompletoPorId(SistemaCatalogoCompleto* salida, const char* carpeta, long id);
  // Rewrite "Geo.dat" whole (atomically: a failed write keeps the old
  // file) and reload; 1 when the reload succeeded.
  int ReemplazarSistema(const SistemaCatalogoCompleto& fila, const char* carpeta);
  int AnadirSistema(const SistemaCatalogoCompleto& fila, const char* carpeta);

  // One row; the readers are 0 at the end of the file and skip comment
  // and short lines.
  static int GrabarLinea(const SistemaCatalogoCompleto& fila, FILE* f);
  static int LeerLinea(SistemaCatalogo* fila, FILE* f);
  static int LeerLineaCompleta(SistemaCatalogoCompleto* fila, FILE* f);

  CVectorBloques<SistemaCatalogo> Filas;
  CVectorBloques<EntradaIndicePais> Indice;

 private:
  int Reescribir(const CVectorBloques<SistemaCatalogoCompleto>& filas, const char* carpeta);
};

struct ElipsoideCatalogo {
  long Id = 0;
  char Nombre[65] = {};
  double Valores[6] = {};  // a, b, two further values, f, 1/f
};
void IniciarElipsoideCatalogo(ElipsoideCatalogo& e);
void CopiarElipsoideCatalogo(ElipsoideCatalogo& destino, const ElipsoideCatalogo& origen);

class CVectorElipsoidesCatalogo : public CVectorBloques<ElipsoideCatalogo> {
 public:
  CVectorElipsoidesCatalogo() : CVectorBloques<ElipsoideCatalogo>(128) {}
  // Loads "<folder>Ellip.dat"; 1 when the file opened.
  int Cargar(const char* carpeta, char* error);
  static int LeerLinea(ElipsoideCatalogo* e, FILE* f);
};
