#pragma once
// Locating in a local system: pairs of a measured position and the known
// local coordinates of the occupied point, their mean shift and each pair's
// residual from it.

#include "shell/block_vector.h"

struct ParDesplazamiento {
  char nombre[256] = {};
  double residuoX = 0.0, residuoY = 0.0, residuoZ = 0.0;
  double dX = 0.0, dY = 0.0, dZ = 0.0;  // local minus measured
  double medidoX = 0.0, medidoY = 0.0, medidoZ = 0.0;
  double localX = 0.0, localY = 0.0, localZ = 0.0;
};

class CParesDesplazamiento {
 public:
  // 0 when a pair of that name is listed (letter case ignored); unnamed
  // points never clash.
  int Anadir(const char* nombre, double mx, double my, double mz, double lx, double ly, double lz);
  void Eliminar(int indice);
  int Cuenta() const { return pares_.Numero(); }
  const ParDesplazamiento& Par(int i) const { return pares_[i]; }
  const double* Media() const { return media_; }
  // Largest absolute residuals: horizontal over dX and dY, vertical over dZ.
  double ErrorHorizontal() const { return errorH_; }
  double ErrorVertical() const { return errorV_; }

 private:
  void Recalcular();

  CVectorBloques<ParDesplazamiento> pares_{128};
  double media_[3] = {0.0, 0.0, 0.0};
  double errorH_ = 0.0, errorV_ = 0.0;
};

// Stores the shift as the job's offsets: the job's record, then the
// program's offsets and a base-change entry in the observation file. 0 when
// the record cannot be read or stored, with nothing changed (the message is
// the caller's).
int GrabarDesplazamientosProyecto(const double desplazamiento[3]);
