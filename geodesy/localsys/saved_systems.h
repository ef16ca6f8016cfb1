#pragma once
// Saved coordinate systems (".sts" files, one folder per continent and
// country below a root) and the country list "Countries.dat" whose names
// become those folders.
#include <cstddef>
#include <cstdio>

#include "platform/core/types.h"
#include "shell/block_vector.h"
#include "shell/fixed_text.h"

inline constexpr std::size_t kLongitudCodigoGuardado = 17;    // 16 characters
inline constexpr std::size_t kLongitudDefinicionGuardada = 512;

// One code set: CRS, geodetic datum shift, vertical CRS, vertical shift.
using CodigosGuardados = char[4][kLongitudCodigoGuardado];

// Kind of a system: 0 geocentric, 1 geographic, 2 projected.
enum : int { kSistemaGeocentrico = 0, kSistemaGeografico = 1, kSistemaProyectado = 2 };

// Writes the code form, or the PROJ form when the flag is set; 1, or 0 when
// the file cannot be written (an older file then stays as it was).
int GrabarSistemaGuardado(const char* ruta, int tipo1, const CodigosGuardados codigos1, int formaProj,
                          const char* proj1, int tipo2, const CodigosGuardados codigos2, const char* proj2);
// 1 when the file is complete, 0 otherwise. proj1/proj2 hold
// kLongitudDefinicionGuardada characters.
int LeerSistemaGuardado(int* tipo1, CodigosGuardados codigos1, int* formaProj, char* proj1, int* tipo2,
                        CodigosGuardados codigos2, char* proj2, const char* ruta);
// Kind of a PROJ definition: "geocent" geocentric, "latlong" (or "longlat",
// "lonlat", "latlon") geographic, anything else projected.
int TipoDefinicionProj(const char* definicion);

// A name that becomes a folder or a file: not empty, no path separator,
// drive mark or "..".
bool NombreCarpetaValido(const char* nombre);
// "<root>sts\<first>-<second>\<name>.sts"; false when a name is refused or
// the path does not fit.
bool RutaSistemaGuardado(char* ruta, std::size_t tamano, const char* raiz, const char* primero, const char* segundo,
                         const char* nombre);

// Fills names (and, when given, the folder each was found in) with the
// saved systems of the wanted kind found under the first root and then the
// second (when it differs); seleccion is the position whose first codes
// equal the codes given, or -1.
void ListarSistemasGuardados(CVectorBloques<TextoNombre>* carpetas, CVectorBloques<TextoNombre>* nombres,
                             int* seleccion, int tipo, const CodigosGuardados codigos, const char* raiz1,
                             const char* raiz2, const char* primero, const char* segundo);

// The same into list boxes (either may be null): names, the folder of each
// at the same position, and the preselected position made current in both.
void ListarSistemasGuardados(HWND listaCarpetas, HWND listaNombres, int tipo, const CodigosGuardados codigos,
                             const char* raiz1, const char* raiz2, const char* primero, const char* segundo);

// One line of up to 511 characters without its line break; 0 at the end of
// the file or for an empty line. A last line without a break is read.
int LeerLineaCatalogo(char* texto, FILE* f);

struct EntradaPais {
  int Orden = 0;
  char Primero[65] = {};
  char Segundo[65] = {};
};
void IniciarEntradaPais(EntradaPais& e);
// True when a comes before b for the sort flag (0 first then second name,
// 1 second name alone), ignoring case.
bool CompararEntradaPais(const EntradaPais& a, const EntradaPais& b);
// Splits "continent;country[;...]"; false without two names.
bool LeerLineaPais(EntradaPais& e, const char* linea);

class CVectorPaises : public CVectorBloques<EntradaPais> {
 public:
  CVectorPaises() : CVectorBloques<EntradaPais>(128) {}
  int Orden = 0;
  // Loads and sorts the list; entries whose names cannot be folder names
  // are left out. 1 when at least one entry was read.
  int Cargar(const char* ruta);
};
