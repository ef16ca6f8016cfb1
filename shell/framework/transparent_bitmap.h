#pragma once
// A bitmap drawn with one colour left out: pixels of the key colour leave
// the target as it was.
#include "platform/gdi/gdi_classes.h"

class CBitmapTransparente : public CBitmap {
 public:
  void Dibujar(HDC dc, int x, int y, COLORREF clave);
  int Ancho() const;
  int Alto() const;

  COLORREF colorTexto = 0;           // mask colours on the target
  COLORREF colorFondo = 0xFFFFFF;
};
