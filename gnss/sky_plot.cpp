/*
 * Computes positions, lengths and texts for a satellite display without drawing anything;
 * CicloBarrasSenal alone keeps state, remembering between calls where its walk through the slots
 * stopped.
 */
#include "gnss/sky_plot.h"

#include <cmath>
#include <cstdio>

#include "shell/message_catalogue.h"

void PuntoCieloGPS(double azimut, double elevacion, int r, int cx, int cy, int* x, int* y) {
  // Azimuth 0 becomes -90 degrees, where the sine is -1 and y comes out as cy + radio, straight
  // up; fractions of a degree are dropped.
  const int t = static_cast<int>(azimut - 90.0) % 360;
  const double radio = (90.0 - elevacion) * r / 90.0;
  const double a = t * M_PI / 180.0;
  *x = static_cast<int>(cx + radio * std::cos(a));
  *y = static_cast<int>(cy - radio * std::sin(a));
}

int LargoBarraSenal(int ancho, int senal) { return static_cast<int>((ancho - 25) * static_cast<double>(senal) / 64.0); }

std::string TextoSenalL2(int l2) { return SinSenalL2(l2) ? "?" : std::to_string(l2); }

std::string TextoEstadoSeguimiento(int codigo) {
  if (codigo == -1) return "?";
  std::string texto;
  if (codigo >= 4 && codigo <= 44) {
    if (codigo == 16) texto = ObtenerMensaje(1, 8, 15);
    else if (codigo == 23) texto = ObtenerMensaje(1, 8, 16);
    else if (codigo == 30) texto = std::string(ObtenerMensaje(1, 8, 17)) + " RTK";
    else texto = ObtenerMensaje(1, 8, 14);
  } else if ((codigo >= 0 && codigo <= 3) || (codigo >= 51 && codigo <= 56)) {
    texto = "Normal";
  } else {
    texto = "?";
  }
  return std::to_string(codigo) + " " + texto;
}

std::vector<int> CicloBarrasSenal::Siguientes(const SateliteGPS* satelites, int vistos) {
  // The count is taken once per cycle: with 8 occupied slots in view, one call gives six and the
  // next two, then the walk restarts at slot 0. A count of zero becomes 1, so the table is still
  // searched.
  if (recontar_) {
    quedan_ = vistos > 0 ? vistos : 1;
    recontar_ = false;
  }
  std::vector<int> r;
  while (true) {
    if (satelites[indice_].numero) {
      r.push_back(indice_);
      --quedan_;
    }
    ++indice_;
    if (indice_ >= kSatelitesEstado || quedan_ <= 0) {
      indice_ = 0;
      recontar_ = true;
      break;
    }
    if (r.size() >= 6) break;
  }
  return r;
}
