#pragma once
// Linear entities: line, polyline on the view's shared vertex list, circle
// drawn as chords and the dashed rubber band of zoom and drag gestures.
#include "mapview/entidad_dibujo.h"

// p on the segment a-b, with the plan line tolerances.
bool PuntoEnSegmento(const CPunto3D& a, const CPunto3D& b, const CPunto3D& p);
bool EnIntervalo(double valor, double limite1, double limite2, double tolerancia);

class CEntidadLinea : public CEntidadDibujo {
 public:
  CEntidadLinea(const CPunto3D& extremo1, const CPunto3D& extremo2);
  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadLinea; }
  void Dibujar(CVistaMapa& vista) override;
  int PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa& vista) override;
  int Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa& vista) override;

  void FijarEstiloLinea(int estilo) { estilo_ = estilo; }
  int EstiloLinea() const { return estilo_; }
  const CPunto3D& Extremo1() const { return extremo1_; }
  const CPunto3D& Extremo2() const { return extremo2_; }

 private:
  CPunto3D extremo1_, extremo2_;
  int estilo_ = 0;
};

class CEntidadPolilinea : public CEntidadDibujo {
 public:
  CEntidadPolilinea();
  ~CEntidadPolilinea() override;
  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadPolilinea; }
  void Dibujar(CVistaMapa& vista) override;
  // Gives its vertices back to the view.
  void LiberarDatos() override;
  int PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa& vista) override;
  int Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa& vista) override;

  void AnadirVertice(const CPunto3D& punto, CVistaMapa& vista);
  int NumeroVertices() const { return primero_ < 0 ? 0 : ultimo_ - primero_ + 1; }
  int Numero() const { return numero_; }
  int Primero() const { return primero_; }
  int Ultimo() const { return ultimo_; }
  // Vertex i (0 = first) of this polyline.
  CPunto3D Vertice(int i) const;

 protected:
  CVistaMapa* vista_ = nullptr;
  int numero_ = -1;
  CPunto3D minimo_{kCoordenadaSinFijar, kCoordenadaSinFijar, 0.0};
  CPunto3D maximo_{kCoordenadaSinFijar, kCoordenadaSinFijar, 0.0};
  int primero_ = -1;
  int ultimo_ = -1;
};

class CEntidadCirculo : public CEntidadDibujo {
 public:
  CEntidadCirculo(const CPunto3D& centro, double radio);
  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadCirculo; }
  void Dibujar(CVistaMapa& vista) override;

 private:
  CPunto3D centro_;
  double radio_;
  int paso_ = 2;
};

class CEntidadRectangulo : public CEntidadDibujo {
 public:
  CEntidadRectangulo(const CPunto3D& esquina1, const CPunto3D& esquina2);
  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadRectangulo; }
  void Dibujar(CVistaMapa& vista) override;
  void DibujarComoLinea(CVistaMapa& vista);

 private:
  CPunto3D esquina1_, esquina2_;
};
