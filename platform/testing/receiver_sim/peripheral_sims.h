#pragma once
// Simulated peripherals on a pseudo-terminal, built on the scripted receiver:
// an echo sounder that sends its depth sentences, and a laser rangefinder
// that answers each "g" request from a script.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/devices/serial_names.h"
#include "platform/testing/receiver_sim/receiver_sim.h"

namespace plat::testing {

// NMEA sentence with its checksum and CR LF.
inline std::string NmeaSentence(const std::string& body) {
  unsigned sum = 0;
  for (char ch : body) sum ^= static_cast<unsigned char>(ch);
  char tail[8];
  std::snprintf(tail, sizeof tail, "*%02X\r\n", sum);
  return "$" + body + tail;
}

class SimulatedSounder {
 public:
  // Serves the sounder on the given port name ("COM2").
  explicit SimulatedSounder(const std::string& port) {
    rx_.SetSilent(false);
    path_ = rx_.ServePty();
    plat::devices::MapSerialPort(port, path_);
  }
  static std::string DBT(const std::string& feet, const std::string& metres, const std::string& fathoms) {
    return NmeaSentence("SDDBT," + feet + ",f," + metres + ",M," + fathoms + ",F");
  }
  static std::string DPT(const std::string& talker, double depth, double offset) {
    char t[64];
    std::snprintf(t, sizeof t, "%sDPT,%.2f,%.2f", talker.c_str(), depth, offset);
    return NmeaSentence(t);
  }
  void Send(const std::string& bytes) { rx_.Send(bytes); }
  // The same sentence every period on the platform clock.
  void Every(DWORD ms, const std::string& line) {
    rx_.Every(ms, [line] { return line; });
  }
  void Stop() { rx_.StopPeriodic(); }
  ReceiverSim& rx() { return rx_; }

 private:
  ReceiverSim rx_;
  std::string path_;
};

class SimulatedRangefinder {
 public:
  explicit SimulatedRangefinder(const std::string& port) {
    path_ = rx_.ServePty();
    plat::devices::MapSerialPort(port, path_);
  }
  // The replies to the successive requests (the last one repeats).
  void Replies(std::vector<std::string> r) { rx_.AnswerSequence("g\r\n", std::move(r)); }
  // Hears requests, answers nothing.
  void Mute() { rx_.SetSilent(true); }
  int Requests() const { return rx_.Count("g\r\n"); }
  ReceiverSim& rx() { return rx_; }

 private:
  ReceiverSim rx_;
  std::string path_;
};

}  // namespace plat::testing
