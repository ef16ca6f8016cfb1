/*
 * Holds the pairs and keeps their mean shift, residuals and largest errors in step by recomputing
 * them after each accepted addition or removal. Storing a shift stands apart from the class and
 * takes any triple, so a mean and a set of zeros go the same way.
 */
#include "crsui/local_shift_pairs.h"

#include <cctype>
#include <cmath>

#include "gnss/observation_file.h"
#include "platform/core/text.h"
#include "project/job_crs.h"

namespace {

// Stops where the shorter name ends, and both must end there: P1 and p1 match, P1 and P10 do not.
bool MismoNombre(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

}  // namespace

int CParesDesplazamiento::Anadir(const char* nombre, double mx, double my, double mz, double lx, double ly,
                                 double lz) {
  if (!nombre) nombre = "";
  if (*nombre)
    for (int i = 0; i < pares_.Numero(); ++i)
      if (MismoNombre(pares_[i].nombre, nombre)) return 0;
  ParDesplazamiento p;
  plat::CopyBounded(p.nombre, sizeof p.nombre, nombre);
  p.medidoX = mx, p.medidoY = my, p.medidoZ = mz;
  p.localX = lx, p.localY = ly, p.localZ = lz;
  p.dX = lx - mx, p.dY = ly - my, p.dZ = lz - mz;
  if (pares_.Anadir(p) < 0) return 0;
  Recalcular();
  return 1;
}

void CParesDesplazamiento::Eliminar(int indice) {
  if (indice < 0 || indice >= pares_.Numero()) return;
  pares_.Eliminar(indice, 1);
  Recalcular();
}

// For dX of 0.10, 0.20 and 0.30 the mean is 0.20 and the residuals are -0.10, 0 and 0.10. An empty
// set returns with zeros, before the division by n.
void CParesDesplazamiento::Recalcular() {
  media_[0] = media_[1] = media_[2] = 0.0;
  errorH_ = errorV_ = 0.0;
  const int n = pares_.Numero();
  if (!n) return;
  for (int i = 0; i < n; ++i) {
    media_[0] += pares_[i].dX;
    media_[1] += pares_[i].dY;
    media_[2] += pares_[i].dZ;
  }
  for (double& m : media_) m *= 1.0 / n;
  // Absolute values: a pair below the mean is as far off as one above it.
  for (int i = 0; i < n; ++i) {
    ParDesplazamiento& p = pares_[i];
    p.residuoX = p.dX - media_[0];
    p.residuoY = p.dY - media_[1];
    p.residuoZ = p.dZ - media_[2];
    // The larger axis counts, not the length: residuals of 0.03 and 0.04 give 0.04, not 0.05.
    errorH_ = std::fmax(errorH_, std::fmax(std::fabs(p.residuoX), std::fabs(p.residuoY)));
    errorV_ = std::fmax(errorV_, std::fabs(p.residuoZ));
  }
}

int GrabarDesplazamientosProyecto(const double desplazamiento[3]) {
  SistemaCoordenadasProyecto s;
  // Reading first keeps the record's other fields. The program's offsets change only once the
  // record is stored, so a failure leaves them as they were.
  if (!LeerSistemaCoordenadasProyecto(s)) return 0;
  s.dX = desplazamiento[0], s.dY = desplazamiento[1], s.dZ = desplazamiento[2];
  if (!GrabarSistemaCoordenadasProyecto(s)) return 0;
  for (int i = 0; i < 3; ++i) gDesplazamientosProyecto[i] = desplazamiento[i];
  CFicheroGPS f;
  f.GrabarCambioBase(s.CodigoSRC, s.CodigoTransformacion, s.CodigoSRCVertical, s.CodigoTransformacionVertical,
                     s.SistemaLocal, s.dX, s.dY, s.dZ, 0);
  return 1;
}
