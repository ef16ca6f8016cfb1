/*
 * Drives two serial devices through libraries loaded at run time, calling their entries through
 * tables filled by name. The sounder is one global object, which CargarDriverSonda must load
 * before ConectarSonda can open its port. The rangefinder object is created by
 * ConectarDistanciometro and deleted by DesconectarDistanciometro. When the rangefinder is set to
 * the port number of the sounder or the receiver, it borrows that port: marks on its object record
 * who gave it up, and DevolverPuerto reopens it for them.
 */
#include "gnss/sounder_binding.h"

#include <cstdio>
#include <string>

#include "gnss/driver_binding.h"
#include "gnss/receiver_forwarders.h"
#include "platform/core/clock.h"
#include "platform/core/debug.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

CDriverSonda gDriverSonda;
CDriverDistanciometro* gDistanciometro = nullptr;

namespace {
using FnAbrir = int (*)(const char*, int, int, int, int, int, int);
using FnSinArgumentos = int (*)();
using FnReal = int (*)(double*);
using FnEntero = int (*)(int*);
}  // namespace

// The name pointers are kept, not the texts, so they must outlive the table, as string literals
// do. funciones_ must stay declared before nombres_: members are initialised in that order, and
// nombres has to be measured before it is moved from.
CTablaFuncionesDLL::CTablaFuncionesDLL(std::vector<const char*> nombres)
    : funciones_(nombres.size(), nullptr), nombres_(std::move(nombres)) {}

CTablaFuncionesDLL::~CTablaFuncionesDLL() { Liberar(); }

int CTablaFuncionesDLL::Cargar(const char* ruta) {
  Descargar();
  modulo_ = ruta && *ruta ? LoadLibrary(ruta) : nullptr;
  if (!modulo_) {
    MensajeError(ObtenerMensaje(0, 8, 94));
    return 0;
  }
  funciones_.assign(nombres_.size(), nullptr);
  // A missing entry leaves a null address and does not fail the load; callers find out through
  // Funcion.
  for (std::size_t i = 0; i < nombres_.size(); ++i) funciones_[i] = GetProcAddress(modulo_, nombres_[i]);
  return 1;
}

int CTablaFuncionesDLL::Descargar() {
  if (!modulo_) return 1;
  // If the library cannot be freed, the handle and addresses stay and the table still counts as
  // loaded.
  if (!FreeLibrary(modulo_)) return 0;
  modulo_ = nullptr;
  funciones_.assign(nombres_.size(), nullptr);
  return 1;
}

void CTablaFuncionesDLL::Liberar() {
  if (Cargado()) Descargar();
}

// An index out of range gives null just like a missing entry, so the wrappers below need a single
// test.
FARPROC CTablaFuncionesDLL::Funcion(int i) const {
  return i >= 0 && i < static_cast<int>(funciones_.size()) ? funciones_[static_cast<std::size_t>(i)] : nullptr;
}

const char* CTablaFuncionesDLL::Nombre(int i) const {
  return i >= 0 && i < static_cast<int>(nombres_.size()) ? nombres_[static_cast<std::size_t>(i)] : "";
}

// The names must follow the order of EntradaSonda, whose values index this table.
CDriverSonda::CDriverSonda()
    : CTablaFuncionesDLL({"AbrirPuerto", "CerrarPuerto", "EstablecerTipo", "ObtenerTipo", "ObtenerProfundidadA",
                          "ObtenerProfundidadB", "SegundosSinComunicacion", "MensajesSoportados"}) {}

