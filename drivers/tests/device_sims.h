#pragma once
// Simulated peripherals on a pseudo-terminal, built on the scripted receiver:
// an echo sounder that sends its depth sentences, and a laser rangefinder
// that answers each "g" request from a script.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/devices/serial_names.h"
#include "platform/testing/receiver_sim/receiver_sim.h"

namespace prueba {

// NMEA sentence with its checksum and CR LF.
inline std::string NMEA(const std::string& cuerpo) {
  unsigned suma = 0;
  for (char ch : cuerpo) suma ^= static_cast<unsigned char>(ch);
  char cola[8];
  std::snprintf(cola, sizeof cola, "*%02X\r\n", suma);
  return "$" + cuerpo + cola;
}

class SondaSimulada {
 public:
  // Serves the sounder on the given port name ("COM2").
  explicit SondaSimulada(const std::string& puerto) {
    rx_.SetSilent(false);
    ruta_ = rx_.ServePty();
    plat::devices::MapSerialPort(puerto, ruta_);
  }
  static std::string DBT(const std::string& pies, const std::string& metros, const std::string& brazas) {
    return NMEA("SDDBT," + pies + ",f," + metros + ",M," + brazas + ",F");
  }
  static std::string DPT(const std::string& talker, double profundidad, double offset) {
    char t[64];
    std::snprintf(t, sizeof t, "%sDPT,%.2f,%.2f", talker.c_str(), profundidad, offset);
    return NMEA(t);
  }
  void Enviar(const std::string& bytes) { rx_.Send(bytes); }
  // The same sentence every period on the platform clock.
  void Cada(DWORD ms, const std::string& linea) {
    rx_.Every(ms, [linea] { return linea; });
  }
  void Parar() { rx_.StopPeriodic(); }
  plat::testing::ReceiverSim& rx() { return rx_; }

 private:
  plat::testing::ReceiverSim rx_;
  std::string ruta_;
};

class DistanciometroSimulado {
 public:
  explicit DistanciometroSimulado(const std::string& puerto) {
    ruta_ = rx_.ServePty();
    plat::devices::MapSerialPort(puerto, ruta_);
  }
  // The replies to the successive requests (the last one repeats).
  void Respuestas(std::vector<std::string> r) { rx_.AnswerSequence("g\r\n", std::move(r)); }
  // Hears requests, answers nothing.
  void Mudo() { rx_.SetSilent(true); }
  int Peticiones() const { return rx_.Count("g\r\n"); }
  plat::testing::ReceiverSim& rx() { return rx_; }

 private:
  plat::testing::ReceiverSim rx_;
  std::string ruta_;
};

}  // namespace prueba
