#pragma once
// The port name a device driver builds from a prefix and a number: "COM3:"
// first, then "COM3"; from port 10 on the device-namespace form "\\.\COM10",
// which names the same port here.
#include <string>

namespace drivers {

inline std::string NombrePuerto(const char* prefijo, int numero, bool conDosPuntos) {
  std::string nombre = std::string(prefijo ? prefijo : "") + std::to_string(numero);
  if (conDosPuntos) nombre += ":";
  return nombre;
}

}  // namespace drivers
