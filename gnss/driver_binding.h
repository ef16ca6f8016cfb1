#pragma once
// The receiver driver library bound at start-up: loaded by name from below the
// device folder, its driver object reached through the export gObjetoGPS.
#include <cstddef>

#include "drivers/gps/objeto_gps.h"
#include "platform/core/types.h"
#include "shell/block_vector.h"

class CEnlaceDriverGPS {
 public:
  CEnlaceDriverGPS() = default;
  ~CEnlaceDriverGPS();
  CEnlaceDriverGPS(const CEnlaceDriverGPS&) = delete;
  CEnlaceDriverGPS& operator=(const CEnlaceDriverGPS&) = delete;

  // Unloads what is bound, loads the library and looks up its four exports.
  // 0 after "No se carga la DLL" when it does not load or is no driver (it
  // lacks the driver object).
  int Cargar(const char* ruta);
  // Ends the driver's work (Terminar), then unloads it: 1, or 0 when the
  // library cannot be unloaded (it then stays bound).
  int Descargar();
  bool Cargado() const;
  // The driver object while bound, else null.
  CObjetoGPS* Objeto() const;

 private:
  HMODULE modulo_ = nullptr;
  void* direcciones_[4] = {};
};

extern CEnlaceDriverGPS gEnlaceDriverGPS;

// Loads the driver, starts its object and then the echo-sounder driver.
// 0 only when the library does not load.
int GPSCargarDriver(const char* ruta);

// A driver name is pasted into a library path: only letters, digits, '_' and
// '-' are accepted, and its folder must exist below the device folder.
bool NombreDriverValido(const char* prefijo, const char* nombre);
// "%sGPS_%s\\GPS_%s.dll", "%sLD_%s\\LD_%s.dll", "%sES_%s\\ES_%s.dll" in the
// device folder; 0 (and an empty path) when the name is refused. The buffer
// holds kLongitudRutaDriver characters.
inline constexpr std::size_t kLongitudRutaDriver = 260;
int RutaDriverGPS(char* ruta, const char* nombre);
int RutaDriverDistanciometro(char* ruta, const char* nombre);
int RutaDriverSonda(char* ruta, const char* nombre);

// The registered message of the receiver drivers.
extern UINT gMensajeGPS;
void RegistrarMensajeGPS();

// One serial port of the handheld.
struct PuertoCOM {
  char nombre[32];
  char nombreAmigable[256];
  char claveDriver[256];
  char prefijo[32];
};
int ListarPuertosCOM(CVectorBloques<PuertoCOM>* puertos);
