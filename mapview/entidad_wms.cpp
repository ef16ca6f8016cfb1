#include "mapview/entidad_wms.h"

#include <cstdio>

#include "mapview/cliente_wms.h"
#include "mapview/decodificador_jpeg.h"
#include "mapview/entidad_imagen.h"
#include "mapview/imagen_visible.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "shell/geometry/caja.h"
#include "shell/message_boxes.h"

namespace {
constexpr int kFallosParaAviso = 3;
}

CEntidadWms::~CEntidadWms() = default;

void CEntidadWms::ActualizarExtension() { caja_ = CCaja::DesdeEsquinas(primera_, segunda_); }

int CEntidadWms::Configurar(CVistaMapa& vista, const char* rutaImagen, const char* url, const char* src,
                            const char* capas, double xMin, double yMin, double xMax, double yMax) {
  const bool cabe = plat::CopyBounded(ruta_, sizeof ruta_, rutaImagen ? rutaImagen : "") &&
                    plat::CopyBounded(url_, sizeof url_, url ? url : "") &&
                    plat::CopyBounded(src_, sizeof src_, src ? src : "") &&
                    plat::CopyBounded(capas_, sizeof capas_, capas ? capas : "");
  primera_.Fijar(xMin, yMin, 0.0);
  segunda_.Fijar(xMax, yMax, 0.0);
  ActualizarExtension();
  vista.ObtenerTamanoVista(anchoPixeles_, altoPixeles_);
  if (!cabe) activa_ = 0;
  return cabe ? 1 : 0;
}

void CEntidadWms::FijarImagen(const char* rutaImagen, double izquierda, double arriba, double anchoMundo,
                              double altoMundo, int anchoPixeles, int altoPixeles) {
  plat::CopyBounded(ruta_, sizeof ruta_, rutaImagen ? rutaImagen : "");
  anchoPixeles_ = anchoPixeles;
  altoPixeles_ = altoPixeles;
  anchoCelda_ = anchoPixeles > 0 ? anchoMundo / anchoPixeles : 0.0;
  altoCelda_ = altoPixeles > 0 ? altoMundo / altoPixeles : 0.0;
  primera_.Fijar(izquierda, arriba, 0.0);
  segunda_.Fijar(izquierda + anchoMundo, arriba - altoMundo, 0.0);
  ActualizarExtension();
}

int CEntidadWms::CrearMapaBits(CVistaMapa&) {
  if (!activa_ || anchoPixeles_ == 0 || altoPixeles_ == 0) return 0;
  raster_.Liberar();
  ImagenJpeg imagen;
  char error[kTamanoErrorImagen] = {};
  if (!DecodificarJpeg(ruta_, imagen, error)) {
    MensajeError(error);
    activa_ = 0;
    return 0;
  }
  raster_ = std::move(imagen.raster);
  raster_.filaCeroAbajo = 0;
  return 1;
}

void CEntidadWms::ContarFallo(CVistaMapa& vista, int codigo, const char* excepcion) {
  if (++fallos_ < kFallosParaAviso) return;
  if (codigo == kWmsExcepcion && excepcion && excepcion[0]) {
    MensajeError(excepcion);
  } else {
    char texto[64];
    std::snprintf(texto, sizeof texto, "WMS Error : %d", codigo);
    MensajeError(texto);
  }
  vista.FijarCapaVisible("WMS", 0);
  fallos_ = 0;
}

void CEntidadWms::Dibujar(CVistaMapa& vista) {
  if (!activa_) return;
  const CCaja& ventana = vista.ObtenerVentana();
  const double xMin = ventana.XMin(), yMin = ventana.YMin(), xMax = ventana.XMax(), yMax = ventana.YMax();
  ClienteWms* cliente = IniciarClienteWms();
  const int ok = PedirMapaWms(cliente, ruta_, url_, src_, xMin, yMin, xMax, yMax, anchoPixeles_, altoPixeles_, capas_,
                              "image/jpeg");
  const int codigo = UltimoErrorWms(cliente);
  char excepcion[kTextoLargoWms] = {};
  const int n = NumeroExcepcionesWms(cliente);
  if (n > 0) ObtenerExcepcionWms(cliente, excepcion, n - 1);
  LiberarClienteWms(cliente);
  if (!ok) {
    ContarFallo(vista, codigo, excepcion);
    return;
  }
  // Only failures in a row hide the layer.
  fallos_ = 0;
  FijarImagen(ruta_, xMin, yMax, xMax - xMin, yMax - yMin, anchoPixeles_, altoPixeles_);
  if (CrearMapaBits(vista) && EsVisible(vista)) DibujarImagenEnVista(vista, raster_, primera_, segunda_);
}

void CEntidadWms::LiberarDatos() {
  raster_.Liberar();
  CEntidadDibujo::LiberarDatos();
}

int CEntidadWms::PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa&) {
  punto = EsquinaMasCercanaImagen(primera_, segunda_, q);
  return 1;
}

int CEntidadWms::Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa&) {
  InformacionImagen(info, ruta_, primera_, segunda_, q);
  return 1;
}
