#pragma once
// A circular arc held as centre, signed radius (positive counter-clockwise,
// the opposite of the records) and start and end angles at the centre
// (radians, counter-clockwise from east).
#include "road/elementos/elemento_eje.h"

class CElementoArco : public CElementoEje {
 public:
  CElementoArco() { Recalcular(centro_, 0.0, 0.0, 0.0); }
  explicit CElementoArco(double radio) { Recalcular(centro_, radio, 0.0, 0.0); }
  CElementoArco(const CElementoArco& o);
  CElementoArco& operator=(const CElementoArco& o);
  explicit CElementoArco(const RegistroElementoEje& r) { DesdeRegistro(r); }

  void Recalcular(const CPunto3D& centro, double radio, double a1, double a2);
  void CentroDesdeInicio(double radioRegistro);
  int SentidoGiro() const { return radio_ < 0 ? -1 : 1; }
  double AnguloBarrido() const;
  int EsCircunferenciaCompleta() const;
  int AnguloEnArco(double acimut) const;
  int PuntoEnAcimut(double acimut, CPunto3D& out) const;
  int PuntoSobreArco(const CPunto3D& p, double* acimut) const;
  int InterseccionTangentes(CPunto3D& v) const;
  void CambiarRadio(double r) { Recalcular(centro_, r, a1_, a2_); }
  void FijarRadio(double r);
  void RecortarEnPunto(const CPunto3D& p, double acimut);
  void RecortarContra(const CPunto3D& p, CElementoEje& e);
  int EsIgual(const CElementoArco& o) const;
  double ObtenerRadio() const { return radio_; }
  double RadioAbsoluto() const { return std::fabs(radio_); }
  double RadioOpuesto() const { return -radio_; }
  const CPunto3D& Centro() const { return centro_; }
  double AnguloInicial() const { return a1_; }
  double AnguloFinal() const { return a2_; }
  // Both points where the line A-B meets the circle (one twice for a tangent).
  int InterseccionCirculoRecta(const CPunto3D& a, const CPunto3D& b, CPunto3D& q1, CPunto3D& q2) const;
  void DefinirPorCentroYTangentes(const CPunto3D& centro, double radio, const CPunto3D& t1, const CPunto3D& t2);

  // Constructions: a single arc of radius R (record sign ignored; the turn
  // follows the elements) tangent to the two given elements.
  int ArcoEntreRectas(CElementoRecta& s1, CElementoRecta& s2, double R, int exigir, int prolongar);
  int ArcoEntreRectaYArco(CElementoRecta& s, CElementoArco& b, double R, int exigir);
  int ArcoEntreArcos(CElementoArco& b1, CElementoArco& b2, double R, int exigir, int eleccion);

  CElementoEje* Clonar() const override { return new CElementoArco(*this); }
  void FijarPuntoInicial(const CPunto3D& p) override;
  void FijarAzimut(double a) override;
  void FijarPuntoFinal(const CPunto3D& p) override;
  double FijarLongitud(double l) override;
  int RecortarCon(CElementoEje& o, double t) override;
  void Invertir() override;
  void PuntoADistancia(double d, CPunto3D& out) const override;
  int ProyectarPunto(const CPunto3D& p, double t, double* d) const override;
  int PuntoMasCercano(const CPunto3D& p, CPunto3D& out) const override;
  double AzimutEnDistancia(double d) const override;
  int ARegistro(RegistroElementoEje& r, int direccion) const override;
  int IntersectarConClotoide(const CElementoClotoide& c, CPunto3D* out) const override;
  int IntersectarConArco(const CElementoArco& a, CPunto3D* out) const override;
  int IntersectarConRecta(const CElementoRecta& s, CPunto3D* out) const override;
  int Intersectar(const CElementoEje& e, CPunto3D* out) const override { return e.IntersectarConArco(*this, out); }
  int ContinuidadRadioClotoide(const CElementoClotoide& previo) const override;
  int ContinuidadRadioArco(const CElementoArco&) const override { return 1; }
  int ContinuidadRadioRecta(const CElementoRecta&) const override { return 1; }
  int ContinuidadRadio(const CElementoEje& previo) const override { return previo.ContinuidadRadioInversaArco(*this); }
  int ContinuidadRadioInversaClotoide(const CElementoClotoide& siguiente) const override;
  int ContinuidadRadioInversaArco(const CElementoArco&) const override { return 1; }
  int ContinuidadRadioInversaRecta(const CElementoRecta&) const override { return 1; }
  int ContinuidadRadioInversa(const CElementoEje& siguiente) const override {
    return siguiente.ContinuidadRadioArco(*this);
  }
  CElementoEje* CrearParalela(double d) const override;
  CElementoEje* Partir(double d) override;
  int DesdeRegistro(const RegistroElementoEje& r) override;
  int EscribirListado(FILE* f) const override;
  int Tipo() const override { return kTipoArco; }
  int PermiteCambiarLongitud() const override;
  int AjustarEnLista(double valor) override;
  int MoverEnLista(double valor) override;

 private:
  CPunto3D centro_;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double radio_ = 0.0;
};
