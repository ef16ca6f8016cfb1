#include "shell/framework/bar_button.h"

#include <algorithm>

#include "platform/core/text.h"
#include "platform/gdi/gdi.h"

BotonBarra::BotonBarra(int normal, int pulsado, int resaltado, FuncionMarco fn, void* contexto, int argumento)
    : fn_(fn), contexto_(contexto), argumento_(argumento), conBitmaps_(true), activo_(true) {
  FijarBitmaps(normal, pulsado, resaltado);
  CalcularTamano();
}

BotonBarra::BotonBarra(int normal, int pulsado, int resaltado, const char* texto, int tamanoFuente, RECT rectTexto,
                       FuncionMarco fn, void* contexto, int argumento)
    : BotonBarra(normal, pulsado, resaltado, fn, contexto, argumento) {
  FijarTexto(texto);
  tamanoFuente_ = tamanoFuente;
  rectTexto_ = rectTexto;
  conRectTexto_ = true;
}

BotonBarra::BotonBarra(const char* texto, int tamanoFuente, int alto, int ancho, COLORREF relleno, FuncionMarco fn,
                       void* contexto, int argumento)
    : fn_(fn), contexto_(contexto), argumento_(argumento), alto_(alto), ancho_(ancho), tamanoFuente_(tamanoFuente),
      relleno_(relleno) {
  FijarTexto(texto);
}

BotonBarra::BotonBarra(int bitmap, FuncionMarco fn, void* contexto, int argumento)
    : fn_(fn), contexto_(contexto), argumento_(argumento), conBitmaps_(true) {
  FijarBitmaps(bitmap, bitmap, bitmap);
  CalcularTamano();
}

BotonBarra::BotonBarra(int bitmap, const char* texto, int tamanoFuente, RECT rectTexto, FuncionMarco fn,
                       void* contexto, int argumento)
    : BotonBarra(bitmap, fn, contexto, argumento) {
  FijarTexto(texto);
  tamanoFuente_ = tamanoFuente;
  rectTexto_ = rectTexto;
  conRectTexto_ = true;
}

void BotonBarra::Ejecutar() const {
  if (fn_) fn_(contexto_, argumento_);
}

bool BotonBarra::Contiene(int x, int y) const {
  return x >= rect_.left && x < rect_.right && y >= rect_.top && y < rect_.bottom;
}

void BotonBarra::Situar(int izquierda, int arriba) { rect_ = RECT{izquierda, arriba, izquierda + ancho_, arriba + alto_}; }

void BotonBarra::Posicion(int& izquierda, int& arriba) const {
  izquierda = rect_.left;
  arriba = rect_.top;
}

void BotonBarra::Centro(int& x, int& y) const {
  x = (rect_.left + rect_.right) / 2;
  y = (rect_.top + rect_.bottom) / 2;
}

void BotonBarra::FijarTexto(const char* texto) { plat::CopyBounded(texto_, sizeof texto_, texto ? texto : ""); }

void BotonBarra::FijarBitmaps(int normal, int pulsado, int resaltado) {
  bitmaps_[0] = normal;
  bitmaps_[1] = pulsado;
  bitmaps_[2] = resaltado;
}

void BotonBarra::Limpiar() { *this = BotonBarra(); }

void BotonBarra::CalcularTamano() {
  alto_ = ancho_ = 0;
  for (int i = 0; i < 3; ++i) {
    HBITMAP b = LoadBitmap(nullptr, MAKEINTRESOURCE(bitmaps_[i]));
    if (!b) continue;
    BITMAP bm{};
    GetObject(b, sizeof bm, &bm);
    DeleteObject(b);
    ancho_ = std::max<int>(ancho_, bm.bmWidth);
    alto_ = std::max<int>(alto_, bm.bmHeight);
  }
}

void BotonBarra::Dibujar(HDC cache, int estado) {
  if (ancho_ <= 0 || alto_ <= 0) return;
  int bitmap = 0;
  if (conBitmaps_) {
    int e = std::clamp(estado, 0, 2);
    bitmap = bitmaps_[e];
    estado_ = e;
  } else {
    estado_ = 0;
  }
  Componer(cache, bitmap, true, conRectTexto_);
}

void BotonBarra::DibujarBitmap(HDC cache, int bitmap) { Componer(cache, bitmap, false, false); }
void BotonBarra::DibujarRelleno(HDC cache) { Componer(cache, 0, true, conRectTexto_); }
void BotonBarra::DibujarBitmapTexto(HDC cache, int bitmap) { Componer(cache, bitmap, true, true); }

void BotonBarra::Componer(HDC cache, int bitmap, bool conTexto, bool enRectTexto) {
  if (ancho_ <= 0 || alto_ <= 0) return;
  HDC dibujo = CreateCompatibleDC(cache);
  HBITMAP lienzo = CreateBitmap(ancho_, alto_, 1, 32, nullptr);
  HGDIOBJ antes = SelectObject(dibujo, lienzo);
  RECT todo{0, 0, ancho_, alto_};
  HBITMAP imagen = bitmap ? LoadBitmap(nullptr, MAKEINTRESOURCE(bitmap)) : nullptr;
  if (imagen) {
    HDC origen = CreateCompatibleDC(cache);
    SelectObject(origen, imagen);
    BitBlt(dibujo, 0, 0, ancho_, alto_, origen, 0, 0, SRCCOPY);
    DeleteDC(origen);
    DeleteObject(imagen);
  } else {
    HBRUSH b = CreateSolidBrush(relleno_);
    FillRect(dibujo, &todo, b);
    DeleteObject(b);
  }
  if (conTexto && texto_[0] && tamanoFuente_ > 0) {
    HFONT f = CreateFont(tamanoFuente_, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 32, "Arial");
    HGDIOBJ fa = SelectObject(dibujo, f);
    SetTextColor(dibujo, RGB(0, 0, 0));
    SetBkMode(dibujo, TRANSPARENT);
    RECT r = enRectTexto ? rectTexto_ : todo;
    DrawText(dibujo, texto_, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dibujo, fa);
    DeleteObject(f);
  }
  // The last column stays the bar's own, as the buttons sit side by side.
  BitBlt(cache, rect_.left, rect_.top, ancho_ - 1, alto_, dibujo, 0, 0, SRCCOPY);
  SelectObject(dibujo, antes);
  DeleteObject(lienzo);
  DeleteDC(dibujo);
}
