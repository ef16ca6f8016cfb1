#pragma once
// The canvas's drawables besides the polyline: line, circle, point symbol
// with its label, and text.
#include "shell/geometry/objeto_grafico.h"

class CLineaGrafica : public CObjetoGrafico {
 public:
  static constexpr int kTipo = 1;
  // A pen width below 1 draws dashed. extension: counts when the canvas fits.
  CLineaGrafica(const CPunto3D& primero, const CPunto3D& segundo, int anchoPluma, COLORREF color, int siempre,
                int extension, int mostrada);
  void Dibujar(CLienzoGrafico& lienzo, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
               HDC dc) override;
  void EscribirScript(FILE* fichero) const override;
  double MaximoX() const override { return primero_.x > segundo_.x ? primero_.x : segundo_.x; }
  double MaximoY() const override { return primero_.y > segundo_.y ? primero_.y : segundo_.y; }
  double MinimoX() const override { return primero_.x < segundo_.x ? primero_.x : segundo_.x; }
  double MinimoY() const override { return primero_.y < segundo_.y ? primero_.y : segundo_.y; }
  int EstiloPluma() const { return estilo_; }

 private:
  CPunto3D primero_, segundo_;
  int siempre_ = 0;
  int mostrada_ = 1;
  int estilo_ = 0;
};

class CCirculoGrafico : public CObjetoGrafico {
 public:
  static constexpr int kTipo = 2;
  CCirculoGrafico(double radio, int anchoPluma, COLORREF color, int estilo);
  // Without a centre the circle is drawn around the canvas's centre pixel.
  void FijarCentro(const CPunto3D& c) {
    centro_ = c;
    conCentro_ = 1;
  }
  void Dibujar(CLienzoGrafico& lienzo, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
               HDC dc) override;
  void EscribirScript(FILE* fichero) const override;
  double MaximoX() const override { return centro_.x + radio_; }
  double MaximoY() const override { return centro_.y + radio_; }
  double MinimoX() const override { return centro_.x - radio_; }
  double MinimoY() const override { return centro_.y - radio_; }

 private:
  double radio_ = 0.0;
  int estilo_ = 0;
  CPunto3D centro_;
  int conCentro_ = 0;
};

// What a point's label shows: its name (black, above), its elevation (red)
// and its first code (blue, below).
struct EtiquetaPuntoGrafico {
  char nombre[64] = {};
  double z = 0.0;
  char codigo[257] = {};
};
struct OpcionesEtiquetaGrafica {
  int nombre = 0;
  int cota = 0;
  int codigo = 0;
  int reserva[3] = {};
};

class CPuntoGrafico : public CObjetoGrafico {
 public:
  static constexpr int kTipo = 3;
  // Symbols 0 square, 1 upright cross, 2 diagonal cross, 3 triangle, 4 star,
  // 5 target, 6 staff; size in pixels (0 taken as 1). The label is on when
  // the flag, the record and the options are all given and the flag is set.
  CPuntoGrafico(const CPunto3D& posicion, int simbolo, COLORREF color, int tamano, int anchoPluma,
                const CLienzoGrafico* lienzo = nullptr, const int* conEtiqueta = nullptr,
                const EtiquetaPuntoGrafico* etiqueta = nullptr, const OpcionesEtiquetaGrafica* opciones = nullptr);
  void Dibujar(CLienzoGrafico& lienzo, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
               HDC dc) override;
  void EscribirScript(FILE* fichero) const override;
  double MaximoX() const override;
  double MaximoY() const override { return posicion_.y; }
  double MinimoX() const override;
  double MinimoY() const override;
  int TieneEtiqueta() const { return conEtiqueta_; }

 private:
  // The half-size drawn, which the label keeps clear of.
  int DibujarSimbolo(HDC dc, int x, int y) const;
  void DibujarEtiqueta(CLienzoGrafico& lienzo, HDC dc, int x, int y, int mitad) const;
  int Tamano() const { return tamano_ > 0 ? tamano_ : 1; }
  int AnchoLienzo() const;

  CPunto3D posicion_;
  int simbolo_ = 0;
  int tamano_ = 1;
  const CLienzoGrafico* lienzo_ = nullptr;
  int conEtiqueta_ = 0;
  EtiquetaPuntoGrafico etiqueta_;
  OpcionesEtiquetaGrafica opciones_;
};

class CTextoGrafico : public CObjetoGrafico {
 public:
  static constexpr int kTipo = 5;
  // A text longer than 31 characters is cut. enTerreno: the height in ground units.
  CTextoGrafico(const CPunto3D& posicion, const char* texto, COLORREF color, int transparente, UINT formato, int alto,
                int negrita, double giro, int enTerreno);
  void Dibujar(CLienzoGrafico& lienzo, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
               HDC dc) override;
  void EscribirScript(FILE*) const override {}
  double MaximoX() const override;
  double MaximoY() const override { return posicion_.y; }
  double MinimoX() const override { return posicion_.x; }
  double MinimoY() const override { return posicion_.y; }
  const char* Texto() const { return texto_; }

 private:
  char texto_[32] = {};
  CPunto3D posicion_;
  double giro_ = 0.0;
  int alto_ = 0;
  int negrita_ = 0;
  int transparente_ = 0;
  UINT formato_ = 0;
  int enTerreno_ = 0;
  int colocacion_ = 0;
};
