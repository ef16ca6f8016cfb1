// Loader kind 2: the horizontal alignment, with the section lines of kind 7
// and the lines of the current section file of kind 4.
#include <cmath>
#include <mutex>
#include <vector>

#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidad_eje.h"
#include "mapview/entidades_lineales.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_file.h"
#include "road/evaluacion_eje.h"
#include "road/fichero_eje.h"
#include "road/transversales.h"
#include "shell/message_catalogue.h"

namespace {

struct Eje {
  std::vector<RegistroEje>& registros;
  int n;

  bool Punto(double pk, double desplazamiento, CPunto3D& p) {
    double acimut = 0.0, radio = 0.0;
    return n > 0 && PuntoEnEje(n, registros.data(), pk, desplazamiento, p, acimut, radio) == 1;
  }
  // The line between the offsets at the station, when both lie on the alignment.
  CEntidadLinea* Linea(double pk, double d1, double d2) {
    CPunto3D a, b;
    if (!Punto(pk, d1, a) || !Punto(pk, d2, b)) return nullptr;
    return new CEntidadLinea(CPunto3D(a.x, a.y, 0), CPunto3D(b.x, b.y, 0));
  }
};

// For each section of the file with more than one point: its line from the
// first point's offset minus `fuera` to the last point's plus `dentro`.
void LineasDeFichero(CVistaMapa& vista, Eje& eje, const char* ruta, double izquierda, double derecha,
                     const char* capa, int color) {
  CTransversales secciones;
  if (secciones.CrearIndice(ruta) != 1) return;
  vista.CrearCapa(capa);
  CVectorBloques<PuntoTransversal> puntos(128);
  for (int i = 0; i < secciones.NumeroTransversales(); ++i) {
    const double pk = secciones.PKDeIndice(i);
    puntos.Vaciar();
    if (!secciones.LeerTransversal(puntos, ruta, pk) || puntos.Numero() <= 1) continue;
    const double d1 = puntos.Elemento(0).Desplazamiento - izquierda;
    const double d2 = puntos.Elemento(puntos.Numero() - 1).Desplazamiento + derecha;
    if (CEntidadLinea* l = eje.Linea(pk, d1, d2)) {
      l->FijarColorIndice(color);
      vista.AnadirEntidad(capa, l);
    }
  }
}

}  // namespace

bool CDlgCargaDibujo::CargarEje() {
  MostrarTexto(ObtenerMensaje(0, 6, 13));
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteEje, gFicheroProyecto) != 1) return true;
  const int n = ContarRegistrosEje(ruta);
  if (n < 0) return true;
  std::vector<RegistroEje> registros(static_cast<std::size_t>(n) + 1);
  // The count bounds the read: a file that grew since it was counted is refused.
  if (::CargarEje(registros.data(), n, ruta) != 1) return true;
  Eje eje{registros, n};

  if (Tiene(kCargaModificadorLineasSeccion) && (ExisteFichero(ficheroSeccion_) || m_estacionesSeccion.Numero() > 0)) {
    MostrarTexto(ObtenerMensaje(0, 6, 81));
    char capa[64];
    plat::CopyBounded(capa, sizeof capa, ObtenerMensaje(0, 4, 145));
    if (ficheroSeccion_[0]) {
      LineasDeFichero(*vista_, eje, ficheroSeccion_, std::fabs(izquierdo_), std::fabs(derecho_), capa, 0);
    } else {
      vista_->CrearCapa(capa);
      for (int i = 0; i < m_estacionesSeccion.Numero(); ++i) {
        CEntidadLinea* l = eje.Linea(m_estacionesSeccion.Elemento(i), izquierdo_, derecho_);
        if (!l) continue;
        l->FijarEstiloLinea(1);
        l->FijarColorIndice(0);
        vista_->AnadirEntidad(capa, l);
      }
    }
  }

  if (Tiene(kCargaModificadorSeccionActual) && !m_saltarSeccionActual && gFicheroTransversalesActual[0]) {
    MostrarTexto(ObtenerMensaje(0, 6, 81));
    char capa[64];
    plat::CopyBounded(capa, sizeof capa, ObtenerMensaje(0, 4, 144));
    vista_->CrearCapa(capa);
    LineasDeFichero(*vista_, eje, gFicheroTransversalesActual, 0.0, 0.0, capa, 1);
  }

  MostrarTexto(ObtenerMensaje(0, 6, 82));
  finEje_ = CPunto3D(kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar);
  pkEje_ = 0.0;
  if (n >= 1) {
    const RegistroEje& u = registros[static_cast<std::size_t>(n) - 1];
    finEje_ = CPunto3D(u.X, u.Y, u.Z);
    pkEje_ = u.PK;
    // A lone record at the origin is no alignment end.
    if (n == 1 && u.X == 0.0 && u.Y == 0.0 && u.Z == 0.0)
      finEje_ = CPunto3D(kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar);
  }
  char capa[64];
  plat::CopyBounded(capa, sizeof capa, ObtenerMensaje(0, 4, 142));
  std::lock_guard<std::recursive_mutex> cerrojo(vista_->Cerrojo());
  auto* entidad = new CEntidadEje;
  entidad->FijarColorIndice(12);
  for (int i = 0; i < n; ++i) {
    const RegistroEje& r = registros[static_cast<std::size_t>(i)];
    entidad->AnadirElemento(CPunto3D(r.X, r.Y, 0), *vista_, r);
  }
  vista_->AnadirEntidad(capa, entidad);
  return true;
}
