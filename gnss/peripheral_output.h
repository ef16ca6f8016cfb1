#pragma once
// Position output to a peripheral on a second serial port while the receiver
// status screen is open. A marker file in the program folder picks the format:
// a TAB line sent when the peripheral asks for one, a "$GPLLQ" sentence every
// second, or the receiver's own GGA sentences forwarded as they arrive.
#include <memory>

#include "platform/core/clock.h"
#include "platform/core/sync.h"
#include "platform/core/types.h"

namespace plat::devices {
class SerialPort;
}

inline constexpr int kSalidaTabulada = 1;
inline constexpr int kSalidaLLQ = 2;
inline constexpr int kSalidaGGA = 3;

// The format last found by FormatoSalidaPeriferico (0 before any).
extern int gModoSalidaPeriferico;

// 0 when no marker file exists (the stored format then stays), else the
// format, also stored. Probes the markers on every call.
int FormatoSalidaPeriferico();

// Opens and configures the port of the setting GpsPuertoLibretaBT; failures
// are shown and leave no port open. The receiver's own port is not touched.
void AbrirPuertoPeriferico();
void CerrarPuertoPeriferico();
bool PuertoPerifericoAbierto();
// The open port (tests watch its line settings).
plat::devices::SerialPort& PuertoPeriferico();

// "*XX" of the sentence (its leading '$' left out); salida holds 4 bytes.
void SumaControlNMEA(char* salida, const char* sentencia);

// DDMMYY of the TAB line and MMDDYY of "$GPLLQ"; texto holds 8 bytes.
void FechaTabulada(const SYSTEMTIME& t, char* texto);
void FechaLLQ(const SYSTEMTIME& t, char* texto);

// Reads what waits on the port (at most one request buffer) and answers a
// request line "$" CR LF with one TAB line; several waiting give one line.
void EnviarPosicionTabulada(const char* hora, double latitud, double longitud, double altura, double x, double y,
                            double z, int satelites, int tipoSolucion, const char* textoSolucion, double hp,
                            double vp);
void EnviarPosicionLLQ(const char* hora, double x, double y, double z, int tipoSolucion, int satelites, double hp);

// A driver's sentence copy (lParam of the receiver message, wParam 0): GGA
// sentences go to the port ending in CR LF; the copy is freed in every case.
void ReenviarSentenciaPeriferico(WPARAM wParam, LPARAM lParam);

// Opens the port 2 s after Iniciar on a worker, so the screen finishes
// opening first. Detener stops and joins it (the port stays as it is).
class AperturaPeriferico {
 public:
  ~AperturaPeriferico() { Detener(); }
  void Iniciar();
  void Detener();

 private:
  std::unique_ptr<plat::Worker> trabajador_;
};
