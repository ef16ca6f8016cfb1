#include "mapview/entidad_imagen.h"

#include <cmath>
#include <cstring>

#include "mapview/decodificador_jpeg.h"
#include "mapview/imagen_visible.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "shell/geometry/fichero_mundo.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/path_helpers.h"

const CPunto3D& EsquinaMasCercanaImagen(const CPunto3D& arribaIzquierda, const CPunto3D& abajoDerecha,
                                        const CPunto3D& q) {
  const double d1 = std::hypot(arribaIzquierda.x - q.x, arribaIzquierda.y - q.y);
  const double d2 = std::hypot(abajoDerecha.x - q.x, abajoDerecha.y - q.y);
  return d2 < d1 ? abajoDerecha : arribaIzquierda;
}

void InformacionImagen(InfoEntidad& info, const char* ruta, const CPunto3D& arribaIzquierda,
                       const CPunto3D& abajoDerecha, const CPunto3D& q) {
  char nombre[256] = {};
  NombreDeRuta(nombre, ruta);
  const CPunto3D& esquina = EsquinaMasCercanaImagen(arribaIzquierda, abajoDerecha, q);
  info.vertices.Vaciar();
  VerticePolilinea v;
  v.FijarEtiqueta(nombre);
  v.x = esquina.x;
  v.y = esquina.y;
  v.z = 0.0;
  v.FijarTexto("");
  info.vertices.Anadir(v);
  FormatearMensaje(info.titulo, sizeof info.titulo, ObtenerMensaje(0, 9, 32),
                   {nombre, arribaIzquierda.x, arribaIzquierda.y, abajoDerecha.x, abajoDerecha.y, q.x, q.y});
  info.x = esquina.x;
  info.y = esquina.y;
  info.indice = 0;
}

CEntidadImagen::~CEntidadImagen() = default;

void CEntidadImagen::ActualizarExtension() {
  caja_.Fijar(std::fmin(arribaIzquierda_.x, abajoDerecha_.x), std::fmin(arribaIzquierda_.y, abajoDerecha_.y),
              std::fmax(arribaIzquierda_.x, abajoDerecha_.x), std::fmax(arribaIzquierda_.y, abajoDerecha_.y));
}

int CEntidadImagen::Cargar(const char* ruta) {
  error_[0] = '\0';
  if (!ruta || !plat::CopyBounded(ruta_, sizeof ruta_, ruta)) {
    activa_ = 0;
    return 0;
  }
  // The world file is named after the image without its extension.
  char base[sizeof ruta_ + 8] = {};
  std::strcpy(base, ruta_);
  char* punto = std::strrchr(base, '.');
  if (punto && !std::strchr(punto, '\\')) *punto = '\0';
  ExisteFicheroMundo(base, sizeof base);
  double a = 0, d = 0, b = 0, e = 0, c = 0, f = 0;
  int negativa = 0;
  if (!LeerFicheroMundo(&a, &d, &b, &e, &c, &f, &negativa, error_, base)) {
    activa_ = 0;
    return 0;
  }
  if (!(a > 0.0) || !(e > 0.0)) {
    std::snprintf(error_, sizeof error_, "%s\n%s", ObtenerMensaje(0, 9, 29), base);
    activa_ = 0;
    return 0;
  }
  ImagenJpeg imagen;
  if (!DecodificarJpeg(ruta_, imagen, error_)) {
    activa_ = 0;
    return 0;
  }
  // A reduced image keeps the file's extent with larger cells.
  const double w = imagen.anchoOriginal * a, h = imagen.altoOriginal * e;
  reduccion_ = imagen.reduccion;
  raster_ = std::move(imagen.raster);
  raster_.filaCeroAbajo = negativa ? 0 : 1;
  ancho_ = raster_.ancho;
  alto_ = raster_.alto;
  anchoCelda_ = w / ancho_;
  altoCelda_ = h / alto_;
  // C and F are the centre of the first cell: the outer corner lies half a cell out.
  const double izquierda = c - a / 2.0;
  const double arriba = negativa ? f + e / 2.0 : f - e / 2.0 + h;
  arribaIzquierda_.Fijar(izquierda, arriba, 0.0);
  abajoDerecha_.Fijar(izquierda + w, arriba - h, 0.0);
  ActualizarExtension();
  return 1;
}

void CEntidadImagen::Dibujar(CVistaMapa& vista) {
  if (!activa_ || raster_.Vacio()) return;
  if (!EsVisible(vista)) return;
  DibujarImagenEnVista(vista, raster_, arribaIzquierda_, abajoDerecha_);
}

void CEntidadImagen::LiberarDatos() {
  raster_.Liberar();
  CEntidadDibujo::LiberarDatos();
}

int CEntidadImagen::PuntoMasCercano(CPunto3D& punto, const CPunto3D& q, CVistaMapa&) {
  punto = EsquinaMasCercanaImagen(arribaIzquierda_, abajoDerecha_, q);
  return 1;
}

int CEntidadImagen::Informacion(InfoEntidad& info, const CPunto3D& q, CVistaMapa&) {
  InformacionImagen(info, ruta_, arribaIzquierda_, abajoDerecha_, q);
  return 1;
}
