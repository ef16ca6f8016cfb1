// Loader kinds that put background data under the survey: the job's
// drawing (3), the surface edges (8), images (11), shapefiles (17) and the
// WMS layer (18).
#include <cstdio>

#include "mapview/cargador_shape.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidad_ecw.h"
#include "mapview/entidad_imagen.h"
#include "mapview/entidad_wms.h"
#include "mapview/entidades_lineales.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/drawing_list.h"
#include "project/job_file.h"
#include "road/superficie.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/program_folders.h"
#include "shell/settings_record.h"

namespace {
constexpr int kMaximoFicherosFondo = 10;
}

bool EsImagenJpeg(const char* ruta) {
  char extension[TextoNombre::Capacidad()] = {};
  ExtensionDeRuta(extension, ruta ? ruta : "");
  return plat::EqualsNoCase(extension, "jpg");
}

bool CDlgCargaDibujo::CargarCartografia() {
  MostrarTexto(ObtenerMensaje(0, 6, 13));
  char lista[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(lista, kComponenteCartografia, gFicheroProyecto) != 1) return true;
  char dibujo[TextoNombre::Capacidad()] = {};
  int encontrado = 0;
  CVectorBloques<TextoNombre> otros(128);
  SepararCartografia(lista, dibujo, encontrado, otros);
  if (!encontrado || !ExisteFicheroBinario(dibujo)) return true;
  MostrarTexto(ObtenerMensaje(0, 6, 83));
  vista_->CargarDxf(dibujo, ConVentana() ? this : nullptr, kIdTexto, ConVentana() ? &barra_ : nullptr);
  return true;
}

bool CDlgCargaDibujo::CargarSuperficie() {
  MostrarTexto(ObtenerMensaje(0, 6, 13));
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteSuperficie, gFicheroProyecto) == 0) return true;
  MostrarTexto(ObtenerMensaje(0, 6, 84));
  CSuperficie superficie;
  superficie.Leer(ruta);
  IniciarProgreso(superficie.NumeroElementos());
  char capa[64];
  plat::CopyBounded(capa, sizeof capa, ObtenerMensaje(0, 4, 147));
  const CListaPuntos3D& vertices = superficie.Vertices();
  const std::vector<AristaSuperficie>& aristas = superficie.Aristas();
  int hechas = 0;
  for (const AristaSuperficie& a : aristas) {
    // Removed edges keep their place in the table with the top bit of their flag set.
    if (a.Borrada()) continue;
    if (a.a < 0 || a.b < 0 || a.a >= vertices.Numero() || a.b >= vertices.Numero()) continue;
    auto* l = new CEntidadLinea(vertices.Elemento(a.a), vertices.Elemento(a.b));
    l->FijarColorIndice(6);
    vista_->AnadirEntidad(capa, l);
    Progreso(++hechas);
  }
  return true;
}

bool CDlgCargaDibujo::CargarImagenes() {
  MostrarTexto(ObtenerMensaje(0, 9, 30));
  CVectorBloques<TextoNombre> imagenes(128);
  ObtenerListaImagenes(imagenes);
  for (int i = 0; i < imagenes.Numero() && i < kMaximoFicherosFondo; ++i) {
    const char* ruta = imagenes.Elemento(i);
    char nombre[TextoNombre::Capacidad()] = {};
    NombreDeRuta(nombre, ruta);
    CEntidadDibujo* entidad = nullptr;
    if (EsImagenJpeg(ruta)) {
      auto* imagen = new CEntidadImagen;
      if (imagen->Cargar(ruta)) entidad = imagen;
      else delete imagen;
    } else {
      auto* ecw = new CEntidadEcw;
      if (ecw->Abrir(ruta)) entidad = ecw;
      else delete ecw;
    }
    if (entidad) vista_->AnadirEntidad(nombre, entidad);
  }
  return true;
}

bool CDlgCargaDibujo::CargarShapes() {
  CVectorBloques<TextoNombre> shapes(128);
  ObtenerListaShapes(shapes);
  const int n = shapes.Numero() < kMaximoFicherosFondo ? shapes.Numero() : kMaximoFicherosFondo;
  for (int i = 0; i < n; ++i) {
    char texto[260];
    std::snprintf(texto, sizeof texto, "%s (%d/%d)...", ObtenerMensaje(0, 10, 80), i + 1, n);
    MostrarTexto(texto);
    vista_->CargarShape(shapes.Elemento(i), ConVentana() ? this : nullptr, kIdTexto,
                        ConVentana() ? &barra_ : nullptr);
  }
  return true;
}

bool CDlgCargaDibujo::CargarWms() {
  const RegistroConfiguracion& c = gConfiguracion;
  if (!c.WmsUrl[0]) return true;
  MostrarTexto("WMS");
  char imagen[512];
  std::snprintf(imagen, sizeof imagen, "%swms.jpg", gCarpetaAplicacion);
  auto* wms = new CEntidadWms;
  if (wms->Configurar(*vista_, imagen, c.WmsUrl, c.WmsSrc, c.WmsLayers, c.WmsMinX, c.WmsMinY, c.WmsMaxX, c.WmsMaxY))
    vista_->AnadirEntidad("WMS", wms);
  else
    delete wms;
  return true;
}
