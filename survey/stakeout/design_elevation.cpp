/*
 * Works out design elevations with the cross sections as first source and the grade line alone
 * when they hold no points. Both entry points take the elevation straight from the section data
 * or, when that is interpolated, from EntreTransversales, and add the height offset last. A step
 * that fails returns 0 at once, before the offset is added.
 */
#include "survey/stakeout/design_elevation.h"

#include <cmath>

#include "platform/core/text.h"
#include "project/data_records.h"
#include "road/rasante.h"
#include "shell/geometry/angulos.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/guidance.h"

namespace {

// The first line is the same for each grade failure; the caller picks the second.
void Textos(TextosTransversal& t, int segunda) {
  plat::CopyBounded(t.linea1, sizeof t.linea1, ObtenerMensaje(0, 7, 67));
  plat::CopyBounded(t.linea2, sizeof t.linea2, ObtenerMensaje(0, 7, segunda));
}

bool ConPuntos(const DatosProyectoReplanteo& d) { return d.transversales && d.transversales->Puntos().Numero() > 0; }
bool ConRasante(const DatosProyectoReplanteo& d) { return d.rasante && d.numeroRasante > 0; }

// Between two sections: the axis elevation, or with a grade line the grade
// elevation corrected by the axis-to-grade difference interpolated between
// the two sections; plus the hinge height h.
int EntreTransversales(double& cota, TextosTransversal& t, double pk, double h, const DatosProyectoReplanteo& d) {
  double eje, z0, z1, s0, s1;
  int interpolada = 0;
  if (!d.transversales->CotaEjeEnPK(eje, z0, z1, s0, s1, interpolada, pk, &t)) return 0;
  if (!ConRasante(d)) {
    cota = eje + h;
    return 1;
  }
  double g0, g1, g;
  if (!CotaRasanteEnPK(d.numeroRasante, d.rasante, s0, g0) || !CotaRasanteEnPK(d.numeroRasante, d.rasante, s1, g1) ||
      !CotaRasanteEnPK(d.numeroRasante, d.rasante, pk, g)) {
    Textos(t, 68);
    return 0;
  }
  // With sections at 100 and 120 whose grade lies 0.20 and 0.40 above the axis, the difference at
  // 110 is 0.30. A grade elevation of 50.00 and h of -0.10 then give 49.60.
  cota = g + h - InterpolarLineal(s0, s1, g0 - z0, g1 - z1, pk);
  return 1;
}

int SoloRasante(double& cota, TextosTransversal& t, double pk, double desplazamiento, const DatosProyectoReplanteo& d) {
  // Callers return before they add the height offset, so the marker value reaches the screen exact
  // and can be tested with ==.
  if (!ConRasante(d)) {
    cota = kSinValorReplanteo;
    return 0;
  }
  // Without superelevation the offset plays no part: each point across the road gets the grade
  // elevation of its station.
  const int ok = d.peraltes && d.numeroPeraltes > 0
                     ? CotaRasanteEnPKDesplazamiento(cota, pk, desplazamiento, d.numeroRasante, d.rasante,
                                                     d.numeroPeraltes, d.peraltes)
                     : CotaRasanteEnPK(d.numeroRasante, d.rasante, pk, cota);
  if (!ok) {
    Textos(t, 69);
    return 0;
  }
  return 1;
}

}  // namespace

int CotaProyectoEnPKDesplazamiento(double& cota, TextosTransversal& textos, double desfaseCota, double pk,
                                   double desplazamiento, const DatosProyectoReplanteo& datos) {
  cota = 0.0;
  if (ConPuntos(datos)) {
    double h, s, z, b;
    int interpolada = 0;
    if (!datos.transversales->PendienteEnPKDesplazamiento(h, s, z, b, pk, desplazamiento, interpolada, &textos))
      return 0;
    // s is a percentage, applied to the distance between the two magnitudes, so its own sign alone
    // decides up or down. With b at 5, an offset of 7 and s of -2, w is -0.04.
    const double w = s * 0.01 * std::fabs(std::fabs(b) - std::fabs(desplazamiento));
    if (!interpolada) {
      cota = z + w;
    } else {
      if (!EntreTransversales(cota, textos, pk, h, datos)) return 0;
      cota += w;
    }
  } else if (!SoloRasante(cota, textos, pk, desplazamiento, datos)) {
    return 0;
  }
  cota += desfaseCota;
  return 1;
}

int CotaProyectoEnPKCodigo(double& cota, TextosTransversal& textos, double desfaseCota, double pk, const char* codigo,
                           int lado, const DatosProyectoReplanteo& datos) {
  cota = 0.0;
  if (ConPuntos(datos)) {
    double h, s, z, b;
    int interpolada = 0;
    if (!datos.transversales->PendienteEnPKCodigo(h, s, z, b, pk, codigo, lado, interpolada, &textos)) return 0;
    // No slope term is added, since the elevation is wanted at the code's own point. With the
    // grade line alone, code and side are ignored and the offset is taken as 0.
    if (!interpolada)
      cota = z;
    else if (!EntreTransversales(cota, textos, pk, h, datos))
      return 0;
  } else if (!SoloRasante(cota, textos, pk, 0.0, datos)) {
    return 0;
  }
  cota += desfaseCota;
  return 1;
}
