#pragma once
// Background JPEG images placed by their world files. The image is decoded
// once, when it is loaded, and each drawing stretches only its visible part.
#include "mapview/entidad_dibujo.h"
#include "mapview/raster_bgr.h"

class CEntidadImagen : public CEntidadDibujo {
 public:
  CEntidadImagen() = default;
  ~CEntidadImagen() override;

  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadImagen; }
  void Dibujar(CVistaMapa& vista) override;
  void LiberarDatos() override;
  int PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa& vista) override;
  int Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa& vista) override;

  // 1 when the image and its world file were read; the entity stays out of
  // the view otherwise (the reason is left in the last error text).
  int Cargar(const char* ruta);

  const CPunto3D& EsquinaSuperior() const { return arribaIzquierda_; }
  const CPunto3D& EsquinaInferior() const { return abajoDerecha_; }
  double AnchoCelda() const { return anchoCelda_; }  // metres per decoded cell
  double AltoCelda() const { return altoCelda_; }
  int Ancho() const { return ancho_; }  // decoded cells (the file's, unless reduced)
  int Alto() const { return alto_; }
  int Activa() const { return activa_; }
  int Reduccion() const { return reduccion_; }
  const char* UltimoError() const { return error_; }

 private:
  CPunto3D arribaIzquierda_;
  CPunto3D abajoDerecha_;
  double anchoCelda_ = 0.0;
  double altoCelda_ = 0.0;
  int ancho_ = 0;
  int alto_ = 0;
  int reduccion_ = 1;
  char ruta_[256] = {};
  char error_[512] = {};
  unsigned char activa_ = 1;
  RasterBgr raster_;
};

// Shared by the image entities: the nearer of the two corners (the upper
// one when strictly nearer) and the info record of the image.
const CPunto3D& EsquinaMasCercanaImagen(const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
                                        const CPunto3D& q);
void InformacionImagen(InfoEntidad& info, const char* ruta, const CPunto3D& arribaIzquierda,
                       const CPunto3D& abajoDerecha, const CPunto3D& q);
