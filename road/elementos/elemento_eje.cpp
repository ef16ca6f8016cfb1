#include "road/elementos/elemento_eje.h"

#include <cmath>

#include "platform/core/text.h"
#include "road/elementos/elemento_arco.h"
#include "road/elementos/elemento_clotoide.h"
#include "road/elementos/elemento_recta.h"
#include "road/elementos/lista_elementos.h"
#include "shell/geometry/angulos.h"

void CElementoEje::FijarPuntoInicial(const CPunto3D& p) { inicio_ = p; }

int CElementoEje::ComprobarElemento(char*, std::size_t) const { return 1; }

int CElementoEje::DesdeRegistro(const RegistroElementoEje& r) {
  inicio_.Fijar(r.X, r.Y, r.Z);
  acimut_ = r.Acimut;
  longitud_ = r.Longitud;
  pk_ = r.PK;
  return 1;
}

void CElementoEje::ComienzoARegistro(RegistroElementoEje& r, int direccion) const {
  if (direccion >= 1) {
    r.X = inicio_.x;
    r.Y = inicio_.y;
    r.Z = inicio_.z;
    r.Acimut = acimut_;
    return;
  }
  CPunto3D e;
  PuntoADistancia(longitud_, e);
  r.X = e.x;
  r.Y = e.y;
  r.Z = e.z;
  r.Acimut = NormalizarAngulo(AzimutEnDistancia(longitud_) + 200.0);
}

CPunto3D CElementoEje::InicioParalela(double d) const {
  const double b = (acimut_ + SignoTolerancia(d) * 100.0) * kGonARad;
  return CPunto3D(inicio_.x + std::fabs(d) * std::sin(b), inicio_.y + std::fabs(d) * std::cos(b), inicio_.z);
}

int CElementoEje::PermiteMover() const { return 0; }
int CElementoEje::PermiteCambiarLongitud() const { return 0; }

int CElementoEje::DesplazarEnLista(const CPunto3D& p) {
  return lista_ != nullptr ? lista_->DesplazarEje(p, this) : 0;
}

int CElementoEje::IndiceEnLista() const {
  if (lista_ == nullptr) return -1;
  for (int i = 0; i < lista_->Numero(); ++i)
    if (lista_->Elemento(i) == this) return i;
  return -1;
}

void CElementoEje::OrientarDesde(const CPunto3D& p) {
  CPunto3D fin;
  PuntoFinal(fin);
  if (p.Distancia(fin) < p.Distancia(inicio_)) Invertir();
}

void CElementoEje::InvertirInicio() {
  CPunto3D fin;
  PuntoFinal(fin);
  const double az = AzimutFinal();
  inicio_ = fin;
  acimut_ = NormalizarAngulo(az + 200.0);
}

int CElementoEje::RecortarComun(CElementoEje& o, double t) {
  const double l1 = longitud_, l2 = o.longitud_;
  if (l1 - l2 <= 0) return 0;
  CPunto3D s1, e1, s2, e2;
  PuntoInicial(s1);
  PuntoFinal(e1);
  o.PuntoInicial(s2);
  o.PuntoFinal(e2);
  if (s1.Distancia(s2) < t && ProyectarPunto(e2, t, nullptr)) {
    FijarPuntoInicial(e2);
    FijarLongitud(l1 - l2);
    return 1;
  }
  if (e1.Distancia(e2) < t && ProyectarPunto(s2, t, nullptr)) {
    FijarLongitud(l1 - l2);
    return 1;
  }
  if (s1.Distancia(e2) < t && ProyectarPunto(s2, t, nullptr)) {
    FijarPuntoInicial(s2);
    FijarLongitud(l1 - l2);
    return 1;
  }
  if (e1.Distancia(s2) < t && ProyectarPunto(e2, t, nullptr)) FijarLongitud(l1 - l2);
  return 1;
}

CElementoEje* CrearElementoDesdeRegistro(const RegistroElementoEje& r, double radioAnterior) {
  switch (r.Tipo) {
    case kEjeRecta: return new CElementoRecta(r);
    case kEjeArco:
      if (r.Radio == 0.0) return nullptr;  // an arc needs a radius
      return new CElementoArco(r);
    case kEjeClotoide: {
      auto* c = new CElementoClotoide(r);
      if (radioAnterior != 0.0) c->FijarRadioInicial(radioAnterior);
      return c;
    }
    default: return nullptr;
  }
}
