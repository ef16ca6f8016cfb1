#pragma once
// Background JPEG 2000 images, placed by their own georeferencing and read
// through the raster SDK: each drawing decodes only the part the view shows,
// at the screen's size. ECW files are refused (no decoder is available).
#include <memory>

#include "mapview/entidad_dibujo.h"

class CNCSRenderer;

class CEntidadEcw : public CEntidadDibujo {
 public:
  CEntidadEcw();
  ~CEntidadEcw() override;

  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadEcw; }
  void Dibujar(CVistaMapa& vista) override;
  // Closes the file.
  void LiberarDatos() override { Cerrar(); }
  int PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa& vista) override;
  int Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa& vista) override;

  // 1 when the image is open and placed.
  int Abrir(const char* ruta);
  void Cerrar();
  // 1 when a view was set in the SDK for the part of the image the view shows.
  int FijarVentana(CVistaMapa& vista);
  // The SDK's drawing result (0 done), the busy flag during a drawing, or 0 when nothing is drawn.
  int DibujarImagen(CVistaMapa& vista);

  const CPunto3D& EsquinaSuperior() const { return arribaIzquierda_; }
  const CPunto3D& EsquinaInferior() const { return abajoDerecha_; }
  int Activa() const { return activa_; }
  const CNCSRenderer* Renderizador() const { return renderizador_.get(); }
  // The pixel rectangle and world window of the last view set.
  const RECT& RectanguloVista() const { return rectangulo_; }

 private:
  std::unique_ptr<CNCSRenderer> renderizador_;
  CPunto3D arribaIzquierda_;
  CPunto3D abajoDerecha_;
  double anchoCelda_ = 0.0;
  double altoCelda_ = 0.0;
  int ancho_ = 0;
  int alto_ = 0;
  char ruta_[256] = {};
  unsigned char activa_ = 1;
  int bandas_[3] = {0, 1, 2};
  int numeroBandas_ = 0;
  double ventana_[4] = {};  // top-left x, y, bottom-right x, y (world)
  RECT rectangulo_{};
  int ocupada_ = 0;
};

// The catalogue text of a raster SDK error, with the path, in error (kTamanoErrorImagen bytes).
void TextoErrorRaster(char* error, int codigo, const char* ruta);
