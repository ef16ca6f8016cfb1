#include "shell/geometry/lienzo_grafico.h"

#include <cmath>

#include "platform/gdi/gdi.h"
#include "platform/ui/window.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

bool DentroVentanaGrafica(double x, double y, const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha) {
  return arribaIzquierda.x <= x && x <= abajoDerecha.x && abajoDerecha.y <= y && y <= arribaIzquierda.y;
}

CLienzoGrafico::CLienzoGrafico() = default;

CLienzoGrafico::~CLienzoGrafico() {
  Vaciar();
  LiberarContexto();
}

void CLienzoGrafico::Asociar(HWND ventana, int modo) {
  LiberarContexto();
  ventana_ = ventana;
  dc_ = GetDC(ventana);
  modo_ = modo;
  GetClientRect(ventana, &cliente_);
  ancho_ = cliente_.right - cliente_.left;
  alto_ = cliente_.bottom - cliente_.top;
  centroPixelX_ = (cliente_.left + cliente_.right) / 2;
  centroPixelY_ = (cliente_.top + cliente_.bottom) / 2;
  escala_ = escalaX_ = escalaY_ = 1.0;
  signoY_ = 1;
  modoPixel_ = 0;
  divisorMargen_ = 10;
  centroX_ = centroY_ = minimoX_ = minimoY_ = 0.0;
  const double pasos[15] = {10000, 5000, 2000, 1000, 500, 200, 100, 50, 20, 10, 5, 2, 1, 0.5, 0.2};
  for (int i = 0; i < 15; ++i) pasosZoom_[i] = pasos[i];
}

void CLienzoGrafico::TerrenoAPantalla(int& px, int& py, double x, double y) const {
  if (modoPixel_) {
    px = static_cast<int>(x);
    py = static_cast<int>(y);
    return;
  }
  px = static_cast<int>((x - centroX_) * escala_ + ancho_ / 2);
  py = static_cast<int>(alto_ / 2 - (y - centroY_) * signoY_ * escala_);
}

void CLienzoGrafico::PantallaATerreno(int px, int py, CPunto3D& p) const {
  double x, y;
  PantallaATerrenoEsquina(x, y, px, py);
  p.Fijar(x, y, 0.0);
}

void CLienzoGrafico::PantallaATerrenoEsquina(double& x, double& y, int px, int py) const {
  if (modoPixel_) {
    x = px;
    y = py;
    return;
  }
  x = (px - ancho_ / 2) / escala_ + centroX_;
  y = centroY_ - (py - alto_ / 2) / (signoY_ * escala_);
}

void CLienzoGrafico::CalcularExtension() {
  double maxX = -100000000.0, maxY = -100000000.0, minX = 100000000.0, minY = 100000000.0;
  for (int i = 0; i < objetos_.Numero(); ++i) {
    const CObjetoGrafico* o = objetos_.Elemento(i);
    if (!o || !o->CuentaExtension()) continue;
    maxX = std::fmax(maxX, o->MaximoX());
    maxY = std::fmax(maxY, o->MaximoY());
    minX = std::fmin(minX, o->MinimoX());
    minY = std::fmin(minY, o->MinimoY());
  }
  margenY_ = alto_ / divisorMargen_;
  margenX_ = ancho_ / divisorMargen_;
  if (margenY_ < 1) margenY_ = 1;
  if (margenX_ < 1) margenX_ = 1;
  margen_ = margenX_ < margenY_ ? margenX_ : margenY_;
  double dx = maxX - minX, dy = maxY - minY;
  if (dx == 0.0) dx = 1.0;
  if (dy == 0.0) dy = 1.0;
  escalaX_ = std::fabs((ancho_ - 2 * margen_) / dx);
  escalaY_ = std::fabs((alto_ - 2 * margen_) / dy);
  escala_ = escalaX_ < escalaY_ ? escalaX_ : escalaY_;
  // A canvas narrower than its margins still keeps a usable scale.
  if (!(escala_ > 0.0)) escala_ = 1.0;
  centroX_ = (minX + maxX) / 2.0;
  centroY_ = (minY + maxY) / 2.0;
  minimoX_ = minX;
  minimoY_ = minY;
}

void CLienzoGrafico::Encuadrar(int ajustar) {
  if (ajustar) CalcularExtension();
  CPunto3D arribaIzquierda, abajoDerecha;
  PantallaATerrenoEsquina(arribaIzquierda.x, arribaIzquierda.y, 0, 0);
  PantallaATerrenoEsquina(abajoDerecha.x, abajoDerecha.y, ancho_, alto_);
  Pintar(arribaIzquierda, abajoDerecha);
}

void CLienzoGrafico::Pintar(const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha) {
  HDC memoria = nullptr;
  HBITMAP mapa = nullptr;
  HGDIOBJ previo = nullptr;
  if (modo_ == 1) {
    memoria = CreateCompatibleDC(dc_);
    if (!memoria) MensajeError(ObtenerMensaje(0, 4, 91));
    mapa = CreateCompatibleBitmap(dc_, cliente_.right > 0 ? cliente_.right : 1, cliente_.bottom > 0 ? cliente_.bottom : 1);
    if (!mapa) MensajeError(ObtenerMensaje(0, 4, 92));
    if (memoria && mapa) {
      previo = SelectObject(memoria, mapa);
      FillRect(memoria, &cliente_, GetSysColorBrush(COLOR_WINDOW));
    }
  }
  HDC destino = modo_ == 1 && memoria && mapa ? memoria : dc_;
  for (int i = 0; i < objetos_.Numero(); ++i) {
    CObjetoGrafico* o = objetos_.Elemento(i);
    if (!o || o->Dibujado()) continue;
    o->Dibujar(*this, arribaIzquierda, abajoDerecha, destino);
    o->FijarDibujado(1);
  }
  if (modo_ == 1 && memoria && mapa) {
    BitBlt(dc_, 0, 0, cliente_.right, cliente_.bottom, memoria, 0, 0, SRCCOPY);
    SelectObject(memoria, previo);
  }
  if (memoria) DeleteDC(memoria);
  if (mapa) DeleteObject(mapa);
}

void CLienzoGrafico::DesmarcarObjetos() {
  for (int i = 0; i < objetos_.Numero(); ++i)
    if (CObjetoGrafico* o = objetos_.Elemento(i)) o->FijarDibujado(0);
}

void CLienzoGrafico::PintarFondo() {
  DesmarcarObjetos();
  if (modo_ == 0 && dc_) {
    HBRUSH fondo = CreateSolidBrush(GetBkColor(dc_));
    FillRect(dc_, &cliente_, fondo);
    DeleteObject(fondo);
  }
}

int CLienzoGrafico::Anadir(CObjetoGrafico* objeto) {
  if (!objeto) return -1;
  const int i = objetos_.Anadir(objeto);
  if (i < 0) delete objeto;
  return i;
}

CObjetoGrafico* CLienzoGrafico::Objeto(int i) const {
  if (i < 0 || i >= objetos_.Numero()) return nullptr;
  return objetos_.Elemento(i);
}

void CLienzoGrafico::Vaciar() {
  for (int i = 0; i < objetos_.Numero(); ++i) {
    CObjetoGrafico* o = objetos_.Elemento(i);
    if (!o) continue;
    if (o->TipoObjeto() == 6) o->Liberar();
    delete o;
  }
  objetos_.Vaciar();
}

void CLienzoGrafico::LiberarContexto() {
  if (dc_) ReleaseDC(ventana_, dc_);
  dc_ = nullptr;
}
