#include "shell/framework/transparent_bitmap.h"

#include "platform/gdi/gdi.h"

int CBitmapTransparente::Ancho() const {
  BITMAP bm{};
  return m_hObject && GetBitmap(&bm) ? bm.bmWidth : 0;
}

int CBitmapTransparente::Alto() const {
  BITMAP bm{};
  return m_hObject && GetBitmap(&bm) ? bm.bmHeight : 0;
}

void CBitmapTransparente::Dibujar(HDC dc, int x, int y, COLORREF clave) {
  int ancho = Ancho(), alto = Alto();
  if (!dc || ancho <= 0 || alto <= 0) return;
  COLORREF fondoAntes = ::SetBkColor(dc, colorFondo);
  COLORREF textoAntes = ::SetTextColor(dc, colorTexto);
  HDC imagen = ::CreateCompatibleDC(dc);
  HGDIOBJ imagenAntes = ::SelectObject(imagen, m_hObject);
  // The mask: 1 where the picture has the key colour.
  HDC mascara = ::CreateCompatibleDC(dc);
  HBITMAP bitsMascara = ::CreateBitmap(ancho, alto, 1, 1, nullptr);
  HGDIOBJ mascaraAntes = ::SelectObject(mascara, bitsMascara);
  COLORREF claveAntes = ::SetBkColor(imagen, clave);
  ::BitBlt(mascara, 0, 0, ancho, alto, imagen, 0, 0, SRCCOPY);
  ::SetBkColor(imagen, claveAntes);
  // target ^ picture, key pixels kept by the mask, ^ picture again: the key
  // pixels come back as they were, the others become the picture's.
  ::BitBlt(dc, x, y, ancho, alto, imagen, 0, 0, SRCINVERT);
  ::BitBlt(dc, x, y, ancho, alto, mascara, 0, 0, SRCAND);
  ::BitBlt(dc, x, y, ancho, alto, imagen, 0, 0, SRCINVERT);
  ::SelectObject(mascara, mascaraAntes);
  ::DeleteObject(bitsMascara);
  ::DeleteDC(mascara);
  ::SelectObject(imagen, imagenAntes);
  ::DeleteDC(imagen);
  ::SetTextColor(dc, textoAntes);
  ::SetBkColor(dc, fondoAntes);
}
