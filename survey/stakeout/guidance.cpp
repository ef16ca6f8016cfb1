/*
 * Turns a position and a target into guidance text, closeness flags and a direction. For a point
 * target, FormatearGuiado picks a reference azimuth from the mode, has CalcularGuiado split the
 * distance along and across it, and words the parts; the station functions compare stations and
 * offsets directly. CalcularDireccion gives the angle for the same references, and both resolve
 * the mode through ModoNumericoEfectivo first. Angles are in gons, 400 to a turn, and a value not
 * set is recognised by exact comparison with kSinValorReplanteo.
 */
#include "survey/stakeout/guidance.h"

#include <cmath>
#include <cstdio>

#include "gnss/working_values.h"
#include "shell/geometry/angulos.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

// snprintf cuts a text that is too long instead of running past the buffer.
std::string Parte(int grupo, int indice, double valor) {
  char t[kLongitudBuferMensaje + 32];
  std::snprintf(t, sizeof t, "%s %0.2lf", ObtenerMensaje(1, grupo, indice), valor);
  return t;
}

// Height is not asked for, because these points serve just to give an azimuth.
bool Fijado(const CPunto3D& p) { return p.x != kSinValorReplanteo && p.y != kSinValorReplanteo; }

}  // namespace

// Copies the display record at the time of the call, so a change of mode or reference shows up
// only in a newly built set.
ReferenciasGuiado ReferenciasActuales(double acimutSol, double rumbo) {
  ReferenciasGuiado r;
  r.modoNumerico = gModoTrabajoReplanteo.numerico;
  r.referencia = {gPuntoReferenciaReplanteo.x, gPuntoReferenciaReplanteo.y, gPuntoReferenciaReplanteo.z};
  r.ultimoReplanteado = {gUltimoPuntoReplanteado.x, gUltimoPuntoReplanteado.y, gUltimoPuntoReplanteado.z};
  r.acimutSol = acimutSol;
  r.rumbo = rumbo;
  return r;
}

int ModoNumericoEfectivo(int modo, const ReferenciasGuiado& r) {
  if (modo == kModoReferencia && !Fijado(r.referencia)) return kModoNorte;
  if (modo == kModoUltimoPunto && !Fijado(r.ultimoReplanteado)) return kModoNorte;
  return modo;
}

void CalcularGuiado(int& sentidoLongitudinal, double& longitudinal, int& sentidoTransversal, double& transversal,
                    double referencia, double acimut, double distancia) {
  // From the target to the position, measured from the reference.
  const double v = NormalizarAngulo(acimut + 200.0 - referencia);
  // Each quarter of the circle gives one pair of senses. With reference 0, azimuth 50 and distance
  // 10, v is 250: the position is behind and to the left of the target, so the senses are 2 and 1,
  // with about 7.07 each way.
  if (v <= 100.0) {
    sentidoLongitudinal = 3, sentidoTransversal = 0;
  } else if (v <= 200.0) {
    sentidoLongitudinal = 2, sentidoTransversal = 0;
  } else if (v <= 300.0) {
    sentidoLongitudinal = 2, sentidoTransversal = 1;
  } else {
    sentidoLongitudinal = 3, sentidoTransversal = 1;
  }
  // The senses already carry the direction, so the distances are kept as magnitudes.
  longitudinal = std::fabs(distancia * std::cos(v * kGonARad));
  transversal = std::fabs(distancia * std::sin(v * kGonARad));
}

void FormatearGuiado(std::string& texto, const CPunto3D& posicion, const CPunto3D& objetivo, double tolLongitudinal,
                     double tolTransversal, double tolVertical, const ReferenciasGuiado& referencias, int& okLongitudinal,
                     int& okTransversal, int& okCota, SentidosGuiado* sentidos) {
  okLongitudinal = okTransversal = okCota = 0;
  texto.clear();
  const double a = AcimutEntrePuntos(posicion, objetivo);
  const double d = posicion.Distancia(objetivo);
  const int modo = ModoNumericoEfectivo(referencias.modoNumerico, referencias);
  double r = 0.0;
  // Station and line modes match no branch here and keep 0.0, so they are guided as from north.
  if (modo & kModoNorte)
    r = 0.0;
  else if (modo == kModoSol)
    r = referencias.acimutSol;
  else if (modo == kModoReferencia)
    r = AcimutEntrePuntos(posicion, referencias.referencia);
  else if (modo == kModoUltimoPunto)
    r = AcimutEntrePuntos(posicion, referencias.ultimoReplanteado);
  else if (modo == kModoRumbo)
    r = referencias.rumbo;
  SentidosGuiado s;
  CalcularGuiado(s.longitudinal, s.distanciaLongitudinal, s.transversal, s.distanciaTransversal, r, a, d);
  // The reference azimuth points back at the last staked point, while the surveyor is guided as if
  // walking away from it. With that point due south and the target due north, v is 0 and the
  // senses 3 and 0 become 2 and 1: go forward.
  if (modo == kModoUltimoPunto) {
    s.longitudinal = s.longitudinal == 3 ? 2 : 3;
    s.transversal = s.transversal == 0 ? 1 : 0;
  }
  // Copied after the reversal, so the caller's senses agree with the words in the text.
  if (sentidos) *sentidos = s;

  std::string transversal, longitudinal, cota;
  // The comparison is strict, so a tolerance of 0 is never met, not even exactly on the point.
  if (s.distanciaTransversal < tolTransversal) {
    transversal = ObtenerMensaje(1, 4, 43);
    okTransversal = 1;
  } else {
    transversal = Parte(4, s.transversal == 0 ? 46 : 47, s.distanciaTransversal);
  }
  if (s.distanciaLongitudinal < tolLongitudinal) {
    longitudinal = ObtenerMensaje(1, 4, 44);
    okLongitudinal = 1;
  } else {
    longitudinal = Parte(4, s.longitudinal == 3 ? 49 : 48, s.distanciaLongitudinal);
  }
  // If either height is not set, the part ends in a question mark and okCota stays 0.
  if (posicion.z != kSinValorReplanteo && objetivo.z != kSinValorReplanteo) {
    const double dz = std::fabs(posicion.z - objetivo.z);
    if (dz < tolVertical) {
      cota = ObtenerMensaje(1, 4, 62);
      okCota = 1;
    } else {
      cota = Parte(4, posicion.z < objetivo.z ? 60 : 61, dz);
    }
  } else {
    cota = std::string(ObtenerMensaje(1, 4, 42)) + " ?";
  }
  texto = transversal + " " + longitudinal + " " + cota;
}

