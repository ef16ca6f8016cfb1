#pragma once
// The base of everything the graphic canvas draws: it draws itself in a
// window of world coordinates, tells its extents and writes itself as one
// line of a CAD script.
#include <cstdio>

#include "platform/ui/types.h"
#include "shell/geometry/punto3d.h"

class CLienzoGrafico;

class CObjetoGrafico {
 public:
  CObjetoGrafico(int tipo, int anchoPluma, COLORREF color) : tipo_(tipo), anchoPluma_(anchoPluma), color_(color) {}
  virtual ~CObjetoGrafico() = default;
  CObjetoGrafico(const CObjetoGrafico&) = default;
  CObjetoGrafico& operator=(const CObjetoGrafico&) = default;

  // arribaIzquierda is (smallest x, largest y) of the window, abajoDerecha
  // (largest x, smallest y); dc is used in double-buffered painting, the
  // canvas's own window context otherwise.
  virtual void Dibujar(CLienzoGrafico& lienzo, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
                       HDC dc) = 0;
  virtual void EscribirScript(FILE* fichero) const = 0;
  virtual double MaximoX() const = 0;
  virtual double MaximoY() const = 0;
  virtual double MinimoX() const = 0;
  virtual double MinimoY() const = 0;
  // Releases extra data before deletion; nothing here.
  virtual int Liberar() { return 0; }

  void FijarDibujado(int f) { dibujado_ = f; }
  int Dibujado() const { return dibujado_; }
  int TipoObjeto() const { return tipo_; }
  COLORREF ColorObjeto() const { return color_; }
  int AnchoPlumaObjeto() const { return anchoPluma_; }
  // Only objects with the flag set count when the canvas fits its extents.
  void FijarCuentaExtension(int f) { extension_ = f; }
  int CuentaExtension() const { return extension_; }

 protected:
  char texto8_[8] = {};
  char texto32_[32] = {};
  int dibujado_ = 0;
  int tipo_ = 0;
  int anchoPluma_ = 0;
  COLORREF color_ = 0;
  int extension_ = 1;
};

// DentroVentana: the window test of the drawables (edges included).
bool DentroVentanaGrafica(double x, double y, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha);
