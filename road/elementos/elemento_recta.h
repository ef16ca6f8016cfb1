#pragma once
#include "road/elementos/elemento_eje.h"

class CElementoRecta : public CElementoEje {
 public:
  CElementoRecta() = default;
  CElementoRecta(const CElementoRecta& o);
  CElementoRecta& operator=(const CElementoRecta& o);
  explicit CElementoRecta(const RegistroElementoEje& r) { DesdeRegistro(r); }
  CElementoRecta(const CPunto3D& p1, const CPunto3D& p2);
  // Parallel at a signed offset (positive right).
  CElementoRecta(const CElementoRecta& o, double desplazamiento);

  void Actualizar();
  void SustituirExtremoCercano(const CPunto3D& p, const CPunto3D& q);
  void SustituirExtremo(const CPunto3D& p, const CPunto3D& q);
  int RecortarEnPunto(const CPunto3D& p, double acimut);
  double AzimutMasProximo(double a) const;
  int Lado(const CPunto3D& p) const;
  double DistanciaALinea(const CPunto3D& p) const;
  int EsIgual(const CElementoRecta& o) const;
  const CPunto3D& Inicio() const { return p1_; }
  const CPunto3D& Fin() const { return p2_; }
  // Intersection of the two lines (unbounded) and the angle there. 0 for parallels.
  static int InterseccionYAngulo(const CElementoRecta& s1, const CElementoRecta& s2, CPunto3D& v, double& angulo);

  CElementoEje* Clonar() const override { return new CElementoRecta(*this); }
  void FijarPuntoInicial(const CPunto3D& p) override;
  void FijarAzimut(double a) override;
  void FijarPuntoFinal(const CPunto3D& p) override;
  double FijarLongitud(double l) override;
  int RecortarCon(CElementoEje& o, double t) override;
  void Invertir() override;
  void PuntoADistancia(double d, CPunto3D& out) const override;
  int ProyectarPunto(const CPunto3D& p, double t, double* d) const override;
  int PuntoMasCercano(const CPunto3D& p, CPunto3D& out) const override;
  double AzimutEnDistancia(double) const override { return acimut_; }
  int ARegistro(RegistroElementoEje& r, int direccion) const override;
  int IntersectarConClotoide(const CElementoClotoide& c, CPunto3D* out) const override;
  int IntersectarConArco(const CElementoArco& a, CPunto3D* out) const override;
  int IntersectarConRecta(const CElementoRecta& s, CPunto3D* out) const override;
  int Intersectar(const CElementoEje& e, CPunto3D* out) const override { return e.IntersectarConRecta(*this, out); }
  int ContinuidadRadioClotoide(const CElementoClotoide&) const override { return 1; }
  int ContinuidadRadioArco(const CElementoArco&) const override { return 1; }
  int ContinuidadRadioRecta(const CElementoRecta&) const override { return 1; }
  int ContinuidadRadio(const CElementoEje&) const override { return 1; }
  int ContinuidadRadioInversaClotoide(const CElementoClotoide&) const override { return 1; }
  int ContinuidadRadioInversaArco(const CElementoArco&) const override { return 1; }
  int ContinuidadRadioInversaRecta(const CElementoRecta&) const override { return 1; }
  int ContinuidadRadioInversa(const CElementoEje&) const override { return 1; }
  CElementoEje* CrearParalela(double d) const override { return new CElementoRecta(*this, d); }
  CElementoEje* Partir(double d) override;
  int DesdeRegistro(const RegistroElementoEje& r) override;
  int EscribirListado(FILE* f) const override;
  int Tipo() const override { return kTipoRecta; }
  int PermiteMover() const override;
  int PermiteCambiarLongitud() const override;
  int AjustarEnLista(double valor) override;
  int MoverEnLista(double valor) override;

 private:
  CPunto3D p1_;
  CPunto3D p2_;
};
