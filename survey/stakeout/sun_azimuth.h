#pragma once
// The sun's azimuth at the rover, for guidance and maps turned towards the
// sun: low-precision solar formulas (about 0.01 degree from 1990 to 2040),
// angles in degrees inside, the result in gons clockwise from north.
#include "survey/stakeout/stakeout_view_state.h"

// From the place, date and time texts of vista. A "(l)" text is the
// handheld's local clock, so that field is taken from the system's UTC
// clock instead; a two-digit year is 2000 + yy. With either text empty or
// unreadable the out value stays as it was (callers set it to 0 first) and
// the result is 0; 1 when computed.
int LeerFechaHoraReceptor(double* azimut, const VistaReplanteo& vista);

// latitud, longitud: decimal degrees, north and east positive; hora: UTC
// decimal hours. azimut in gons, [0, 400).
void AzimutSolar(double* azimut, double latitud, double longitud, int dia, int mes, int anio, double hora);

// Gregorian calendar, 1900-03-01 to 2100-02-28 (a fixed century correction).
double FechaJuliana(int dia, int mes, int anio, double hora);
// True ecliptic longitude of the sun in [0, 360), t in Julian centuries
// from J2000.
void LongitudEclipticaSol(double* longitud, double t);
// Right ascension in hours, (-12, 12); declination in degrees.
void AscensionRectaDeclinacion(double* ascension, double* declinacion, double longitud);
// Greenwich mean sidereal time in degrees, not reduced to one turn.
double TiempoSidereo(double fechaJuliana);
// Azimuth in degrees clockwise from north, [0, 360), from the hour angle,
// declination and latitude (degrees).
void AzimutAltura(double* azimut, double anguloHorario, double declinacion, double latitud);
