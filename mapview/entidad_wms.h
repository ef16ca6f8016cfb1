#pragma once
// The WMS layer's image entity: at every drawing it asks the server for the
// view's window at the view's pixel size and stretches the answer into the
// view. Three failed drawings in a row report once and hide the "WMS" layer.
#include "mapview/entidad_dibujo.h"
#include "mapview/raster_bgr.h"

class CEntidadWms : public CEntidadDibujo {
 public:
  CEntidadWms() = default;
  ~CEntidadWms() override;

  void ActualizarExtension() override;
  int Tipo() const override { return kEntidadWms; }
  void Dibujar(CVistaMapa& vista) override;
  void LiberarDatos() override;
  int PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa& vista) override;
  int Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa& vista) override;

  // Stores what is asked and takes the view's pixel size. 0 (and the entity
  // inactive) when a text does not fit its field.
  int Configurar(CVistaMapa& vista, const char* rutaImagen, const char* url, const char* src, const char* capas,
                 double xMin, double yMin, double xMax, double yMax);
  // Places a downloaded image: (izquierda, arriba) its top-left corner.
  void FijarImagen(const char* rutaImagen, double izquierda, double arriba, double anchoMundo, double altoMundo,
                   int anchoPixeles, int altoPixeles);
  // Decodes the image file; on failure shows the decoder's text and the
  // entity becomes inactive.
  int CrearMapaBits(CVistaMapa& vista);

  int Activa() const { return activa_; }
  int Fallos() const { return fallos_; }
  const CPunto3D& EsquinaSuperior() const { return primera_; }
  const CPunto3D& EsquinaInferior() const { return segunda_; }

 private:
  void ContarFallo(CVistaMapa& vista, int codigo, const char* excepcion);

  CPunto3D primera_;
  CPunto3D segunda_;
  double anchoCelda_ = 0.0;
  double altoCelda_ = 0.0;
  int anchoPixeles_ = 0;
  int altoPixeles_ = 0;
  char ruta_[512] = {};
  char url_[512] = {};
  char src_[128] = {};
  char capas_[259] = {};
  int fallos_ = 0;
  unsigned char activa_ = 1;
  RasterBgr raster_;
};
