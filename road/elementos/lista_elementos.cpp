#include "road/elementos/lista_elementos.h"

#include <cmath>
#include <algorithm>
#include <memory>

#include "road/elementos/elemento_arco.h"
#include "road/elementos/elemento_clotoide.h"
#include "road/elementos/elemento_recta.h"
#include "shell/alignment_settings.h"
#include "shell/geometry/angulos.h"

namespace {

constexpr double kCambioMinimo = 0.0001;

void InvertirFijarLongitud(CElementoEje& e, double L) {
  e.Invertir();
  e.FijarLongitud(L);
  e.Invertir();
}

}  // namespace

void PuntoPolar(const CPunto3D& p, double distancia, double angulo, CPunto3D& out) {
  out.Fijar(p.x + distancia * std::sin(angulo), p.y + distancia * std::cos(angulo), p.z);
}

int CListaElementosEje::Anadir(CElementoEje* e) {
  if (e == nullptr) return -1;
  e->FijarLista(this);
  return CVectorBloques<CElementoEje*>::Anadir(e);
}

void CListaElementosEje::Copiar(const CListaElementosEje& origen) {
  BorrarElementos();
  for (int i = 0; i < origen.Numero(); ++i) {
    CElementoEje* c = origen.Elemento(i)->Clonar();
    c->FijarPK(origen.Elemento(i)->ObtenerPK());
    Anadir(c);
  }
  if (Numero() > 0) Estacionar(Elemento(0)->ObtenerPK());
  etiqueta = origen.etiqueta;
  modificado = 0;
}

void CListaElementosEje::BorrarElementos() {
  for (int i = 0; i < Numero(); ++i) delete Elemento(i);
  Vaciar();
}

CElementoEje* CListaElementosEje::BuscarElemento(int i) {
  if (i < 0 || i >= Numero()) {
    AvisoVectorBloques(kTextoElementoNoExiste);
    return nullptr;
  }
  return Elemento(i);
}

int CListaElementosEje::Estacionar(double pk) {
  for (int i = 0; i < Numero(); ++i) {
    Elemento(i)->FijarPK(pk);
    pk += Elemento(i)->ObtenerLongitud();
  }
  modificado = 0;
  return Numero();
}

void CListaElementosEje::Renumerar(int k) {
  if (k < 0 || k >= Numero()) return;
  double pk = Elemento(k)->ObtenerPK() + Elemento(k)->ObtenerLongitud();
  for (int j = k + 1; j < Numero(); ++j) {
    Elemento(j)->FijarPK(pk);
    pk += Elemento(j)->ObtenerLongitud();
  }
}

int CListaElementosEje::Indice(const CElementoEje* e) const {
  for (int i = 0; i < Numero(); ++i)
    if (Elemento(i) == e) return i;
  return -1;
}

void CListaElementosEje::PropagarHaciaDelante(int k, double d, double s) {
  if (k < 0 || k >= Numero()) return;
  CPunto3D p;
  Elemento(k)->PuntoFinal(p);
  for (int j = k + 1; j < Numero(); ++j) {
    CElementoEje* e = Elemento(j);
    if (std::fabs(d) > kCambioMinimo) e->FijarAzimut(NormalizarAngulo(e->ObtenerAzimut() + d));
    e->FijarPK(e->ObtenerPK() + s);
    e->FijarPuntoInicial(p);
    e->PuntoFinal(p);
  }
}

void CListaElementosEje::PropagarHaciaAtras(int k, double d, double s) {
  if (k < 0 || k >= Numero()) return;
  CPunto3D p;
  Elemento(k)->PuntoInicial(p);
  for (int j = k - 1; j >= 0; --j) {
    CElementoEje* e = Elemento(j);
    e->Invertir();
    if (std::fabs(d) > kCambioMinimo) e->FijarAzimut(NormalizarAngulo(e->ObtenerAzimut() + d));
    e->FijarPuntoInicial(p);
    e->Invertir();
    e->FijarPK(e->ObtenerPK() + s);
    e->PuntoInicial(p);
  }
}

int CListaElementosEje::DesplazarEje(const CPunto3D& p, CElementoEje* e) {
  const int i = Indice(e);
  if (i < 0) return 0;
  CPunto3D s;
  e->PuntoInicial(s);
  const double dx = p.x - s.x, dy = p.y - s.y;
  for (int j = 0; j < Numero(); ++j) {
    CPunto3D q;
    Elemento(j)->PuntoInicial(q);
    q.x += dx;
    q.y += dy;
    Elemento(j)->FijarPuntoInicial(q);
  }
  modificado = 1;
  return 1;
}

