#pragma once
// The current position: every screen that measures, stakes out or shows the
// antenna polls it the same way, already in the job's coordinates.
#include "drivers/gps/registros_gps.h"
#include "platform/core/types.h"

struct PosicionGPS {
  PosicionGPS();

  double latitud;   // signed NMEA ddmm.mmmm
  double longitud;  // signed NMEA dddmm.mmmm
  double altura;    // ellipsoidal height of the ground point, depth-reduced
  double x, y, z;   // final: projected, then local system and base offsets
  double xProyectada, yProyectada, zProyectada;  // job system (or geocentric)
  double profundidadA, profundidadB;             // as applied: |depth| + sounder offset
  double desfaseSonda;
  int sinProfundidad;  // the sounder was expected and gave no depth
  double alturaB, zB, zProyectadaB;  // reduced by depth B instead
  int geocentrica;     // "projected" means WGS84 earth-centred
  int satelites;       // used, GPS + GLONASS
  int usadosGPS, vistosGPS, usadosGLONASS, vistosGLONASS;
  int aplicarSistemaLocal;
  int aplicarDesplazamientos;
  double pdop, hp, vp;
  int tipoSolucion;
  int tipoAltitud;
  int tipoCoordenadas;
  char letraLatitud, letraLongitud;
  char textoSolucion[64];
  char fecha[20];
  char hora[22];
  int pruebaCongelada;  // refuse a fix that has not moved for 5 s
};

// 1 when usable; a refusal leaves the record filled as far as it went.
int ObtenerPosicionGPS(PosicionGPS& posicion);

// The tolerances of the working style, first failing test wins: solution,
// Hp, Vp, PDOP (when set), satellites. 1 accept, 0 refuse with the message;
// with preguntar the warning dialog is shown and its result is the answer.
int ComprobarPrecisionPosicion(char* mensaje, const char* punto, double pdop, double hp, double vp, int satelites,
                               const char* textoSolucion, int* respuesta, int preguntar, int tipoDialogo);
int SolucionAceptada(const char* textoSolucion);

int PosicionGeocentricaGPS(double* x, double* y, double* z, double latitud, double longitud, double altura);
int PosicionGPSDesdeProyecto(double* latitud, double* longitud, double* altura, double x, double y, double z);
// Forward local system (when active and asked) and the job's base offsets;
// 0 when the local system fails or the job's local system is unavailable.
int AplicarSistemaLocal(double* x, double* y, double* z, int local, int desplazamientos);
int QuitarSistemaLocal(double* x, double* y, double* z, int local, int desplazamientos);
void GradosMinutosSegundosANMEA(double* valor, int grados, int minutos, double segundos);
void FechaHoraPosicion(char* fecha, char* hora);
// Rotation of the active local system in gons, [0, 400).
double RotacionSistemaLocal();

// The base station of the receiver: forma 0 its geographic position (NMEA
// form), 2 projected into the job, 3 projected and through the local system;
// the plan distance to the rover and "name(station)" (a buffer of
// kLongitudTextoBase). 0 without a base, a rover position or a projection.
inline constexpr int kLongitudTextoBase = 32;
// The receiver's base with its geographic position filled from the
// earth-centred one when the receiver gives only that; 0 without a base.
int LeerPosicionBaseGPS(PosicionBaseGPS* base);
int DatosBaseGPS(int forma, double* x, double* y, double* z, double* distancia, char* texto);

// Speed and course of the antenna from the last accepted positions.
struct VelocidadGPS {
  double metrosSegundo = 0.0, kilometrosHora = 0.0, nudos = 0.0;
  double rumbo = 0.0;  // gons
};
extern VelocidadGPS gVelocidadGPS;
// Clears the remembered positions of the speed and frozen-fix tests.
void ReiniciarEstadoPosicion();

// The job's local system could not be read: local coordinates are refused
// until it loads again.
extern int gSistemaLocalNoDisponible;

// NMEA ddmm.mmmm and decimal degrees, sign kept.
namespace nmea {
double AGrados(double valor);
double AGGMM(double grados);
}  // namespace nmea
