#include "mapview/imagen_visible.h"

#include "mapview/vista_mapa.h"
#include "platform/gdi/cells.h"

long DibujarParteVisibleImagen(HDC dc, const RECT& recorte, const RasterBgr& r, double x0, double y0, double x1,
                               double y1) {
  if (r.Vacio()) return 0;
  plat::gdi::Cells celdas;
  celdas.bits = r.bits.get();
  celdas.width = r.ancho;
  celdas.height = r.alto;
  celdas.stride = r.paso;
  celdas.rowZeroAtBottom = r.filaCeroAbajo != 0;
  return plat::gdi::DrawCellsInBox(dc, recorte, celdas, x0, y0, x1, y1);
}

long DibujarImagenEnVista(CVistaMapa& vista, const RasterBgr& r, const CPunto3D& arribaIzquierda,
                          const CPunto3D& abajoDerecha) {
  CPunto3D p0, p1;
  vista.TerrenoAPantalla(p0, arribaIzquierda);
  vista.TerrenoAPantalla(p1, abajoDerecha);
  const RECT recorte{0, 0, vista.AnchoDibujo(), vista.AltoDibujo()};
  return DibujarParteVisibleImagen(vista.SuperficieCapas(), recorte, r, p0.x, p0.y, p1.x, p1.y);
}
