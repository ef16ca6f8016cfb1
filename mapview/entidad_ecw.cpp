#include "mapview/entidad_ecw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "mapview/entidad_imagen.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "platform/devices/raster_sdk.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

void TextoErrorRaster(char* error, int codigo, const char* ruta) {
  int indice = 175;
  switch (codigo) {
    case NCS_FILE_OPEN_FAILED: indice = 27; break;
    case NCS_FILE_INVALID: indice = 174; break;
    case NCS_FILE_TOO_LARGE: indice = 173; break;
    case NCS_INVALID_PARAMETER: indice = 176; break;
    case NCS_ECW_UNSUPPORTED: indice = 171; break;
    case NCS_NO_GEOREFERENCE: indice = 172; break;
    default: break;
  }
  if (error) std::snprintf(error, kTamanoErrorImagen, "%s\n%s", ObtenerMensaje(0, 9, indice), ruta ? ruta : "");
}

CEntidadEcw::CEntidadEcw() = default;
CEntidadEcw::~CEntidadEcw() { Cerrar(); }

void CEntidadEcw::ActualizarExtension() {
  caja_.Fijar(std::fmin(arribaIzquierda_.x, abajoDerecha_.x), std::fmin(arribaIzquierda_.y, abajoDerecha_.y),
              std::fmax(arribaIzquierda_.x, abajoDerecha_.x), std::fmax(arribaIzquierda_.y, abajoDerecha_.y));
}

int CEntidadEcw::Abrir(const char* ruta) {
  Cerrar();
  if (!ruta || !plat::CopyBounded(ruta_, sizeof ruta_, ruta)) {
    activa_ = 0;
    return 0;
  }
  renderizador_ = std::make_unique<CNCSRenderer>();
  const NCSError e = renderizador_->Open(ruta_, false, false);
  if (e != NCS_SUCCESS) {
    char texto[kTamanoErrorImagen];
    TextoErrorRaster(texto, e, ruta_);
    MensajeError(texto);
    Cerrar();
    activa_ = 0;
    return 0;
  }
  const NCSFileViewFileInfo& info = *renderizador_->GetFileInfo();
  // The first three bands, fewer when the file has fewer.
  numeroBandas_ = std::min(renderizador_->NumberOfBands(), 3);
  for (int i = 0; i < 3; ++i) bandas_[i] = i < numeroBandas_ ? i : 0;
  anchoCelda_ = std::fabs(info.fCellIncrementX);
  ancho_ = static_cast<int>(info.nSizeX);
  alto_ = static_cast<int>(info.nSizeY);
  // Only images in metres lie on the map's grid; others are left out silently.
  if (info.eCellSizeUnits != ECW_CELL_UNITS_METERS || anchoCelda_ == 0.0 || info.fCellIncrementY == 0.0) {
    Cerrar();
    activa_ = 0;
    return 0;
  }
  const bool norteArriba = info.fCellIncrementY < 0.0;
  altoCelda_ = std::fabs(info.fCellIncrementY);
  double arriba = info.fOriginY;
  if (!norteArriba) arriba += alto_ * altoCelda_;
  arribaIzquierda_.Fijar(info.fOriginX, arriba, 0.0);
  abajoDerecha_.Fijar(info.fOriginX + ancho_ * anchoCelda_, arriba - alto_ * altoCelda_, 0.0);
  ActualizarExtension();
  return 1;
}

void CEntidadEcw::Cerrar() {
  if (renderizador_) {
    renderizador_->Close(true);
    CNCSRenderer::ShutDown();
    renderizador_.reset();
  }
}

int CEntidadEcw::FijarVentana(CVistaMapa& vista) {
  if (!activa_ || !renderizador_) return 0;
  if (ancho_ == 0 || alto_ == 0) {
    activa_ = 0;
    return 0;
  }
  if (arribaIzquierda_.x == 0 && arribaIzquierda_.y == 0 && abajoDerecha_.x == 0 && abajoDerecha_.y == 0) return 0;
  if (!EsVisible(vista)) return 0;
  // The image's pixel box within the drawing area, whole pixels covering it.
  CPunto3D p0, p1;
  vista.TerrenoAPantalla(p0, arribaIzquierda_);
  vista.TerrenoAPantalla(p1, abajoDerecha_);
  const double limite = 1.0e9;
  const int izq = std::max(0, static_cast<int>(std::floor(std::max(std::min(p0.x, p1.x), -limite))));
  const int der = std::min(vista.AnchoDibujo(), static_cast<int>(std::ceil(std::min(std::max(p0.x, p1.x), limite))));
  const int arr = std::max(0, static_cast<int>(std::floor(std::max(std::min(p0.y, p1.y), -limite))));
  const int aba = std::min(vista.AltoDibujo(), static_cast<int>(std::ceil(std::min(std::max(p0.y, p1.y), limite))));
  if (izq >= der || arr >= aba) return 0;
  rectangulo_ = RECT{izq, arr, der, aba};
  CPunto3D l, m;
  vista.PantallaATerreno(l, CPunto3D(izq, arr, 0.0));
  vista.PantallaATerreno(m, CPunto3D(der, aba, 0.0));
  ventana_[0] = l.x, ventana_[1] = l.y, ventana_[2] = m.x, ventana_[3] = m.y;
  const NCSError e = renderizador_->SetView(numeroBandas_, bandas_, der - izq, aba - arr, l.x, l.y, m.x, m.y);
  return e == NCS_SUCCESS ? 1 : 0;
}

int CEntidadEcw::DibujarImagen(CVistaMapa& vista) {
  if (ocupada_) return ocupada_;
  ocupada_ = 1;
  int resultado = 0;
  // A view or read that fails draws nothing rather than an old picture.
  if (FijarVentana(vista)) {
    const int w = rectangulo_.right - rectangulo_.left, h = rectangulo_.bottom - rectangulo_.top;
    if (renderizador_->ReadImage(w, h) == NCS_SUCCESS)
      resultado = renderizador_->DrawImage(vista.SuperficieCapas(), &rectangulo_, ventana_[0], ventana_[1],
                                           ventana_[2], ventana_[3]);
  }
  ocupada_ = 0;
  return resultado;
}

void CEntidadEcw::Dibujar(CVistaMapa& vista) { DibujarImagen(vista); }

int CEntidadEcw::PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa&) {
  punto = EsquinaMasCercanaImagen(arribaIzquierda_, abajoDerecha_, q);
  return 1;
}

int CEntidadEcw::Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa&) {
  InformacionImagen(info, ruta_, arribaIzquierda_, abajoDerecha_, q);
  return 1;
}
