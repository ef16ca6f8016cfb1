#pragma once
// Background ECW and JPEG 2000 images. Opening and drawing come with the
// raster support of the map; until then no image opens, so the loader
// leaves every such image out.
#include "mapview/entidad_dibujo.h"

class CEntidadEcw : public CEntidadDibujo {
 public:
  CEntidadEcw() = default;
  void ActualizarExtension() override {}
  int Tipo() const override { return kEntidadEcw; }
  void Dibujar(CVistaMapa&) override {}
  // 1 when the image is open and placed.
  int Abrir(const char* ruta) {
    (void)ruta;
    return 0;
  }
};
