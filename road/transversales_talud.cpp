// The catch line of the slope stake-out: the line of a design section, on one
// side of the axis, that the rover meets at its own height. Sections hold
// their points sorted by station, then offset.
#include <algorithm>
#include <cmath>

#include "platform/core/text.h"
#include "road/transversales.h"
#include "shell/geometry/angulos.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

// m: stations this near are one section.
constexpr double kTol = 0.0001;
// m of offset from A to B, so that the line can be cut as a segment.
constexpr double kLargo = 100.0;
constexpr double kSinCota = -99999999.0;

bool MismoPK(double a, double b) { return std::fabs(a - b) < kTol; }

bool IgualSinCaso(const char* a, const char* b) { return plat::CompareNoCase(a, b ? b : "") == 0; }

double Hacia(int lado) { return lado == 1 ? kLargo : -kLargo; }

// The outward slope of two points of one side, 0 without horizontal run.
double Pendiente(const PuntoTransversal& exterior, const PuntoTransversal& interior) {
  const double run = std::fabs(std::fabs(exterior.Desplazamiento) - std::fabs(interior.Desplazamiento));
  return run == 0.0 ? 0.0 : (exterior.Cota - interior.Cota) / run;
}

}  // namespace

void FijarTextosTransversal(TextosTransversal* t, int f1, int g1, int i1, int f2, int g2, int i2) {
  if (t == nullptr) return;
  plat::CopyBounded(t->linea1, sizeof t->linea1, ObtenerMensaje(f1, g1, i1));
  plat::CopyBounded(t->linea2, sizeof t->linea2, ObtenerMensaje(f2, g2, i2));
}

double CTransversales::PendienteExterior(int exterior, int interior) const {
  return Pendiente(puntos_[exterior], puntos_[interior]);
}

int CTransversales::RangoLado(double pk, int lado, int& menor, int& mayor) const {
  int primeroIzq = -1, ultimoIzq = -1, eje = -1, primeroDer = -1, ultimoDer = -1;
  for (int i = 0; i < puntos_.Numero(); ++i) {
    const PuntoTransversal& p = puntos_[i];
    if (!MismoPK(p.PK, pk)) {
      if (p.PK > pk) break;
      continue;
    }
    if (p.Desplazamiento < 0) {
      if (primeroIzq < 0) primeroIzq = i;
      ultimoIzq = i;
    } else if (p.Desplazamiento == 0 && eje < 0) {
      eje = i;
    } else {
      if (primeroDer < 0) primeroDer = i;
      ultimoDer = i;
    }
  }
  const int exterior = lado == 1 ? ultimoDer : primeroIzq;
  if (exterior < 0) return 0;
  const int interior = eje >= 0 ? eje : (lado == 1 ? primeroDer : ultimoIzq);
  if (interior == exterior) return 0;
  menor = std::min(interior, exterior);
  mayor = std::max(interior, exterior);
  return 1;
}

int CTransversales::BuscarTramoCorte(double pk, double h, int lado, int& interior, int& exterior,
                                     TextosTransversal* t) const {
  int menor, mayor;
  if (!RangoLado(pk, lado, menor, mayor)) {
    FijarTextosTransversal(t, 2, 9, 234, 2, 9, 235);
    return 0;
  }
  // From the outer end inward; the outer point of each pair first.
  const int paso = lado == 1 ? -1 : 1;
  const int primero = lado == 1 ? mayor : menor, ultimo = lado == 1 ? menor : mayor;
  for (int k = primero; k != ultimo; k += paso) {
    const PuntoTransversal &e = puntos_[k], &i = puntos_[k + paso];
    double z0 = i.Cota, z1 = e.Cota;
    // The outermost pair reaches on along its own slope.
    if (k == primero) z1 = i.Cota + kLargo * Pendiente(e, i);
    if (std::min(z0, z1) <= h && h <= std::max(z0, z1)) {
      interior = k + paso;
      exterior = k;
      return 1;
    }
  }
  FijarTextosTransversal(t, 2, 9, 156, 2, 9, 255);
  return 0;
}

int CTransversales::LineaTaludEnPK(double pk, double h, int lado, PuntoXYZ& a, PuntoXYZ& b,
                                   TextosTransversal* t) const {
  int i, e;
  if (!BuscarTramoCorte(pk, h, lado, i, e, nullptr)) {
    FijarTextosTransversal(t, 2, 9, 156, 2, 9, 254);
    return 0;
  }
  const PuntoTransversal& p = puntos_[i];
  a.Fijar(p.Desplazamiento, p.Cota, 0.0);
  b.Fijar(p.Desplazamiento + Hacia(lado), p.Cota + kLargo * PendienteExterior(e, i), 0.0);
  return 1;
}

