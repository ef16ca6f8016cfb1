#pragma once
// The catalogue of ellipsoids, datums, coordinate reference systems and datum
// shifts: entries of the EPSG database and of the user definition files, the
// query filter, and the vectors that queries fill.
#include <cstdio>

#include "shell/block_vector.h"
#include "shell/fixed_text.h"

inline constexpr int kOrigenUsuario = 1;
inline constexpr int kOrigenBaseDatos = 2;
inline constexpr double kSinValorEPSG = -99999999.0;

struct FiltroConsultaEPSG {
  int origen;  // 0 both, 1 user file only, 2 database only
  int modo;    // 0 all, 1 code equals, 2 name contains, 3 area of use contains
  char texto[33];
};

struct ElipsoideEPSG {
  int origen = kOrigenUsuario;
  char codigo[17] = {};
  char nombre[65] = {};
  double semiejeMayor = 0;
  double inversaAplanamiento = 0;
};

struct DatumEPSG {
  int origen = kOrigenBaseDatos;
  int tipo = 1;  // 1 geodetic, 0 vertical
  char codigo[17] = {};
  char nombre[65] = {};
  char codigoElipsoide[17] = {};
  char codigoMeridiano[17] = {};
};

struct SRCEPSG {
  int origen = kOrigenBaseDatos;
  int tipo = 1;  // 0 geocentric, 1 geographic, 2 projected, 3 vertical
  char codigo[17] = {};
  char nombre[65] = {};
  char codigoDatum[17] = {};
  int metodo = 0;
  int husoUTM = 30;
  char hemisferio = 'N';
  double lat_0 = 0, lon_0 = 0, k_0 = 1.0, x_0 = 0, y_0 = 0, lat_1 = 0, lat_2 = 0;
};

struct TransformacionDatumEPSG {
  int origen = kOrigenBaseDatos;
  int tipo = 1;  // 1 geodetic, 0 vertical
  char codigo[17] = {};
  char nombre[65] = {};
  char fuenteInformacion[129] = {};
  char datumOrigen[17] = {};
  char datumDestino[17] = {};
  int metodo = 0;  // 0 geocentric translations, 1 position vector, 2 grid file
  int reservado = 0;
  char fichero[65] = {};
  double dX = 0, dY = 0, dZ = 0, rX = 0, rY = 0, rZ = 0, escala = 0;
};

void IniciarElipsoideEPSG(ElipsoideEPSG& e);
void IniciarDatumEPSG(DatumEPSG& d);
void IniciarSRCEPSG(SRCEPSG& s);
void IniciarTransformacionDatumEPSG(TransformacionDatumEPSG& t);
void CopiarElipsoideEPSG(ElipsoideEPSG& destino, const ElipsoideEPSG& origen);
void CopiarDatumEPSG(DatumEPSG& destino, const DatumEPSG& origen);
void CopiarSRCEPSG(SRCEPSG& destino, const SRCEPSG& origen);
void CopiarTransformacionDatumEPSG(TransformacionDatumEPSG& destino, const TransformacionDatumEPSG& origen);
// 1 when the first code is not below the second, ignoring case.
int CompararElipsoideEPSG(const ElipsoideEPSG& a, const ElipsoideEPSG& b);
int CompararDatumEPSG(const DatumEPSG& a, const DatumEPSG& b);
int CompararSRCEPSG(const SRCEPSG& a, const SRCEPSG& b);
int CompararTransformacionDatumEPSG(const TransformacionDatumEPSG& a, const TransformacionDatumEPSG& b);

void IniciarFiltroConsultaEPSG(FiltroConsultaEPSG& f);
void IniciarFiltroConsultaEPSGOrigen(FiltroConsultaEPSG& f, int origen);
void IniciarFiltroConsultaEPSGTexto(FiltroConsultaEPSG& f, int origen, int modo, const char* texto);
void LiberarFiltroConsultaEPSG(FiltroConsultaEPSG& f);

// Replaces every blank by '_' (codes of user entries).
void CodigoBlancosAGuiones(char* texto);

// Error texts hold at least kLongitudErrorEPSG characters.
inline constexpr int kLongitudErrorEPSG = 256;

class CVectorElipsoidesEPSG : public CVectorBloques<ElipsoideEPSG> {
 public:
  CVectorElipsoidesEPSG() : CVectorBloques<ElipsoideEPSG>(128) {}
  int Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, char* error);
  int GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro);
  void OrdenarPorCodigo();
  int BuscarCodigo(const char* carpeta, const char* codigo, char* error);
  static int GrabarLinea(ElipsoideEPSG& e, std::FILE* f);
  static int LeerLinea(ElipsoideEPSG& e, std::FILE* f);
};

class CVectorDatumsEPSG : public CVectorBloques<DatumEPSG> {
 public:
  CVectorDatumsEPSG() : CVectorBloques<DatumEPSG>(128) {}
  int Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, int tipo, char* error);
  int GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro, int tipo);
  void OrdenarPorCodigo();
  int BuscarCodigo(const char* carpeta, const char* codigo, int tipo, char* error);
  static int GrabarLinea(DatumEPSG& d, std::FILE* f);
  static int LeerLinea(DatumEPSG& d, std::FILE* f);
};

class CVectorSRCEPSG : public CVectorBloques<SRCEPSG> {
 public:
  CVectorSRCEPSG() : CVectorBloques<SRCEPSG>(128) {}
  int Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, int tipo, char* error);
  int GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro, int tipo);
  void OrdenarPorCodigo();
  int CargarConParametros(const char* carpeta, const char* codigo, int tipo, char* error);
  static int GrabarLinea(SRCEPSG& s, std::FILE* f);
  static int LeerLinea(SRCEPSG& s, std::FILE* f);
};

class CVectorTransformacionesDatumEPSG : public CVectorBloques<TransformacionDatumEPSG> {
 public:
  CVectorTransformacionesDatumEPSG() : CVectorBloques<TransformacionDatumEPSG>(128) {}
  int Consultar(const char* carpeta, FiltroConsultaEPSG& filtro, int tipo, char* error);
  int GrabarUsuario(const char* carpeta, const FiltroConsultaEPSG& filtro, int tipo);
  void OrdenarPorCodigo();
  int CargarConParametros(const char* carpeta, const char* codigo, int tipo, char* error);
  static int GrabarLinea(TransformacionDatumEPSG& t, std::FILE* f);
  static int LeerLinea(TransformacionDatumEPSG& t, std::FILE* f);
};

// User definition file of each kind of entry (names relative to the geodesy folder).
const char* FicheroUsuarioElipsoides();
const char* FicheroUsuarioDatums(int tipo);
const char* FicheroUsuarioSRC(int tipo);
const char* FicheroUsuarioTransformaciones(int tipo);
