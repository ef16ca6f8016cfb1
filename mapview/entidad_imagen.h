#pragma once
// Background JPEG images placed by their world files. Decoding and drawing
// come with the image support of the map; until then no image loads, so
// the loader leaves every image out.
#include "mapview/entidad_dibujo.h"

class CEntidadImagen : public CEntidadDibujo {
 public:
  CEntidadImagen() = default;
  void ActualizarExtension() override {}
  int Tipo() const override { return kEntidadImagen; }
  void Dibujar(CVistaMapa&) override {}
  // 1 when the image and its world file were read; the entity stays out of the view otherwise.
  int Cargar(const char* ruta) {
    (void)ruta;
    return 0;
  }
};