int CListaElementosEje::AjustarFinal(double acimut, CElementoEje* e) {
  const int i = Indice(e);
  if (i < 0) return 0;
  const double d = acimut - e->ObtenerAzimut();
  e->FijarAzimut(acimut);
  PropagarHaciaDelante(i, d, 0);
  PropagarHaciaAtras(i, d, 0);
  modificado = 1;
  return 1;
}

int CListaElementosEje::MoverElemento(double acimut, CElementoEje* e) {
  const int i = Indice(e);
  if (i < 0 || e->Tipo() != kTipoRecta) return 0;
  const int n = Numero();
  auto esCurva = [&](int k) { return k >= 0 && k < n && Elemento(k)->Tipo() != kTipoRecta; };
  const bool curvaAntes = esCurva(i - 1), curvaDespues = esCurva(i + 1);
  const double d = acimut - e->ObtenerAzimut();
  e->FijarAzimut(acimut);
  if (curvaAntes) PropagarHaciaAtras(i, d, 0);
  if (curvaDespues) {
    PropagarHaciaDelante(i, d, 0);
  } else if (i + 1 < n && !esCurva(i + 2) && FinalRectaFijoEje() != 0) {
    // The next straight keeps its far end.
    CPunto3D ePunto, fPunto;
    e->PuntoFinal(ePunto);
    Elemento(i + 1)->PuntoFinal(fPunto);
    auto* nueva = new CElementoRecta(ePunto, fPunto);
    nueva->FijarPK(Elemento(i + 1)->ObtenerPK());
    nueva->FijarLista(this);
    delete Elemento(i + 1);
    Elemento(i + 1) = nueva;
    Renumerar(i);
  } else if (i + 1 < n) {
    PropagarHaciaDelante(i, 0, 0);
  }
  modificado = 1;
  return 1;
}

int CListaElementosEje::FijarLongitudRecta(double L, CElementoEje* e) {
  const int i = Indice(e);
  if (i < 0 || L <= 0) return 0;
  const int n = Numero();
  if (i == 0) {
    const double antes = e->ObtenerLongitud();
    InvertirFijarLongitud(*e, L);
    e->FijarPK(e->ObtenerPK() + (antes - L));
  } else if (i == n - 1) {
    e->FijarLongitud(L);
  } else {
    if (Elemento(i + 1)->Tipo() != kTipoRecta) return 0;
    e->FijarLongitud(L);
    CPunto3D a, b;
    e->PuntoFinal(a);
    Elemento(i + 1)->PuntoFinal(b);
    auto* nueva = new CElementoRecta(a, b);
    nueva->FijarPK(Elemento(i + 1)->ObtenerPK());
    nueva->FijarLista(this);
    delete Elemento(i + 1);
    Elemento(i + 1) = nueva;
    Renumerar(i);
  }
  modificado = 1;
  return 1;
}

int CListaElementosEje::RehacerGrupoClotoide(int g, int editado, double L, int forzar) {
  if (g < 0 || g + 4 >= Numero()) return 0;
  auto* s1 = dynamic_cast<CElementoRecta*>(Elemento(g));
  auto* c1 = dynamic_cast<CElementoClotoide*>(Elemento(g + 1));
  auto* a = dynamic_cast<CElementoArco*>(Elemento(g + 2));
  auto* c2 = dynamic_cast<CElementoClotoide*>(Elemento(g + 3));
  auto* s2 = dynamic_cast<CElementoRecta*>(Elemento(g + 4));
  if (!s1 || !c1 || !a || !c2 || !s2) return 0;
  const double R = a->RadioAbsoluto();
  double A1 = c1->Parametro(), A2 = c2->Parametro();
  if (editado == g + 1 || forzar) {
    std::unique_ptr<CElementoClotoide> k(static_cast<CElementoClotoide*>(c1->Clonar()));
    A1 = k->FijarLongitud(L);
  }
  if (editado == g + 3 || forzar) {
    std::unique_ptr<CElementoClotoide> k(static_cast<CElementoClotoide*>(c2->Clonar()));
    A2 = k->FijarLongitud(L);
  }
  // Work on clones: the straights keep their far ends.
  CElementoRecta e1(*s1), e2(*s2);
  e2.Invertir();
  CElementoClotoide n1, n2;
  CElementoArco na;
  if (!CElementoEje::EnlazarRectas(e1, e2, R, A1, A2, 1, 1, n1, na, n2)) return 0;
  const double pk = s1->ObtenerPK();
  CPunto3D inicio;
  s1->PuntoInicial(inicio);
  e1.OrientarDesde(inicio);
  s1->FijarLongitud(e1.ObtenerLongitud());
  s1->FijarPK(pk);
  CPunto3D p;
  n1.PuntoInicial(p);
  c1->Definir(p, n1.ObtenerAzimut(), n1.RadioInicial(), n1.RadioFinal(), n1.Parametro());
  a->Recalcular(na.Centro(), na.ObtenerRadio(), na.AnguloInicial(), na.AnguloFinal());
  n2.PuntoInicial(p);
  c2->Definir(p, n2.ObtenerAzimut(), n2.RadioInicial(), n2.RadioFinal(), n2.Parametro());
  InvertirFijarLongitud(*s2, e2.ObtenerLongitud());
  Renumerar(g);
  return 1;
}