int CTransversales::LineaCodigosEnPK(double pk, const char* codigoInicial, const char* codigoFinal, int lado,
                                     PuntoXYZ& a, PuntoXYZ& b, double& pendiente, int& indiceInicial, int& indiceFinal,
                                     TextosTransversal* t) const {
  int menor, mayor;
  if (!RangoLado(pk, lado, menor, mayor)) {
    FijarTextosTransversal(t, 2, 9, 234, 2, 9, 235);
    return 0;
  }
  int ini = -1, fin = -1;
  for (int k = menor; k <= mayor && (ini < 0 || fin < 0); ++k) {
    if (ini < 0 && IgualSinCaso(puntos_[k].Codigo, codigoInicial)) ini = k;
    if (fin < 0 && IgualSinCaso(puntos_[k].Codigo, codigoFinal)) fin = k;
  }
  if (ini < 0 || fin < 0) {
    if (t != nullptr) {
      FormatearMensaje(t->linea1, sizeof t->linea1, ObtenerMensaje(1, 9, 146),
                       {ini < 0 ? (codigoInicial ? codigoInicial : "") : (codigoFinal ? codigoFinal : "")});
      plat::CopyBounded(t->linea2, sizeof t->linea2, t->linea1);
    }
    return 0;
  }
  const PuntoTransversal &pi = puntos_[ini], &pf = puntos_[fin];
  const double s = Pendiente(pf, pi);
  a.Fijar(pi.Desplazamiento, pi.Cota, 0.0);
  b.Fijar(pi.Desplazamiento + Hacia(lado), pi.Cota + kLargo * s, 0.0);
  pendiente = s;
  indiceInicial = ini;
  indiceFinal = fin;
  return 1;
}

int CTransversales::AlturaSobreEje(double pk, int interior, int exterior, double& altura, double& pendiente,
                                   TextosTransversal* t) const {
  const double o = puntos_[interior].Desplazamiento;
  double cotaBisagra, despBisagra;
  if (!PendienteEnTransversal(altura, pendiente, cotaBisagra, despBisagra, pk, o, t)) return 0;
  // At the axis the cross fall query gives none; the segment that starts
  // there and runs outward is the crossing pair itself.
  if (std::fabs(o) < kTol) pendiente = PendienteExterior(exterior, interior) * 100.0;
  return 1;
}

int CTransversales::CotaLineaEntrePKs(double pk, double pk0, double pk1, double zS, double z0, double z1, double altura,
                                      double& cota, TextosTransversal* t) const {
  double eje[3], s0 = 0, s1 = 0;
  int interpolada;
  if (!CotaEjeEnPK(eje[0], eje[1], eje[2], s0, s1, interpolada, pk, t)) return 0;
  // Interpolated between these very sections, the axis there came with it.
  if (!interpolada || s0 != pk0 || s1 != pk1) {
    const double pks[2] = {pk0, pk1};
    for (int j = 0; j < 2; ++j) {
      double c0, c1, a0, a1;
      if (!CotaEjeEnPK(eje[j + 1], c0, c1, a0, a1, interpolada, pks[j], t)) return 0;
    }
  }
  if (zS == kSinCota)
    cota = eje[0] + altura;
  else
    cota = zS + altura - InterpolarLineal(pk0, pk1, z0 - eje[1], z1 - eje[2], pk);
  return 1;
}

int CTransversales::LineaTaludEntrePKs(double pk, double pk0, double pk1, double zS, double z0, double z1, double h,
                                       int lado, PuntoXYZ& a, PuntoXYZ& b, TextosTransversal* t) const {
  double o[2], altura[2], pendiente[2];
  const double pks[2] = {pk0, pk1};
  for (int j = 0; j < 2; ++j) {
    int i, e;
    if (!BuscarTramoCorte(pks[j], h, lado, i, e, t)) return 0;
    if (!AlturaSobreEje(pks[j], i, e, altura[j], pendiente[j], t)) return 0;
    o[j] = puntos_[i].Desplazamiento;
  }
  double cota;
  if (!CotaLineaEntrePKs(pk, pk0, pk1, zS, z0, z1, InterpolarLineal(pk0, pk1, altura[0], altura[1], pk), cota, t))
    return 0;
  const double desplazamiento = InterpolarLineal(pk0, pk1, o[0], o[1], pk);
  const double p = InterpolarLineal(pk0, pk1, pendiente[0], pendiente[1], pk);
  a.Fijar(desplazamiento, cota, 0.0);
  b.Fijar(desplazamiento + Hacia(lado), cota + kLargo * p * 0.01, 0.0);
  return 1;
}

int CTransversales::LineaCodigosEntrePKs(double pk, double pk0, double pk1, double zS, double z0, double z1,
                                         const char* codigoInicial, const char* codigoFinal, int lado, PuntoXYZ& a,
                                         PuntoXYZ& b, TextosTransversal* t) const {
  double o[2], altura[2], s[2];
  const double pks[2] = {pk0, pk1};
  for (int j = 0; j < 2; ++j) {
    PuntoXYZ ai, bi;
    int ini, fin;
    if (!LineaCodigosEnPK(pks[j], codigoInicial, codigoFinal, lado, ai, bi, s[j], ini, fin, t)) return 0;
    double pendiente, cotaBisagra, despBisagra;
    o[j] = puntos_[ini].Desplazamiento;
    if (!PendienteEnTransversal(altura[j], pendiente, cotaBisagra, despBisagra, pks[j], o[j], t)) return 0;
  }
  double cota;
  if (!CotaLineaEntrePKs(pk, pk0, pk1, zS, z0, z1, InterpolarLineal(pk0, pk1, altura[0], altura[1], pk), cota, t))
    return 0;
  const double desplazamiento = InterpolarLineal(pk0, pk1, o[0], o[1], pk);
  a.Fijar(desplazamiento, cota, 0.0);
  b.Fijar(desplazamiento + Hacia(lado), cota + kLargo * InterpolarLineal(pk0, pk1, s[0], s[1], pk), 0.0);
  return 1;
}
