// A JPEG copied whole to a surface: the image list's test of a new image.
#include "mapview/decodificador_jpeg.h"
#include "mapview/imagen_visible.h"
#include "mapview/servicios_mapa.h"
#include "platform/gdi/gdi_classes.h"

int DibujarJpeg(CDC* dc, char* error, const char* rutaJpeg) {
  ImagenJpeg imagen;
  if (!DecodificarJpeg(rutaJpeg, imagen, error)) return 0;
  // A reduced image still covers the file's full size.
  const double w = imagen.anchoOriginal, h = imagen.altoOriginal;
  const RECT todo{0, 0, imagen.anchoOriginal, imagen.altoOriginal};
  DibujarParteVisibleImagen(dc ? dc->GetSafeHdc() : nullptr, todo, imagen.raster, 0.0, 0.0, w, h);
  return 1;
}
