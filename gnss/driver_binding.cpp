#include "gnss/driver_binding.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "drivers/gps/mensaje_gps.h"
#include "gnss/sounder_binding.h"
#include "platform/core/files.h"
#include "platform/core/library.h"
#include "platform/core/msgbox.h"
#include "platform/core/registry.h"
#include "platform/core/text.h"
#include "platform/devices/serial_names.h"
#include "shell/program_folders.h"

CEnlaceDriverGPS gEnlaceDriverGPS;
UINT gMensajeGPS = 0;

namespace {
const char* const kExportaciones[4] = {"gObjetoGPS", "numComandosEspeciales", "nombreComando",
                                       "ejecutaComandoEspecial"};
// Registered before the program starts, as the driver does when it loads.
struct Registro {
  Registro() { RegistrarMensajeGPS(); }
} gRegistro;
}  // namespace

CEnlaceDriverGPS::~CEnlaceDriverGPS() {
  if (Cargado()) Descargar();
}

int CEnlaceDriverGPS::Cargar(const char* ruta) {
  if (Cargado()) Descargar();
  HMODULE m = ruta && *ruta ? LoadLibrary(ruta) : nullptr;
  void* objeto = m ? reinterpret_cast<void*>(GetProcAddress(m, kExportaciones[0])) : nullptr;
  if (!objeto) {
    // A library without the driver object is not a receiver driver.
    if (m) FreeLibrary(m);
    MessageBox(nullptr, "No se carga la DLL", "", MB_OK);
    return 0;
  }
  modulo_ = m;
  for (int i = 0; i < 4; ++i) direcciones_[i] = reinterpret_cast<void*>(GetProcAddress(m, kExportaciones[i]));
  return 1;
}

int CEnlaceDriverGPS::Descargar() {
  // The driver's threads stop before its code goes.
  if (CObjetoGPS* objeto = Objeto()) objeto->Terminar();
  if (modulo_ && !FreeLibrary(modulo_)) return 0;
  modulo_ = nullptr;
  for (void*& d : direcciones_) d = nullptr;
  return 1;
}

bool CEnlaceDriverGPS::Cargado() const {
  for (void* d : direcciones_)
    if (d) return true;
  return false;
}

CObjetoGPS* CEnlaceDriverGPS::Objeto() const {
  return Cargado() ? static_cast<CObjetoGPS*>(direcciones_[0]) : nullptr;
}

int GPSCargarDriver(const char* ruta) {
  if (!gEnlaceDriverGPS.Cargar(ruta)) return 0;
  if (CObjetoGPS* objeto = gEnlaceDriverGPS.Objeto()) objeto->Iniciar();
  CargarDriverSonda();
  return 1;
}

bool NombreDriverValido(const char* prefijo, const char* nombre) {
  if (!nombre || !*nombre || std::strlen(nombre) > 64) return false;
  for (const char* p = nombre; *p; ++p) {
    unsigned char c = static_cast<unsigned char>(*p);
    bool valido = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    if (!valido) return false;
  }
  std::string carpeta = std::string(gCarpetaDispositivos) + prefijo + nombre;
  return plat::FolderExists(carpeta);
}

namespace {
int RutaDriver(char* ruta, const char* prefijo, const char* nombre) {
  if (!ruta) return 0;
  ruta[0] = '\0';
  if (!NombreDriverValido(prefijo, nombre)) return 0;
  int n = std::snprintf(ruta, kLongitudRutaDriver, "%s%s%s\\%s%s.dll", gCarpetaDispositivos, prefijo, nombre,
                        prefijo, nombre);
  if (n < 0 || static_cast<std::size_t>(n) >= kLongitudRutaDriver) {
    ruta[0] = '\0';
    return 0;
  }
  return 1;
}
}  // namespace

int RutaDriverGPS(char* ruta, const char* nombre) { return RutaDriver(ruta, "GPS_", nombre); }
int RutaDriverDistanciometro(char* ruta, const char* nombre) { return RutaDriver(ruta, "LD_", nombre); }
int RutaDriverSonda(char* ruta, const char* nombre) { return RutaDriver(ruta, "ES_", nombre); }

void RegistrarMensajeGPS() { gMensajeGPS = MensajeGPSGenerico(); }

namespace {
bool LeerTexto(HKEY key, const char* valor, char* destino, std::size_t tamano) {
  BYTE datos[512] = {};
  DWORD size = sizeof datos;
  DWORD tipo = REG_NONE;
  if (RegQueryValueEx(key, valor, nullptr, &tipo, datos, &size) != ERROR_SUCCESS) return false;
  const char* t = reinterpret_cast<const char*>(datos);
  plat::CopyBounded(destino, tamano, std::string_view(t, strnlen(t, size)));
  return true;
}
}  // namespace

int ListarPuertosCOM(CVectorBloques<PuertoCOM>* puertos) {
  if (!puertos) return 0;
  for (int i = 0; i < 200; ++i) {
    char clave[64];
    std::snprintf(clave, sizeof clave, i <= 9 ? "Drivers\\Active\\0%d" : "Drivers\\Active\\%d", i);
    HKEY key;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, clave, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
    PuertoCOM p{};
    LeerTexto(key, "Name", p.nombre, sizeof p.nombre);
    LeerTexto(key, "Key", p.claveDriver, sizeof p.claveDriver);
    RegCloseKey(key);
    if (std::strstr(p.nombre, "COM") || std::strstr(p.nombre, "BSP")) puertos->Anadir(p);
  }
  for (int i = 0; i < puertos->Numero(); ++i) {
    PuertoCOM& p = (*puertos)[i];
    if (!p.claveDriver[0]) continue;
    HKEY key;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, p.claveDriver, 0, KEY_READ, &key) != ERROR_SUCCESS) continue;
    LeerTexto(key, "friendlyname", p.nombreAmigable, sizeof p.nombreAmigable);
    LeerTexto(key, "Prefix", p.prefijo, sizeof p.prefijo);
    RegCloseKey(key);
  }
  // Nothing fills the active drivers here: the port table names the ports,
  // each described by its device.
  for (const auto& [nombre, dispositivo] : plat::devices::MappedSerialPorts()) {
    bool listado = false;
    for (int i = 0; i < puertos->Numero() && !listado; ++i) {
      std::string_view n = (*puertos)[i].nombre;
      listado = plat::EqualsNoCase(n.substr(0, n.find(':')), nombre);
    }
    if (listado) continue;
    PuertoCOM p{};
    plat::CopyBounded(p.nombre, sizeof p.nombre, nombre + ":");
    plat::CopyBounded(p.nombreAmigable, sizeof p.nombreAmigable, dispositivo);
    plat::CopyBounded(p.prefijo, sizeof p.prefijo, "COM");
    puertos->Anadir(p);
  }
  return 1;
}