void FormatearGuiadoPK(std::string& texto, double pkMovil, double pkObjetivo, double desplazamientoMovil,
                       double desplazamientoObjetivo, double tolLongitudinal, double tolTransversal,
                       int& okLongitudinal, int& okTransversal) {
  okLongitudinal = okTransversal = 0;
  std::string pk;
  const double ds = std::fabs(pkMovil - pkObjetivo);
  if (ds < tolLongitudinal) {
    pk = ObtenerMensaje(1, 4, 45);
    okLongitudinal = 1;
  } else {
    // A station short of the target uses message 48, the same text FormatearGuiado shows for sense
    // 2.
    pk = Parte(4, pkMovil < pkObjetivo ? 48 : 49, ds);
  }
  std::string desplazamiento;
  FormatearGuiadoDesplazamiento(desplazamiento, desplazamientoMovil, desplazamientoObjetivo, tolTransversal,
                                okTransversal);
  texto = pk + "  " + desplazamiento;
}

void FormatearGuiadoDesplazamiento(std::string& texto, double desplazamientoMovil, double desplazamientoObjetivo,
                                   double tolTransversal, int& okTransversal) {
  okTransversal = 0;
  const double m = desplazamientoMovil, o = desplazamientoObjetivo;
  // On the other side of the axis, or aiming at the axis itself, the
  // surveyor needs the signed offset, not a difference of magnitudes.
  if ((m < 0.0 && o > 0.0) || (o < 0.0 && m > 0.0) || o == 0.0) {
    texto = Parte(4, 65, m);
    return;
  }
  // From here on the target is off the axis and the position is not across it, so magnitudes are
  // enough on either side. For a target of -5.00, a position at -3.00 gives message 52 with 2.00,
  // and one at -6.00 gives message 53 with 1.00.
  const double d = std::fabs(std::fabs(m) - std::fabs(o));
  if (d < tolTransversal) {
    texto = ObtenerMensaje(1, 4, 51);
    okTransversal = 1;
  } else {
    texto = Parte(4, std::fabs(m) < std::fabs(o) ? 52 : 53, d);
  }
}

void FormatearDiferenciaCota(std::string& texto, double cotaMovil, double cotaProyecto, const char* etiqueta,
                             double tolVertical) {
  char t[2 * kLongitudBuferMensaje + 48];
  // A null label counts as empty, so the text simply goes without one.
  const char* e = etiqueta ? etiqueta : "";
  if (cotaProyecto == kSinValorReplanteo || cotaMovil == kSinValorReplanteo) {
    std::snprintf(t, sizeof t, " %s%s ?", ObtenerMensaje(1, 4, 42), e);
  } else {
    const double dz = std::fabs(cotaMovil - cotaProyecto);
    if (dz < tolVertical)
      std::snprintf(t, sizeof t, " %s%s", ObtenerMensaje(1, 4, 62), e);
    else
      std::snprintf(t, sizeof t, " %s%s %0.2lf", ObtenerMensaje(1, 4, cotaMovil < cotaProyecto ? 60 : 61), e, dz);
  }
  texto = t;
}

int CalcularDireccion(double& direccion, std::string& estado, int modoPantalla, const CPunto3D& posicion,
                      const CPunto3D& objetivo, const ReferenciasGuiado& referencias) {
  // Tested before the mode is looked at. A target not set, seen from a real position, is also far
  // beyond this limit and stops here.
  if (objetivo.Distancia(posicion) > kDistanciaMaximaObjetivo) {
    char t[kLongitudBuferMensaje + 16];
    FormatearMensaje(t, sizeof t, ObtenerMensaje(1, 3, 107), {static_cast<int>(kDistanciaMaximaObjetivo)});
    estado = t;
    return 0;
  }
  const double a = AcimutEntrePuntos(posicion, objetivo);
  switch (ModoNumericoEfectivo(modoPantalla, referencias)) {
    case kModoNorte:
    case kModoPKDesplazamiento:
    case kModoLinea:
      direccion = a;
      break;
    case kModoReferencia:
      direccion = NormalizarAngulo(a - AcimutEntrePuntos(posicion, referencias.referencia));
      break;
    case kModoSol:
      direccion = NormalizarAngulo(a - NormalizarAngulo(referencias.acimutSol));
      break;
    case kModoUltimoPunto:
      // The half turn matches the reversal in FormatearGuiado: with the target at 50 and the last
      // point at 250, the direction is 0, straight ahead.
      direccion = NormalizarAngulo(a - AcimutEntrePuntos(posicion, referencias.ultimoReplanteado) + 200.0);
      break;
    default:
      // Other screen modes end up here. The direction changes just when the display record is in
      // heading mode; otherwise it keeps the value the caller passed in.
      if (referencias.modoNumerico == kModoRumbo) direccion = NormalizarAngulo(a - referencias.rumbo);
      break;
  }
  return 1;
}
