/*
 * Computes the sun's azimuth from the rover's position, date and time texts. LeerFechaHoraReceptor
 * parses them and calls AzimutSolar, which goes from Julian date to ecliptic longitude, then to
 * right ascension and declination, and with the sidereal time to the hour angle and azimuth. No
 * state is kept between calls. Mind the units: right ascension travels in hours, the other angles
 * between functions in degrees, and only the final result is in gons.
 */
#include "survey/stakeout/sun_azimuth.h"

#include <cmath>
#include <cstring>

#include "gnss/current_position.h"
#include "platform/core/clock.h"

namespace {

constexpr double kGradARad = 0.017453292519943295;
constexpr double kRadAGrad = 57.29577951308232;
constexpr double kPiSol = 3.14159265358979323846;
constexpr double kOblicuidad = 0.40910500213454565;  // rad, mean obliquity at J2000
constexpr double kJ2000 = 2451545.0;

// Does not look for the end of the text, so callers check the length first.
bool Digitos(const char* t, int desde, int n) {
  for (int i = desde; i < desde + n; ++i)
    if (t[i] < '0' || t[i] > '9') return false;
  return true;
}

int Par(const char* t, int desde) { return (t[desde] - '0') * 10 + (t[desde + 1] - '0'); }

bool Local(const char* t) { return std::strstr(t, "(l)") != nullptr; }

// Into [0, 360) in one step: the sidereal time is thousands of turns.
double UnaVuelta(double grados) {
  // fmod keeps the sign of its argument: -30 stays -30 and becomes 330 below.
  double r = std::fmod(grados, 360.0);
  return r < 0.0 ? r + 360.0 : r;
}

// dd/mm/yyyy, or dd/mm/yy.
bool LeerFecha(const char* t, int* dia, int* mes, int* anio) {
  if (std::strlen(t) < 8 || !Digitos(t, 0, 2) || !Digitos(t, 3, 2) || !Digitos(t, 6, 2)) return false;
  *dia = Par(t, 0);
  *mes = Par(t, 3);
  // In an eight-character date t[8] is the terminator, so the test stops before reading t[9].
  // "05/03/24" gives 2024 by the other branch, "05/03/2024" gives 20 * 100 + 24.
  if (t[8] >= '0' && t[8] <= '9' && t[9] >= '0' && t[9] <= '9')
    *anio = Par(t, 6) * 100 + Par(t, 8);
  else
    *anio = 2000 + Par(t, 6);
  return *dia >= 1 && *dia <= 31 && *mes >= 1 && *mes <= 12;
}

// hh:mm:ss.cc as decimal hours.
bool LeerHora(const char* t, double* hora) {
  if (std::strlen(t) < 11 || !Digitos(t, 0, 2) || !Digitos(t, 3, 2) || !Digitos(t, 6, 2) || !Digitos(t, 9, 2))
    return false;
  int h = Par(t, 0), m = Par(t, 3), s = Par(t, 6), c = Par(t, 9);
  // Second 60 is let through for a leap second. "12:30:36.00" gives 12 + 0.5 + 0.01 = 12.51.
  if (h > 23 || m > 59 || s > 60) return false;
  *hora = h + m / 60.0 + (s + c / 100.0) / 3600.0;
  return true;
}

}  // namespace

int LeerFechaHoraReceptor(double* azimut, const VistaReplanteo& vista) {
  if (!azimut || !vista.fecha[0] || !vista.hora[0]) return 0;
  SYSTEMTIME utc{};
  // One clock reading serves both fields, so midnight cannot fall between the date and the hour.
  GetSystemTime(&utc);
  int dia = 0, mes = 0, anio = 0;
  if (Local(vista.fecha)) {
    dia = utc.wDay;
    mes = utc.wMonth;
    anio = utc.wYear;
  } else if (!LeerFecha(vista.fecha, &dia, &mes, &anio)) {
    return 0;
  }
  double hora = 0.0;
  if (Local(vista.hora))
    hora = utc.wHour + utc.wMinute / 60.0 + (utc.wSecond + utc.wMilliseconds / 1000.0) / 3600.0;
  else if (!LeerHora(vista.hora, &hora))
    return 0;
  AzimutSolar(azimut, nmea::AGrados(vista.latitud), nmea::AGrados(vista.longitud), dia, mes, anio, hora);
  return 1;
}

