#pragma once
// The WMS layer's image entity. Requests and drawing come with the WMS
// client; until then it cannot be set up, so the loader adds no WMS layer.
#include "mapview/entidad_dibujo.h"

class CEntidadWms : public CEntidadDibujo {
 public:
  CEntidadWms() = default;
  void ActualizarExtension() override {}
  int Tipo() const override { return kEntidadWms; }
  void Dibujar(CVistaMapa&) override {}
  // 1 when the entity is ready to draw the server's image over the box.
  int Configurar(CVistaMapa& vista, const char* rutaImagen, const char* url, const char* src, const char* capas,
                 double xMin, double yMin, double xMax, double yMax) {
    (void)vista, (void)rutaImagen, (void)url, (void)src, (void)capas, (void)xMin, (void)yMin, (void)xMax, (void)yMax;
    return 0;
  }
};
