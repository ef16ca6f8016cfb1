#pragma once
// The light-weight graphic canvas of the sky plot, profiles, sections and
// stake-out figures: bound to a window, it fits its drawables' extents with
// a margin, converts world points to pixels and back, and paints the
// drawables not yet drawn (straight onto the window in mode 0, through a
// memory bitmap in mode 1).
#include "platform/ui/types.h"
#include "shell/block_vector.h"
#include "shell/geometry/objeto_grafico.h"
#include "shell/geometry/punto3d.h"

class CLienzoGrafico {
 public:
  CLienzoGrafico();
  ~CLienzoGrafico();
  CLienzoGrafico(const CLienzoGrafico&) = delete;
  CLienzoGrafico& operator=(const CLienzoGrafico&) = delete;

  void Asociar(HWND ventana, int modo);
  void FijarMargen(int divisor) { divisorMargen_ = divisor > 0 ? divisor : 1; }
  void CalcularExtension();
  void Encuadrar(int ajustar);
  void Pintar(const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha);
  // Every drawable back to not drawn; in mode 0 the client area cleared too.
  void PintarFondo();
  void DesmarcarObjetos();

  void TerrenoAPantalla(int& px, int& py, double x, double y) const;
  void PantallaATerreno(int px, int py, CPunto3D& p) const;
  void PantallaATerrenoEsquina(double& x, double& y, int px, int py) const;

  // The canvas owns what is added and deletes it.
  int Anadir(CObjetoGrafico* objeto);
  int NumeroObjetos() const { return objetos_.Numero(); }
  CObjetoGrafico* Objeto(int i) const;
  void Vaciar();
  void LiberarContexto();

  HWND Ventana() const { return ventana_; }
  HDC Contexto() const { return dc_; }
  int Modo() const { return modo_; }
  int ModoPixel() const { return modoPixel_; }
  void FijarModoPixel(int m) { modoPixel_ = m; }
  double Escala() const { return escala_; }
  void FijarEscala(double e) { escala_ = e; }
  double CentroX() const { return centroX_; }
  double CentroY() const { return centroY_; }
  void FijarCentro(double x, double y) { centroX_ = x, centroY_ = y; }
  int Ancho() const { return ancho_; }
  int Alto() const { return alto_; }
  int CentroPixelX() const { return centroPixelX_; }
  int CentroPixelY() const { return centroPixelY_; }
  const RECT& Cliente() const { return cliente_; }
  int Margen() const { return margen_; }
  double EscalaX() const { return escalaX_; }
  double EscalaY() const { return escalaY_; }
  double PasoZoom(int i) const { return i >= 0 && i < 15 ? pasosZoom_[i] : 0.0; }

 private:
  HWND ventana_ = nullptr;
  HDC dc_ = nullptr;
  int modo_ = 0;
  int modoPixel_ = 0;
  RECT cliente_{};
  int ancho_ = 0, alto_ = 0;
  int centroPixelX_ = 0, centroPixelY_ = 0;
  double escala_ = 1.0;
  double centroX_ = 0.0, centroY_ = 0.0;
  int signoY_ = 1;
  double minimoX_ = 0.0, minimoY_ = 0.0;
  double escalaX_ = 1.0, escalaY_ = 1.0;
  int divisorMargen_ = 10;
  int margenX_ = 0, margenY_ = 0, margen_ = 0;
  double pasosZoom_[15] = {};
  CVectorBloques<CObjetoGrafico*> objetos_{128};
};