int CListaElementosEje::AjustarClotoide(double L, CElementoEje* e, int forzar) {
  const int i = Indice(e);
  if (i < 0 || e->Tipo() != kTipoClotoide || L <= 0) return 0;
  const int n = Numero();
  auto tipo = [&](int k) { return (k >= 0 && k < n) ? Elemento(k)->Tipo() : 0; };
  if (i == 0) {
    auto* c = static_cast<CElementoClotoide*>(e);
    const double antes = c->CalcularLongitud();
    InvertirFijarLongitud(*e, L);
    e->FijarPK(e->ObtenerPK() + (antes - L));
  } else if (i == n - 1) {
    e->FijarLongitud(L);
  } else {
    if (tipo(i - 1) == tipo(i + 1) && (tipo(i - 1) == kTipoRecta || tipo(i - 1) == kTipoClotoide)) return 0;
    int g = -1;
    if (tipo(i - 1) == kTipoRecta && tipo(i + 1) == kTipoArco && tipo(i + 2) == kTipoClotoide && tipo(i + 3) == kTipoRecta)
      g = i - 1;
    else if (tipo(i + 1) == kTipoRecta && tipo(i - 1) == kTipoArco && tipo(i - 2) == kTipoClotoide &&
             tipo(i - 3) == kTipoRecta)
      g = i - 3;
    if (g < 0 || !RehacerGrupoClotoide(g, i, L, forzar)) return 0;
  }
  modificado = 1;
  return 1;
}

int CListaElementosEje::ArcoEntreVecinos(int i, double R) {
  auto* previo = dynamic_cast<CElementoRecta*>(Elemento(i - 1));
  auto* siguiente = dynamic_cast<CElementoRecta*>(Elemento(i + 1));
  auto* arco = static_cast<CElementoArco*>(Elemento(i));
  if (previo == nullptr || siguiente == nullptr) return 0;  // fits against arcs are not offered
  CElementoRecta e1(*previo), e2(*siguiente);
  CPunto3D v;
  if (!arco->InterseccionTangentes(v)) return 0;
  e1.SustituirExtremoCercano(v, v);
  e2.SustituirExtremoCercano(v, v);
  CElementoArco nuevo;
  if (!nuevo.ArcoEntreRectas(e1, e2, std::fabs(R), 1, 0)) return 0;
  const double pk = previo->ObtenerPK();
  CPunto3D inicio;
  previo->PuntoInicial(inicio);
  previo->FijarLongitud(e1.ObtenerLongitud());
  previo->FijarPK(pk);
  InvertirFijarLongitud(*siguiente, e2.ObtenerLongitud());
  arco->Recalcular(nuevo.Centro(), nuevo.ObtenerRadio(), nuevo.AnguloInicial(), nuevo.AnguloFinal());
  CPunto3D fin;
  previo->PuntoFinal(fin);
  arco->OrientarDesde(fin);
  Renumerar(i - 1);
  return 1;
}

int CListaElementosEje::RehacerGrupo(int i, double R) {
  if (i - 2 < 0 || i + 2 >= Numero()) return 0;
  if (Elemento(i - 2)->Tipo() != kTipoRecta || Elemento(i + 2)->Tipo() != kTipoRecta) return 0;
  // The group rebuilt with the new radius and its parameters kept.
  auto* a = static_cast<CElementoArco*>(Elemento(i));
  const double antes = a->ObtenerRadio();
  a->CambiarRadio(antes < 0 ? -std::fabs(R) : std::fabs(R));
  const int r = RehacerGrupoClotoide(i - 2, -1, 0, 0);
  if (!r) a->CambiarRadio(antes);
  return r;
}

