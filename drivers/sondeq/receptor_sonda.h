#pragma once
// The echo sounder's serial receiver: the port, its listener, the pending
// text cut into lines, and the last depth picked out of them.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "platform/devices/event_serial_port.h"

inline constexpr double kSinProfundidad = -987654321.0;

// The depth a sounder line carries, in the sounder's own unit; false when
// the line carries none.
bool InterpretarSentenciaSonda(const char* linea, double* profundidad);

class CReceptorSonda {
 public:
  bool Abrir(const char* prefijo, int numero, int baudios, int bitsDatos, int handshake, int paridad, int bitsParo);
  // True when no port was open or it closed cleanly.
  bool Cerrar();
  // The last depth ever received; false before the first.
  bool Profundidad(double* p) const;
  // Whole seconds since the last bytes arrived.
  int SegundosSinDatos() const;

  // What the listener does with each chunk (public for the tests).
  void Recibir(const char* datos, std::size_t n);

 private:
  plat::devices::EventSerialPort puerto_;
  std::mutex pendienteLock_;
  std::string pendiente_;
  std::atomic<double> profundidad_{kSinProfundidad};
  std::atomic<std::uint64_t> msUltimosDatos_{0};
  std::atomic<bool> hayDatos_{false};
};
