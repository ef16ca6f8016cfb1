#include "drivers/dravon/listas_comandos.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "platform/core/text.h"

namespace dravon {

namespace {

__attribute__((format(printf, 2, 3))) void Anadir(std::string& s, const char* formato, ...) {
  char texto[160];
  va_list args;
  va_start(args, formato);
  int n = std::vsnprintf(texto, sizeof texto, formato, args);
  va_end(args);
  if (n > 0) s.append(texto, static_cast<std::size_t>(n) < sizeof texto ? static_cast<std::size_t>(n) : sizeof texto - 1);
}

bool ConGLONASS(const ParametrosEstiloGPS& e) { return (e.constelaciones & kConstelacionGLONASS) != 0; }

// The RTCA station identifier, zero-padded.
void AnadirEstacionRTCA(std::string& s, const char* codigo, const char* nombre, int estacion) {
  if (estacion < 10) Anadir(s, ",%s[%s,000%d]", codigo, nombre, estacion);
  else Anadir(s, ",%s[%s,00%d]", codigo, nombre, estacion);
}

}  // namespace

bool EsModelo(const char* modelo, const char* nombre) { return modelo && plat::EqualsNoCase(modelo, nombre); }

double GradosDesdeNMEA(double valor) {
  double d = valor * 0.01;
  double g = std::trunc(d);
  return g + (d - g) * 100.0 / 60.0;
}

std::string ListaConfigurarBase(const char* modelo, const ParametrosEstiloGPS& estilo,
                                const PosicionBaseGPS& posicion, bool* rechazada) {
  if (rechazada) *rechazada = false;
  const int formato = estilo.formatoCorrecciones;
  const bool dgps = estilo.soloDGPS != 0;
  if (dgps && (formato == kFormatoCMR || formato == kFormatoCMRPlus || formato == kFormatoRTCMV3)) {
    if (rechazada) *rechazada = true;
    return {};
  }
  const double lat = GradosDesdeNMEA(posicion.latitud), lon = GradosDesdeNMEA(posicion.longitud);
  std::string s;
  if (!EsModelo(modelo, "TV340"))
    Anadir(s, "1,25[%0.7lf,%0.7lf,%0.3lf,%d]", lat, lon, posicion.altura, estilo.mascaraElevacion);
  else
    Anadir(s, "1,7[%d],10[%0.7lf,%0.7lf,%0.3lf]", estilo.mascaraElevacion, lat, lon, posicion.altura);

  const int estacion = posicion.numero;
  auto estacionSimple = [&](const char* nombre) {
    if (estacion == -1) s += ",11[AUTO,ANY]";
    else Anadir(s, ",11[%s,%d]", nombre, estacion);
  };
  const char* interfaz = nullptr;
  switch (formato) {
    case kFormatoCMR:
      estacionSimple("CMR");
      s += ",12[COM2,CMROBS,1],12[COM2,CMRREF,10],13[COM2,CMRDESC,10,1]";
      interfaz = "CMR";
      break;
    case kFormatoCMRPlus:
      estacionSimple("CMR");
      s += ",12[COM2,CMROBS,1],12[COM2,CMRPLUS,1]";
      interfaz = "CMR";
      break;
    case kFormatoRTCM:
      estacionSimple("RTCM");
      s += ",12[COM2,RTCM3,10],13[COM2,RTCM22,10,1]";
      s += dgps ? ",12[COM2,RTCM1,5]" : ",12[COM2,RTCM1819,1]";
      interfaz = "RTCM";
      break;
    case kFormatoRTCMV3:
      estacionSimple("RTCMV3");
      s += ",12[COM2,RTCM1006,5],12[COM2,RTCM1003,1]";
      if (ConGLONASS(estilo)) s += ",12[COM2,RTCM1007,10],12[COM2,RTCM1011,1]";
      interfaz = "RTCMV3";
      break;
    case kFormatoRTCA:
      if (estacion == -1) s += ",11[AUTO,ANY]";
      else AnadirEstacionRTCA(s, "11", "RTCA", estacion);
      if (dgps) s += ",12[COM2,RTCA1,5]";
      else s += ConGLONASS(estilo) ? ",12[COM2,RTCAOBS2,1]" : ",12[COM2,RTCAOBS,1]";
      s += ",12[COM2,RTCAREF,10],13[COM2,RTCAEPHEM,10,1]";
      interfaz = "RTCA";
      break;
    default:
      break;
  }
  s += ",14[COM2]";
  if (interfaz) Anadir(s, ",15[COM2,NONE,%s]", interfaz);
  return s;
}

std::string ListaConfigurarMovil(const char* modelo, const ParametrosEstiloGPS& estilo,
                                 const PosicionBaseGPS& posicion) {
  std::string s;
  if (!EsModelo(modelo, "TV340") && !EsModelo(modelo, "INTERNAL")) {
    Anadir(s, "26[%d]", estilo.mascaraElevacion);
    return s;
  }
  Anadir(s, "16,17,7[%d],14[COM2]", estilo.mascaraElevacion);
  const char* nombre = "";
  switch (estilo.formatoCorrecciones) {
    case kFormatoCMR:
    case kFormatoCMRPlus: nombre = "CMR"; break;
    case kFormatoRTCM: nombre = "RTCM"; break;
    case kFormatoRTCMV3: nombre = "RTCMV3"; break;
    case kFormatoRTCA: nombre = "RTCA"; break;
    default: break;
  }
  if (*nombre) Anadir(s, ",15[COM2,%s,NONE]", nombre);
  const int estacion = posicion.numero;
  if (estacion == -1) s += ",18[AUTO,ANY]";
  else if (estilo.formatoCorrecciones == kFormatoRTCA) AnadirEstacionRTCA(s, "18", nombre, estacion);
  else Anadir(s, ",18[%s,%d]", nombre, estacion);
  s += ",19[5]";
  return s;
}

std::string ListaConstelaciones(const char* modelo, const ParametrosEstiloGPS& estilo) {
  if (EsModelo(modelo, "INTERNAL")) return {};
  const int f = estilo.constelaciones;
  if (EsModelo(modelo, "TV340")) return ConGLONASS(estilo) ? "8[AUTO]" : "8[GP]";
  std::string s;
  // The receiver's constellation command takes two switches: GLONASS and
  // the second system of the style.
  Anadir(s, "29[%d,%d]", (f & 4) ? 1 : 0, (f & 16) ? 1 : 0);
  return s;
}

}  // namespace dravon
