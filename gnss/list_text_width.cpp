#include "gnss/list_text_width.h"

#include "platform/gdi/gdi.h"
#include "platform/ui/window.h"

int AnchoTextoLista(CListBox& lista, const std::string& texto) {
  HDC dc = ::GetDC(lista.m_hWnd);
  if (!dc) return 0;
  HGDIOBJ antes = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(lista.SendMessage(WM_GETFONT)));
  SIZE s{};
  ::GetTextExtentPoint32(dc, texto.c_str(), static_cast<int>(texto.size()), &s);
  ::SelectObject(dc, antes);
  ::ReleaseDC(lista.m_hWnd, dc);
  return s.cx;
}
