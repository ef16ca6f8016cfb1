/*
 * Fills the set with five-point cross sections built from one platform width and one slope, after
 * throwing out whatever it held. Each section's points are added from left to right, so its
 * offsets rise. An empty result is reported here and the caller gets 0.
 */
#include "survey/stakeout/slope_manual_section.h"

#include <cstdio>

#include "road/rasante.h"
#include "shell/geometry/angulos.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

constexpr double kPaso = 5.0;  // m between stations

PuntoTransversal Punto(double pk, double o, double z, const char* codigo) {
  PuntoTransversal p;
  p.PK = pk;
  p.Desplazamiento = o;
  p.Cota = z;
  std::snprintf(p.Codigo, sizeof p.Codigo, "%s", codigo);
  return p;
}

}  // namespace

int CrearSeccionManual(CTransversales& secciones, const SeccionManualTaludes& s, const RegistroEje* eje, int nEje,
                       const ElementoRasante* rasante, int nv) {
  CVectorBloques<PuntoTransversal>& puntos = secciones.Puntos();
  puntos.Vaciar();
  if (eje != nullptr && nEje > 0) {
    // Half-width 4 and slope 2 give a run of 2 and a rise of 2 / 2 = 1, so the outer points lie at
    // -6 and +6, 1 m above the edges. Slope -2 puts them 1 m below.
    const double w = s.ancho, e = w < 1.0 ? 1.0 : w * 0.5;
    const double subida = DividirSeguro(e, s.talud);
    const char* extremo = s.talud < 0 ? "79" : "99";
    const double primero = eje[0].PK, ultimo = eje[nEje - 1].PK;
    // Counted, not summed, so that a long alignment does not drift.
    for (long k = 0; primero + k * kPaso <= ultimo; ++k) {
      const double t = primero + k * kPaso;
      double z = s.cotaEje;
      if (s.automatica && rasante != nullptr && nv > 0 && !CotaRasanteEnPK(nv, rasante, t, z)) continue;
      puntos.Anadir(Punto(t, -(w + e), z + subida, extremo));
      puntos.Anadir(Punto(t, -w, z, "40"));
      puntos.Anadir(Punto(t, 0.0, z, "0"));
      puntos.Anadir(Punto(t, w, z, "40"));
      puntos.Anadir(Punto(t, w + e, z + subida, extremo));
    }
  }
  if (puntos.Numero() == 0) {
    MensajeError(ObtenerMensaje(0, 3, 21));
    return 0;
  }
  return 1;
}
