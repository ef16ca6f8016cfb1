#pragma once
// The command-code lists that configure the receivers (the link library turns
// each code into a receiver command). Built apart from the sends so that what
// goes to a receiver can be checked for every model and correction format.
#include <string>

#include "drivers/gps/registros_gps.h"

namespace dravon {

// Correction format codes of the working style.
inline constexpr int kFormatoCMR = 0;
inline constexpr int kFormatoRTCM = 1;
inline constexpr int kFormatoCMRPlus = 6;
inline constexpr int kFormatoRTCMV3 = 14;
inline constexpr int kFormatoRTCA = 15;

inline constexpr int kConstelacionGLONASS = 4;

// Signed NMEA ddmm.mmmm to decimal degrees.
double GradosDesdeNMEA(double valor);

// Base set-up. Empty with *rechazada set when the style asks for DGPS with a
// format that carries RTK data only (CMR, CMR+, RTCM V3).
std::string ListaConfigurarBase(const char* modelo, const ParametrosEstiloGPS& estilo,
                                const PosicionBaseGPS& posicion, bool* rechazada);
// Rover set-up.
std::string ListaConfigurarMovil(const char* modelo, const ParametrosEstiloGPS& estilo,
                                 const PosicionBaseGPS& posicion);
// Satellite systems; empty for the handheld's own receiver.
std::string ListaConstelaciones(const char* modelo, const ParametrosEstiloGPS& estilo);

bool EsModelo(const char* modelo, const char* nombre);

}  // namespace dravon
