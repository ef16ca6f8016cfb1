#pragma once
// What the receiver status screen draws of the satellites: where a satellite
// falls on the sky plot, how long a signal bar is, how a tracking status
// reads, and which satellites each tick of the signal-bar view shows.
#include <string>
#include <vector>

#include "drivers/gps/registros_gps.h"

inline constexpr int kSatelitesEstado = 100;

// The point of a satellite on a plot of radius r centred on (cx, cy), in the
// canvas's y-up pixels: north up, east right, the zenith at the centre.
void PuntoCieloGPS(double azimut, double elevacion, int r, int cx, int cy, int* x, int* y);

// Length of a signal bar drawn from x = 25 in an area w pixels wide, so that
// 64 reaches the right end of the scale.
int LargoBarraSenal(int ancho, int senal);

// The L2 signal and the tracking status as the list shows them; a satellite
// record's first two reserved integers hold them (0 from a driver that
// reports neither).
inline int SenalL2(const SateliteGPS& s) { return s.reservado[0]; }
inline int EstadoSeguimiento(const SateliteGPS& s) { return s.reservado[1]; }
std::string TextoSenalL2(int l2);
std::string TextoEstadoSeguimiento(int codigo);
inline bool SinSenalL2(int l2) { return l2 == 0 || l2 == 255 || l2 == -1; }

// The signal-bar view's cycle: each tick draws the next group of up to six
// satellites, then starts again.
class CicloBarrasSenal {
 public:
  // The slots to draw this tick, in order; vistos is GPS + GLONASS in view.
  std::vector<int> Siguientes(const SateliteGPS* satelites, int vistos);

 private:
  int indice_ = 0;
  int quedan_ = 0;
  bool recontar_ = true;
};
