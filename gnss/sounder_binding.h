#pragma once
// The echo-sounder and laser-rangefinder drivers: libraries named after the
// device's make whose entries are looked up by name into a table.
#include <vector>

#include "platform/core/library.h"

// A library and the addresses of a fixed list of entry names.
class CTablaFuncionesDLL {
 public:
  explicit CTablaFuncionesDLL(std::vector<const char*> nombres);
  virtual ~CTablaFuncionesDLL();
  CTablaFuncionesDLL(const CTablaFuncionesDLL&) = delete;
  CTablaFuncionesDLL& operator=(const CTablaFuncionesDLL&) = delete;

  // Unloads, loads the library and looks every name up (missing ones null).
  // 0 after (0,8,94) when it does not load.
  int Cargar(const char* ruta);
  // 0 when the library cannot be unloaded; a second call does nothing.
  int Descargar();
  void Liberar();
  bool Cargado() const { return modulo_ != nullptr; }
  FARPROC Funcion(int i) const;
  const char* Nombre(int i) const;
  int NumeroNombres() const { return static_cast<int>(nombres_.size()); }

 private:
  HMODULE modulo_ = nullptr;
  std::vector<FARPROC> funciones_;
  std::vector<const char*> nombres_;
};

// Entry order of the echo-sounder table.
enum EntradaSonda {
  kSondaAbrirPuerto,
  kSondaCerrarPuerto,
  kSondaEstablecerTipo,
  kSondaObtenerTipo,
  kSondaProfundidadA,
  kSondaProfundidadB,
  kSondaSegundosSinComunicacion,
  kSondaMensajesSoportados,
};

class CDriverSonda : public CTablaFuncionesDLL {
 public:
  CDriverSonda();
  // Entries that return 0 when missing (the out value untouched).
  int AbrirPuerto(const char* prefijo, int puerto, int baudios, int bitsDatos, int handshake, int paridad,
                  int bitsParo);
  int CerrarPuerto();
  int ObtenerProfundidadA(double* profundidad);
  int ObtenerProfundidadB(double* profundidad);
  int SegundosSinComunicacion(int* segundos);
};

class CDriverDistanciometro : public CTablaFuncionesDLL {
 public:
  CDriverDistanciometro();
  int AbrirPuerto(const char* prefijo, int puerto, int baudios, int bitsDatos, int handshake, int paridad,
                  int bitsParo);
  int CerrarPuerto();
  int Medir(double* distancia);

  int marcaPuertoSonda = -1;
  int marcaPuertoReceptor = -1;
  int marcaBluetooth = -1;
  int puertoAbierto = 0;
};

extern CDriverSonda gDriverSonda;
extern CDriverDistanciometro* gDistanciometro;

int CargarDriverSonda();
int ConectarSonda();
int DesconectarSonda();
int SondaActiva();

int ConectarDistanciometro();
int DesconectarDistanciometro();
int MedirDistancia(double* distancia);