int CDriverSonda::AbrirPuerto(const char* prefijo, int puerto, int baudios, int bitsDatos, int handshake,
                              int paridad, int bitsParo) {
  // The cast must match the function the library exports, as nothing checks it at run time. Note
  // that handshake comes before parity and stop bits here, unlike in AjustesLinea.
  auto f = reinterpret_cast<FnAbrir>(Funcion(kSondaAbrirPuerto));
  return f ? f(prefijo, puerto, baudios, bitsDatos, handshake, paridad, bitsParo) : 0;
}
int CDriverSonda::CerrarPuerto() {
  auto f = reinterpret_cast<FnSinArgumentos>(Funcion(kSondaCerrarPuerto));
  return f ? f() : 0;
}
int CDriverSonda::ObtenerProfundidadA(double* p) {
  auto f = reinterpret_cast<FnReal>(Funcion(kSondaProfundidadA));
  return f ? f(p) : 0;
}
int CDriverSonda::ObtenerProfundidadB(double* p) {
  auto f = reinterpret_cast<FnReal>(Funcion(kSondaProfundidadB));
  return f ? f(p) : 0;
}
int CDriverSonda::SegundosSinComunicacion(int* s) {
  auto f = reinterpret_cast<FnEntero>(Funcion(kSondaSegundosSinComunicacion));
  return f ? f(s) : 0;
}

// The methods below use positions 0, 1 and 2 of this list directly.
CDriverDistanciometro::CDriverDistanciometro() : CTablaFuncionesDLL({"AbrirPuerto", "CerrarPuerto", "Medir"}) {}

int CDriverDistanciometro::AbrirPuerto(const char* prefijo, int puerto, int baudios, int bitsDatos, int handshake,
                                       int paridad, int bitsParo) {
  auto f = reinterpret_cast<FnAbrir>(Funcion(0));
  return f ? f(prefijo, puerto, baudios, bitsDatos, handshake, paridad, bitsParo) : 0;
}
int CDriverDistanciometro::CerrarPuerto() {
  auto f = reinterpret_cast<FnSinArgumentos>(Funcion(1));
  return f ? f() : 0;
}
int CDriverDistanciometro::Medir(double* distancia) {
  auto f = reinterpret_cast<FnReal>(Funcion(2));
  return f ? f(distancia) : 0;
}

int SondaActiva() { return gConfiguracion.EcosondaEstaActiva && gDriverSonda.Cargado() ? 1 : 0; }

int CargarDriverSonda() {
  const RegistroConfiguracion& c = gConfiguracion;
  // Having nothing to load counts as success: the sounder is off, no make is set, or a library is
  // already in place.
  if (!c.EcosondaEstaActiva || !c.EcosondaMarca[0] || gDriverSonda.Cargado()) return 1;
  char ruta[kLongitudRutaDriver];
  if (!RutaDriverSonda(ruta, c.EcosondaMarca) || !gDriverSonda.Cargar(ruta)) {
    MensajeError(ObtenerMensaje(1, 5, 128));
    return 0;
  }
  // A driver that exports other entry names loads but can never open its
  // port: say so now rather than leave depths silently stale.
  std::string faltan;
  // These are the entries whose absence is reported; a driver without ObtenerProfundidadB, for
  // one, raises no message.
  for (int i : {kSondaAbrirPuerto, kSondaCerrarPuerto, kSondaProfundidadA, kSondaSegundosSinComunicacion}) {
    if (gDriverSonda.Funcion(i)) continue;
    if (!faltan.empty()) faltan += ", ";
    faltan += gDriverSonda.Nombre(i);
  }
  if (!faltan.empty()) {
    OutputDebugString(("echo-sounder driver lacks: " + faltan + "\n").c_str());
    char texto[512];
    std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 5, 129), faltan.c_str());
    MensajeError(texto);
  }
  return 1;
}

int DesconectarSonda() {
  if (SondaActiva()) gDriverSonda.CerrarPuerto();
  return 1;
}

int ConectarSonda() {
  // Closing first lets the same call open the port anew after the settings change.
  DesconectarSonda();
  const RegistroConfiguracion& c = gConfiguracion;
  if (!c.EcosondaEstaActiva) return 1;
  const char* prefijo = c.EcosondaPrefijoComm[0] ? c.EcosondaPrefijoComm : "COM";
  // With no library loaded there is no entry to call and AbrirPuerto gives 0, so that case ends in
  // the same message.
  if (!gDriverSonda.AbrirPuerto(prefijo, c.EcosondaPuerto, c.EcosondaBaudios, c.EcosondaBitsDatos,
                                c.EcosondaHandShake, c.EcosondaParidad, c.EcosondaBitsParo)) {
    MensajeError(ObtenerMensaje(1, 5, 130));
    return 0;
  }
  return 1;
}