int CListaElementosEje::FijarRadioEnLista(double R, CElementoEje* e, int) {
  const int i = Indice(e);
  if (i < 0 || e->Tipo() != kTipoArco || R == 0.0) return 0;
  auto* a = static_cast<CElementoArco*>(e);
  const int n = Numero();
  auto tipo = [&](int k) { return (k >= 0 && k < n) ? Elemento(k)->Tipo() : 0; };
  int r = 0;
  if (i == 0) {
    a->Invertir();
    a->FijarRadio(-R);
    a->Invertir();
    r = 1;
    if (tipo(1) == kTipoClotoide) {
      auto* c = static_cast<CElementoClotoide*>(Elemento(1));
      c->Invertir();
      c->FijarRadioFinal(-R);
      c->Invertir();
      Renumerar(0);
    }
  } else if (i == n - 1) {
    if (tipo(i - 1) == kTipoClotoide) static_cast<CElementoClotoide*>(Elemento(i - 1))->FijarRadioFinal(R);
    a->FijarRadio(-R);
    Renumerar(i - 1);
    r = 1;
  } else if (tipo(i - 1) != kTipoClotoide && tipo(i + 1) != kTipoClotoide) {
    r = ArcoEntreVecinos(i, R);
  } else if (tipo(i - 1) == kTipoClotoide && tipo(i + 1) == kTipoClotoide) {
    r = RehacerGrupo(i, R);
  }
  // The iterative fits against a single clothoid are not offered: 0.
  modificado = r;
  return r;
}

int CListaElementosEje::AjustarArco(double L, CElementoEje* e) {
  const int i = Indice(e);
  if (i < 0 || e->Tipo() != kTipoArco || L <= 0) return 0;
  auto* a = static_cast<CElementoArco*>(e);
  const int n = Numero();
  if (i == 0) {
    const double antes = a->ObtenerLongitud();
    InvertirFijarLongitud(*a, L);
    a->FijarPK(a->ObtenerPK() + (antes - L));
    modificado = 1;
    return 1;
  }
  if (i == n - 1) {
    a->FijarLongitud(L);
    modificado = 1;
    return 1;
  }
  // The radius whose re-fitted arc has the length, by bracketing on trial
  // copies, with the number of passes capped.
  const double t = ToleranciaDistanciaEje() * 0.1;
  const int maxPasos = std::max(1, IteracionesEncajeEje());
  const double signo = a->ObtenerRadio() < 0 ? 1 : -1;  // record sign
  auto ensayo = [&](double R, double& Lc) {
    CListaElementosEje copia(*this);
    auto* arco = copia.Elemento(i);
    if (!copia.FijarRadioEnLista(signo * R, arco, 0)) return false;
    Lc = arco->ObtenerLongitud();
    return true;
  };
  const double R0 = a->RadioAbsoluto(), L0 = a->ObtenerLongitud();
  double rLo, lLo, rHi, lHi, encontrado = -1;
  if (L < L0) {
    rLo = 0;
    lLo = 0;
    rHi = R0;
    lHi = L0;
  } else {
    rLo = R0;
    lLo = L0;
    double R = R0, Lc = L0;
    rHi = -1;
    lHi = 0;
    for (int k = 0; k < maxPasos && rHi < 0; ++k) {
      if (Lc <= 0) break;
      R = R * L / Lc;
      double nuevoL;
      if (!ensayo(R, nuevoL)) {
        rHi = R;
        lHi = L + 1;
        break;
      }
      Lc = nuevoL;
      if (std::fabs(Lc - L) < t) {
        encontrado = R;
        break;
      }
      if (Lc >= L) {
        rHi = R;
        lHi = Lc;
      } else {
        rLo = R;
        lLo = Lc;
      }
    }
    if (encontrado < 0 && rHi < 0) return 0;
  }
  for (int k = 0; k < maxPasos && encontrado < 0 && lLo < L && L < lHi && lHi - lLo >= t; ++k) {
    double R = rLo + (L - lLo) / (lHi - lLo) * (rHi - rLo);
    if (R < rLo || R > rHi) R = (rLo + rHi) / 2;
    double Ln;
    if (!ensayo(R, Ln)) {
      if (L < L0) {
        rLo = (rLo + rHi) / 2;
        lLo = (lLo + lHi) / 2;
      } else {
        rHi = (rLo + rHi) / 2;
        lHi = (lLo + lHi) / 2;
      }
      continue;
    }
    if (std::fabs(Ln - L) < t) {
      encontrado = R;
    } else if (Ln < L) {
      rLo = R;
      lLo = Ln;
    } else {
      rHi = R;
      lHi = Ln;
    }
  }
  if (encontrado <= 0) return 0;
  return FijarRadioEnLista(signo * encontrado, a, 0);
}
