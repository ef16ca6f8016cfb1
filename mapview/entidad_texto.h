#pragma once
// The map's text: layer texts, point labels, notes and overlay labels.
#include "mapview/entidad_dibujo.h"

class CEntidadTexto : public CEntidadDibujo {
 public:
  CEntidadTexto(const CPunto3D& posicion, const char* texto);
  ~CEntidadTexto() override;
  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadTexto; }
  void Dibujar(CVistaMapa& vista) override;
  void LiberarDatos() override;

  void FijarFuente(const char* nombre);
  void FijarNegrita(bool negrita) { peso_ = negrita ? 700 : 400; }
  void FijarFondoTransparente(bool f) { transparente_ = f; }
  void FijarRotacion(double grados) { rotacion_ = grados; }
  // Used by the next drawing only, instead of the view's layer surface.
  void FijarSuperficie(HDC superficie) { superficie_ = superficie; }
  void UsarAlturaTerreno(bool f) { alturaTerreno_ = f; }
  void FijarAlturaTerreno(double metros) { metrosTerreno_ = metros; }

  const char* Texto() const { return texto_ ? texto_ : ""; }
  const CPunto3D& Posicion() const { return posicion_; }
  double AlturaTerreno() const { return metrosTerreno_; }
  int Peso() const { return peso_; }
  // The pixel height the next drawing uses on this view (0 when none).
  int AlturaPixeles(const CVistaMapa& vista) const;

 private:
  CPunto3D posicion_;
  char* texto_ = nullptr;
  char* fuente_ = nullptr;
  int peso_ = 400;
  bool transparente_ = true;
  double rotacion_ = 0.0;
  HDC superficie_ = nullptr;
  bool alturaTerreno_ = false;
  double metrosTerreno_ = 1.0;
};
