#pragma once
// The records of the job's data files that this subsystem owns, with the
// reader and formatter of each line. Readers split the line in place and
// return 1 when it is a record of the kind; formatters fill a buffer of
// kLongitudLineaDatos with the line (line end included) and return 1, or 0
// with an empty text when the record would not fit a line of the file.
#include "project/record_lines.h"

// Record kinds: the job component kind of the file that holds them.
enum TipoRegistroDatos : int {
  kDatosBase = 0,
  kDatosEje = 1,
  kDatosRasante = 2,
  kDatosPeralte = 3,
  kDatosPunto = 4,
  kDatosTransversal = 5,
  kDatosPerfil = 8,
};

inline constexpr double kValorNoDefinido = -99999999.0;

struct RegistroBase {
  char Nombre[72] = {};  // at most 32 characters
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  double Escala = 0.0;  // 0 or below read from a line becomes 1.0
  char Codigo[257] = {};
  char Texto1[8] = {};   // no line carries these two
  char Texto2[39] = {};
};

struct RegistroPunto {
  char Nombre[64] = {};
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  char Codigo[257] = {};   // one code or several separated by commas
  char Atributo[33] = {};
  char Simbolo[8] = {};    // from the code-to-symbol table; cleared on reading
  char ParametroSimbolo[38] = {};
};
static_assert(sizeof(RegistroPunto) == 424);

struct RegistroPeralte {
  double PK = 0.0;
  char Izquierdo[11] = {};  // a percentage as text, or the crown word
  char Derecho[11] = {};
};

struct PuntoPerfil {
  double PK = 0.0;
  double Cota = 0.0;
  char Codigo[256] = {};
};

int LeerLineaBase(char* linea, RegistroBase& registro);
int FormatearBase(const RegistroBase& registro, char* texto);
struct ElementoRasante;
int LeerLineaRasante(ElementoRasante& registro, char* linea);
int FormatearRasante(char* texto, const ElementoRasante& registro);
int LeerLineaPeralte(RegistroPeralte& registro, char* linea);
int FormatearPeralte(char* texto, const RegistroPeralte& registro);
int LeerLineaPunto(RegistroPunto& registro, char* linea);
// For files whose extension is "prn" or "csv": the fourth field is the
// elevation only when made of digits and points, else it is the code.
int LeerLineaPuntoPRN(RegistroPunto& registro, char* linea);
int FormatearPunto(char* texto, const RegistroPunto& registro);
int LeerLineaPerfil(PuntoPerfil& registro, char* linea);
int FormatearPerfil(char* texto, const PuntoPerfil& registro);

// Not empty and made only of digits and points.
int EsNumeroSimple(const char* texto);
// The point reader a file's extension asks for ("prn" and "csv", any case).
bool EsFicheroPuntosPRN(const char* ruta);
