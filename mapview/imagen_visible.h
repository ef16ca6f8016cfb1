#pragma once
// The one routine that places and stretches the visible part of a
// background image (JPEG, JPEG 2000 and WMS images): each screen pixel takes
// the cell under its centre, so every cell lands where its world corners
// fall, however far the view zooms in, and only the visible cells are read.
#include "mapview/raster_bgr.h"
#include "platform/ui/types.h"
#include "shell/geometry/punto3d.h"

class CVistaMapa;

// Draws the cells of r into dc, clipped to recorte, when the image's outer
// box lies on the pixel box (x0, y0)-(x1, y1) (any order). Returns the
// number of pixels drawn.
long DibujarParteVisibleImagen(HDC dc, const RECT& recorte, const RasterBgr& r, double x0, double y0, double x1,
                               double y1);

// The same on the view's layer surface and drawing area, the image's outer
// box given by its world corners (placed by the pixel box of the two
// transformed corners, not rotated with the view).
long DibujarImagenEnVista(CVistaMapa& vista, const RasterBgr& r, const CPunto3D& arribaIzquierda,
                          const CPunto3D& abajoDerecha);
