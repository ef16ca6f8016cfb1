/*
 * Steps through a station range and appends five points per section, working outward from the
 * axis: superelevation sets the platform edges and the slopes set the ends beyond them.
 * TaludDesdeUnidad prepares typed slopes so that none reaches that division as zero.
 */
#include "survey/road_editors/simple_sections.h"

#include <cmath>
#include <cstdio>

#include "project/typed_access.h"
#include "road/rasante.h"
#include "shell/geometry/angulos.h"
#include "shell/geometry/unidades.h"

namespace {

constexpr double kToleranciaPK = 0.0001;
constexpr double kTaludMinimo = 0.001;

void Punto(CTransversales& t, double pk, double desplazamiento, double cota, const char* codigo) {
  PuntoTransversal p;
  p.PK = pk, p.Desplazamiento = desplazamiento, p.Cota = cota;
  std::snprintf(p.Codigo, sizeof p.Codigo, "%s", codigo);
  t.Puntos().Anadir(p);
}

// Zero becomes 0.001 and -0.0004 becomes -0.001; a slope of 0.5 passes unchanged.
double ConSigno(double v) { return std::fabs(v) < kTaludMinimo ? std::copysign(kTaludMinimo, v) : v; }

}  // namespace

// Limited before the conversion and again after it, since a change of unit can bring a usable
// value close to zero.
double TaludDesdeUnidad(int unidad, double valor) { return ConSigno(PendienteDesdeUnidad(unidad, ConSigno(valor))); }

long long GenerarSeccionesSencillas(const DatosSeccionSencilla& d, CTransversales& salida) {
  if (!(d.intervalo > 0.0)) return 0;
  const RegistroPeralte* peraltes = d.peraltes && !d.peraltes->empty() ? d.peraltes->data() : nullptr;
  const int nPeraltes = d.peraltes ? static_cast<int>(d.peraltes->size()) : 0;
  const int nRasante = d.rasante ? static_cast<int>(d.rasante->size()) : 0;
  long long secciones = 0;
  for (long long k = 0;; ++k) {
    const double s = d.pkInicial + static_cast<double>(k) * d.intervalo;
    if (s > d.pkFinal + kToleranciaPK) break;
    double z = d.cotaEje;
    // k still advances on a skipped station, so later ones keep their places.
    if (d.rasante && CotaRasanteEnPK(nRasante, d.rasante->data(), s, z) != 1) continue;
    z += d.incremento;
    double pL = d.peralteIzquierdo, pR = d.peralteDerecho;
    if (d.peraltes && PeraltesEnPK(s, pL, pR, peraltes, nPeraltes) != 1) pL = pR = 0.0;
    const double wL = d.anchoIzquierdo, wR = d.anchoDerecho;
    // Superelevation is a percentage of the width: 2 over 4 m raises the edge 0.08 m.
    const double zL = z + pL * 0.01 * wL, zR = z + pR * 0.01 * wR;
    // The end lies half a width beyond the edge: width 4 and slope 2 give 2 m out and 1 m up,
    // while slope -2 gives 1 m down.
    const double zLt = zL + DividirSeguro(wL * 0.5, d.taludIzquierdo);
    const double zRt = zR + DividirSeguro(wR * 0.5, d.taludDerecho);
    Punto(salida, s, -1.5 * wL, zLt, d.taludIzquierdo < 0 ? "79" : "99");
    Punto(salida, s, -wL, zL, "40");
    Punto(salida, s, 0.0, z, "0");
    Punto(salida, s, wR, zR, "40");
    Punto(salida, s, 1.5 * wR, zRt, d.taludDerecho < 0 ? "79" : "99");
    ++secciones;
  }
  return secciones;
}
