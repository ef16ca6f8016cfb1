#pragma once
// Averaging a measured point over several epochs: a worker takes one
// position a second, keeps those inside the style's tolerances and averages
// them with their standard deviations.
#include <atomic>

#include "gnss/current_position.h"
#include "platform/core/sync.h"
#include "platform/ui/types.h"
#include "shell/block_vector.h"

struct EpocaGPS {
  double x = 0.0, y = 0.0, z = 0.0;  // final coordinates
  double latitud = kGPSSinValor, longitud = kGPSSinValor, altura = kGPSSinValor;  // NMEA form, as the position
  int satelites = 0;
  double pdop = kGPSSinValor, hp = kGPSSinValor, vp = kGPSSinValor;
  int tipoSolucion = kSolucionNinguna;
  char textoSolucion[64] = {};
  double vx = 0.0, vy = 0.0, vz = 0.0;  // residuals from the last average
  int incluida = 1;
  char fecha[20] = {};
  char hora[22] = {};
};

EpocaGPS EpocaDesdePosicion(const PosicionGPS& p);

// Over the included epochs (n): means of the coordinates; latitude and
// longitude averaged as decimal degrees; heights, PDOP and precisions over
// the epochs where they are set; satellites truncated. Residuals are written
// into the epochs. Sx, Sy, Sz with n - 1 (unset for n = 1) and the overall
// deviation with n. With n = 0 nothing is written and the result is unset.
EpocaGPS PromediarEpocas(CVectorBloques<EpocaGPS>& epocas, double* sx, double* sy, double* sz, double* desviacion);

// The worker of the averaging screen. The screen sets the two flags before
// Iniciar and reads the result once Terminado. Destroying it while it runs
// stops it at once and waits for it.
class CTomaEpocas {
 public:
  CTomaEpocas();
  ~CTomaEpocas();
  CTomaEpocas(const CTomaEpocas&) = delete;
  CTomaEpocas& operator=(const CTomaEpocas&) = delete;

  int lista = 0;          // the epochs go to the list afterwards: no tolerance test
  int inversaLocal = 1;   // 0: positions without the local system
  int desplazamientos = 1;  // 0: positions without the job's offsets

  // Each new count is posted to the window (wParam the count). Posted, not
  // sent: the worker never waits for the screen.
  void AvisarContador(HWND ventana, UINT mensaje) { ventana_ = ventana, mensaje_ = mensaje; }
  bool Iniciar();
  void Cancelar() { cancelar_ = 1; }
  int Terminado() const { return terminado_.load(); }
  // 1 when an average was taken and accepted.
  int Estado() const { return aceptado_.load(); }
  // Epochs taken so far; -1 before the first count is shown.
  int Contador() const { return contador_.load(); }

  // After the list: the average over the included epochs with the solution,
  // date and time of the first of them. 0 (not accepted) when none is included.
  int AceptarLista();
  void RechazarLista() { aceptado_ = 0; }

  void ObtenerResultado(PosicionGPS& posicion, double* sx, double* sy, double* sz) const;
  double Desviacion() const { return desviacion_; }
  CVectorBloques<EpocaGPS>& Epocas() { return epocas_; }

 private:
  void Tomar();
  void Contar(int n);

  std::atomic<int> cancelar_{0}, terminado_{0}, aceptado_{0}, contador_{-1};
  HWND ventana_ = nullptr;
  UINT mensaje_ = 0;
  CVectorBloques<EpocaGPS> epocas_{128};
  EpocaGPS resultado_;
  double sx_ = kGPSSinValor, sy_ = kGPSSinValor, sz_ = kGPSSinValor, desviacion_ = kGPSSinValor;
  plat::Worker hilo_;  // last: stopped and joined before the rest goes
};
