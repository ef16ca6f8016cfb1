#pragma once
// The job's feature-code library: for each code, whether it is a point or a
// line code and how its drawing looks. One text file, one code a line.
#include "shell/block_vector.h"

struct RegistroCodigo {
  char Nombre[256] = {};  // compared without case
  int Numero = 0;
  int Tipo = 0;  // 0 point code, 1 line code
  char Capa[256] = {};
  int Color = 0;
  char Descripcion[256] = {};  // a line code draws line work only with one
  int Reservado = 0;           // never stored in the file
  int Valor = -1;
};
static_assert(sizeof(RegistroCodigo) == 788);

inline constexpr int kCodigoPunto = 0;
inline constexpr int kCodigoLinea = 1;

using ListaCodigos = CVectorBloques<RegistroCodigo>;

// Names of the two kinds (messages (0,4,64) and (0,6,70)); the file holds
// the first character of the name.
extern char gNombreTipoPunto[64];
extern char gNombreTipoLinea[64];
void IniciarTextosCodigos();

// Empties the list, reads the file and sorts it by name; the number of
// codes (also in numero). 0 when the file cannot be opened or a kind letter
// of the program's own form matches neither kind (after its box).
int LeerFicheroCodigos(int& numero, ListaCodigos& lista, const char* ruta);
// Sorts the first numero codes by name and rewrites the file whole: 1, or 0
// when it could not be written (the old file is kept).
int GrabarFicheroCodigos(int numero, ListaCodigos& lista, const char* ruta);
// 1 when the first code of that name (blanks around it ignored) has the kind.
int ExisteCodigoDeTipo(const ListaCodigos& lista, const char* nombre, int tipo);
void OrdenarCodigos(ListaCodigos& lista, int numero);
