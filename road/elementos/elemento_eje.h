#pragma once
// An alignment element being edited or fitted: a straight, a circular arc or
// a clothoid that knows its start point, start azimuth (gons) and length and
// can evaluate, reshape, reverse, split, offset and intersect itself.
#include <cstdio>

#include "road/elementos/registro_elemento_eje.h"
#include "shell/geometry/punto3d.h"

class CElementoRecta;
class CElementoArco;
class CElementoClotoide;
class CListaElementosEje;

// Element kinds as Tipo() answers them (records use 0, 1, 2).
enum : int { kTipoRecta = 1, kTipoArco = 2, kTipoClotoide = 3 };

class CElementoEje {
 public:
  CElementoEje() = default;
  virtual ~CElementoEje() = default;

  virtual CElementoEje* Clonar() const = 0;
  virtual void FijarPuntoInicial(const CPunto3D& p);
  virtual void FijarAzimut(double acimut) = 0;
  virtual void FijarPuntoFinal(const CPunto3D& p) = 0;
  virtual double FijarLongitud(double longitud) = 0;
  virtual int RecortarCon(CElementoEje& otro, double tolerancia) = 0;
  virtual void Invertir() = 0;
  virtual void PuntoADistancia(double d, CPunto3D& out) const = 0;
  virtual int ProyectarPunto(const CPunto3D& p, double tolerancia, double* d) const = 0;
  virtual int PuntoMasCercano(const CPunto3D& p, CPunto3D& out) const = 0;
  virtual double AzimutEnDistancia(double d) const = 0;
  // Record kind (0, 1, 2). Direction <= 0 describes the element from its
  // end backwards.
  virtual int ARegistro(RegistroElementoEje& r, int direccion) const = 0;
  virtual int IntersectarConClotoide(const CElementoClotoide& c, CPunto3D* out) const = 0;
  virtual int IntersectarConArco(const CElementoArco& a, CPunto3D* out) const = 0;
  virtual int IntersectarConRecta(const CElementoRecta& s, CPunto3D* out) const = 0;
  virtual int Intersectar(const CElementoEje& e, CPunto3D* out) const = 0;
  virtual int ComprobarElemento(char* texto, std::size_t tamano) const;
  virtual int ContinuidadRadioClotoide(const CElementoClotoide& previo) const = 0;
  virtual int ContinuidadRadioArco(const CElementoArco& previo) const = 0;
  virtual int ContinuidadRadioRecta(const CElementoRecta& previo) const = 0;
  virtual int ContinuidadRadio(const CElementoEje& previo) const = 0;
  virtual int ContinuidadRadioInversaClotoide(const CElementoClotoide& siguiente) const = 0;
  virtual int ContinuidadRadioInversaArco(const CElementoArco& siguiente) const = 0;
  virtual int ContinuidadRadioInversaRecta(const CElementoRecta& siguiente) const = 0;
  virtual int ContinuidadRadioInversa(const CElementoEje& siguiente) const = 0;
  virtual CElementoEje* CrearParalela(double desplazamiento) const = 0;
  virtual CElementoEje* Partir(double d) = 0;
  virtual int DesdeRegistro(const RegistroElementoEje& r);
  virtual int EscribirListado(FILE* f) const = 0;
  virtual int Tipo() const = 0;
  virtual int PermiteMover() const;
  virtual int PermiteCambiarLongitud() const;
  virtual int AjustarEnLista(double valor) = 0;
  int DesplazarEnLista(const CPunto3D& p);
  virtual int MoverEnLista(double valor) = 0;

  double ObtenerAzimut() const { return acimut_; }
  double ObtenerLongitud() const { return longitud_; }
  void PuntoInicial(CPunto3D& out) const { out = inicio_; }
  void PuntoFinal(CPunto3D& out) const { PuntoADistancia(longitud_, out); }
  double AzimutFinal() const { return AzimutEnDistancia(longitud_); }
  int EsValido() const { return longitud_ <= 0 ? 0 : valido_; }
  void FijarPK(double pk) { pk_ = pk; }
  double ObtenerPK() const { return pk_; }
  void OrientarDesde(const CPunto3D& p);
  void InvertirInicio();
  int RecortarComun(CElementoEje& otro, double tolerancia);

  const char* Mensaje() const { return mensaje_; }
  void FijarMensaje(const char* m) { mensaje_ = m; }
  CListaElementosEje* Lista() const { return lista_; }
  void FijarLista(CListaElementosEje* l) { lista_ = l; }
  // Position in the owner list, -1 when not in it.
  int IndiceEnLista() const;

  // Joins two straights with clothoid - arc - clothoid (radius R, parameters
  // A1, A2). 1, or 0 with a catalogue text in the three outputs' message.
  static int EnlazarRectas(CElementoRecta& s1, CElementoRecta& s2, double R, double A1, double A2, int exigir,
                           int prolongar, CElementoClotoide& c1, CElementoArco& a, CElementoClotoide& c2);

 protected:
  CElementoEje(const CElementoEje&) = default;
  CElementoEje& operator=(const CElementoEje&) = default;
  // Copy rules: a copy has station 0 and no owner.
  void CopiarBase(const CElementoEje& o) {
    *this = o;
    pk_ = 0.0;
    lista_ = nullptr;
  }

  // Where a record of the element begins: its start, or, described backwards
  // (direccion <= 0), its end facing back.
  void ComienzoARegistro(RegistroElementoEje& r, int direccion) const;
  // Start of the parallel at distance d (positive to the right).
  CPunto3D InicioParalela(double d) const;
  // The part beyond d of a split begins as a copy that, against the copy
  // rules, keeps the station and the owner list; null when d is off the element.
  template <typename Elemento>
  static Elemento* CopiaParaPartir(const Elemento& e, double d) {
    const CElementoEje& base = e;
    if (!(d >= 0 && d <= base.longitud_)) return nullptr;
    auto* copia = new Elemento(e);
    CElementoEje& nueva = *copia;
    nueva.pk_ = base.pk_;
    nueva.lista_ = base.lista_;
    return copia;
  }

  CPunto3D inicio_;
  const char* mensaje_ = "";
  double acimut_ = 0.0;
  double longitud_ = 0.0;
  int valido_ = 0;
  double pk_ = 0.0;
  CListaElementosEje* lista_ = nullptr;
};

// The element a record describes (the caller owns it); a clothoid takes the
// previous record's radius as its start radius when that is not 0. Null for
// another kind.
CElementoEje* CrearElementoDesdeRegistro(const RegistroElementoEje& r, double radioAnterior);