void AzimutSolar(double* azimut, double latitud, double longitud, int dia, int mes, int anio, double hora) {
  const double jd = FechaJuliana(dia, mes, anio, hora);
  const double t = (jd - kJ2000) / 36525.0;
  double lambda = 0.0, alfa = 0.0, delta = 0.0;
  LongitudEclipticaSol(&lambda, t);
  AscensionRectaDeclinacion(&alfa, &delta, lambda);
  // Adding the east longitude turns Greenwich sidereal time into local; 15 degrees per hour brings
  // alfa to the same unit.
  const double theta = UnaVuelta(TiempoSidereo(jd) + longitud);
  double a = 0.0;
  AzimutAltura(&a, theta - 15.0 * alfa, delta, latitud);
  *azimut = a * 400.0 / 360.0;
}

double FechaJuliana(int dia, int mes, int anio, double hora) {
  int m = mes, y = anio;
  // January and February count as months 13 and 14 of the year before, which puts the leap day at
  // the year's end.
  if (m <= 2) {
    m += 12;
    y -= 1;
  }
  // The casts drop fractions on purpose. For noon on 1 January 2000, m = 13 and y = 1999 give
  // 730134 + 428 - 15 + 0.5 + 1 + 1720996.5 = 2451545.0, which is kJ2000.
  return static_cast<double>(static_cast<long>(365.25 * y)) + static_cast<double>(static_cast<long>(30.6001 * (m + 1))) -
         15.0 + hora / 24.0 + dia + 1720996.5;
}

void LongitudEclipticaSol(double* longitud, double t) {
  const double m = 357.5291 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t;
  const double mr = m * kGradARad;
  const double c = (1.9146 - 0.004817 * t + 0.000014 * t * t) * std::sin(mr) +
                   (0.019993 - 0.000101 * t) * std::sin(2.0 * mr) + 0.00029 * std::sin(3.0 * mr);
  const double l0 = 280.46645 + 36000.76983 * t + 0.0003032 * t * t;
  *longitud = UnaVuelta(l0 + c);
}

// The right ascension comes from the half-angle tangent, sin / (1 + cos), so atan covers the whole
// circle without a quadrant test; 24 / pi both doubles the angle and turns it into hours.
// Longitude 90 gives atan(1), that is 6 hours.
void AscensionRectaDeclinacion(double* ascension, double* declinacion, double longitud) {
  const double l = longitud * kGradARad;
  const double senoDelta = std::sin(l) * std::sin(kOblicuidad);
  // This is the arcsine; senoDelta never exceeds the sine of the obliquity, about 0.4, so the root
  // stays well above zero.
  const double delta = std::atan(senoDelta / std::sqrt(1.0 - senoDelta * senoDelta));
  *declinacion = delta * kRadAGrad;
  *ascension = (24.0 / kPiSol) * std::atan(std::sin(l) * std::cos(kOblicuidad) / (std::cos(delta) + std::cos(l)));
}

double TiempoSidereo(double fechaJuliana) {
  const double t = (fechaJuliana - kJ2000) / 36525.0;
  return 280.46061837 + 360.98564736629 * (fechaJuliana - kJ2000) + 0.000387933 * t * t - t * t * t / 38710000.0;
}

void AzimutAltura(double* azimut, double anguloHorario, double declinacion, double latitud) {
  const double h = anguloHorario * kGradARad, d = declinacion * kGradARad, fi = latitud * kGradARad;
  // The sine goes first and negated so that angles run clockwise from north: a negative hour
  // angle, before noon, falls in the east. On the meridian with declination 0 at latitude 40 this
  // gives -180, turned into 180, due south.
  double a = std::atan2(-std::sin(h), std::tan(d) * std::cos(fi) - std::cos(h) * std::sin(fi)) * kRadAGrad;
  if (a < 0.0) a += 360.0;
  *azimut = a < 360.0 ? a : 0.0;  // -1e-17 + 360 rounds to 360
}