namespace {

// Reopens the port handed over to the rangefinder, once.
void DevolverPuerto(CDriverDistanciometro& d) {
  // The marks serve as flags here: ConectarSonda takes the port itself from the settings.
  if (d.marcaPuertoSonda != -1) {
    ConectarSonda();
  } else if (d.marcaPuertoReceptor != -1) {
    GPSAbrirPuerto(d.marcaBluetooth != 0 ? 1 : 0);
  }
  // Clearing the marks makes a second call do nothing. DesconectarDistanciometro relies on this
  // after a failed connection that has already given the port back.
  d.marcaPuertoSonda = d.marcaPuertoReceptor = d.marcaBluetooth = -1;
}

}  // namespace

int ConectarDistanciometro() {
  const RegistroConfiguracion& c = gConfiguracion;
  if (!c.DistanciometroMarca[0]) return 0;
  char ruta[kLongitudRutaDriver];
  // A make that is not a plain name of a driver folder loads no library.
  if (!RutaDriverDistanciometro(ruta, c.DistanciometroMarca)) {
    MensajeError(ObtenerMensaje(0, 8, 94));
    return 0;
  }
  if (!gDistanciometro) gDistanciometro = new CDriverDistanciometro();
  if (!gDistanciometro->Cargar(ruta)) {
    delete gDistanciometro;
    gDistanciometro = nullptr;
    return 0;
  }
  // Hand over a port that the sounder or the receiver holds.
  if (c.EcosondaEstaActiva && c.EcosondaPuerto == c.DistanciometroPuerto) {
    gDistanciometro->marcaPuertoSonda = c.DistanciometroPuerto;
    DesconectarSonda();
    Sleep(500);
  } else if (gPuertoLibretaReceptor == c.DistanciometroPuerto) {
    gDistanciometro->marcaPuertoReceptor = c.DistanciometroPuerto;
    gDistanciometro->marcaBluetooth = gReceptorPorBluetooth;
    GPSCerrarPuerto(1);
    Sleep(500);
  }
  const char* prefijo = c.DistanciometroPrefijoComm[0] ? c.DistanciometroPrefijoComm : "COM";
  // Up to three attempts, stopping at the first that returns nonzero.
  for (int intento = 0; intento < 3; ++intento) {
    gDistanciometro->puertoAbierto =
        gDistanciometro->AbrirPuerto(prefijo, c.DistanciometroPuerto, c.DistanciometroBaudios,
                                     c.DistanciometroBitsDatos, c.DistanciometroHandShake, c.DistanciometroParidad,
                                     c.DistanciometroBitsParo);
    if (gDistanciometro->puertoAbierto) return 1;
  }
  // The receiver or the sounder gets its port back now rather than stay cut
  // off until the rangefinder is let go.
  DevolverPuerto(*gDistanciometro);
  // The object stays loaded with puertoAbierto at 0, so MedirDistancia reports an error and
  // DesconectarDistanciometro is still needed to unload it.
  return 0;
}

int DesconectarDistanciometro() {
  if (!gDistanciometro) return 1;
  // The order matters: the rangefinder lets go of the port, a pause follows, and then the former
  // holder reopens it. The object goes last because it carries the marks.
  if (gDistanciometro->puertoAbierto && gDistanciometro->CerrarPuerto()) gDistanciometro->puertoAbierto = 0;
  Sleep(500);
  DevolverPuerto(*gDistanciometro);
  gDistanciometro->Descargar();
  delete gDistanciometro;
  gDistanciometro = nullptr;
  return 1;
}

int MedirDistancia(double* distancia) {
  // Without a rangefinder object the call fails silently; with one, a closed port and a failed
  // measurement give the same message.
  if (!gDistanciometro) return 0;
  if (gDistanciometro->puertoAbierto && gDistanciometro->Medir(distancia)) return 1;
  MensajeError(ObtenerMensaje(1, 7, 74));
  return 0;
}
