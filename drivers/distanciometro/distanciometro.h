#pragma once
// The laser rangefinder: one port, one measurement at a time, no thread.
#include "platform/devices/serial_port.h"

class CDistanciometro {
 public:
  bool Abrir(const char* prefijo, int numero);
  // False when no port is open.
  bool Cerrar();
  // One measurement in metres; false on any failure (the port stays open).
  bool Medir(double* distancia);

 private:
  plat::devices::SerialPort puerto_;
};

// The distance of a reply (millimetres after the first '+', in metres);
// false for an error reply or one without a distance.
bool DistanciaDeRespuesta(const char* respuesta, double* distancia);
