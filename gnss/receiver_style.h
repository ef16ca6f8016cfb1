#pragma once
// A receiver style: a named set of receiver settings for one driver and
// receiver model, kept as a text file beside the driver
// ("<device folder>GPS_<make>\\<make>_<model>_<name>.est").
#include <cstddef>

#include "gnss/receiver_systems.h"

inline constexpr int kVersionEstilo = 11;
inline constexpr std::size_t kLongitudTextoEstilo = 33;
inline constexpr std::size_t kLongitudRutaEstilo = 260;

struct EnlaceSerieEstilo {
  char modelo[36] = "-";
  int puerto = 1;
  int baudios = 9600;
  int paridad = 0;
  int bitsDatos = 8;
  int bitsParo = 1;
  int rtsCts = 0;
};

struct EnlaceTiempoRealEstilo {
  int formato = 0;      // correction format code
  int modo = 0;         // 0 RTK, 1 DGPS
  int correccion = 9;   // SBAS code
  int detalles = 0;
  int protocolo = 0;    // data link code
  char direccionIP[kLongitudTextoEstilo] = {};
  char puertoTCP[kLongitudTextoEstilo] = {};
  char usuario[kLongitudTextoEstilo] = {};
  char clave[kLongitudTextoEstilo] = {};  // secret
  int puertoVirtual = 1;
  char pinSIM[kLongitudTextoEstilo] = {};  // secret
  char numeroGSMBase[kLongitudTextoEstilo] = {};
  int operador = 0;
  char marcado[kLongitudTextoEstilo] = {};
  char usuarioGSM[kLongitudTextoEstilo] = {};
  char claveGSM[kLongitudTextoEstilo] = {};  // secret
  char apn[kLongitudTextoEstilo] = {};
};

struct EstiloGPS {
  char ruta[kLongitudRutaEstilo] = {};
  int antenaExterna = 1;
  char modeloAntena[40] = "-";
  double alturaAntena = 0.0;
  double desfaseAntena = 0.0;
  int tipoMedida = 0;  // 0 BS, 1 CT, 2 CF
  EnlaceSerieEstilo serie[2];
  EnlaceTiempoRealEstilo tiempoReal[2];
  int frecuenciaActualizacion = 1;
  int minutosMaximosGSM = 0;
  int reduccionMultitrayecto = 0;
  int seguimientoCooperativo = 0;
  int sistemaSatelites = 2;
  int nivelAmbiguedades = 1;
  int postproceso = 0;
  double intervalo = 1.0;  // seconds
  int tiempo = 60;
  int modoTiempo = 0;      // 0 defined, 1 manual, 2 auto
  int soluciones = 1;      // accepted solutions mask
  int mascaraElevacion = 15;
  double pdopMaximo = 4.0;
  int satelitesMinimos = 4;
  double hpMaximo = 0.02;
  double vpMaximo = 0.04;
  int numeroEpocas = 1;
  int movilRTK = 1;
  int tipoEstilo = 1;  // 0 base RTK, 1 rover RTK, 2 static, 3 kinematic, 4 submeter
};

void IniciarEstiloGPS(EstiloGPS& estilo);
void FijarRutaEstiloGPS(EstiloGPS& estilo, const char* ruta);
// 1, or 0 after (1,5,160) and the file name.
int LeerEstiloGPS(EstiloGPS& estilo);
// 1, or 0 after (1,5,163). Passwords and PINs are written sealed; when they
// cannot be sealed the file is not written.
int EscribirEstiloGPS(const EstiloGPS& estilo);
// Writes, showing (1,5,161) when that fails.
int GrabarEstiloGPS(const EstiloGPS& estilo);
void RutaFicheroEstiloActual(char* ruta);
