// Loader kinds drawn as profile graphs with their frames: the longitudinal
// profile file (9), the superelevation diagram (10), the surface along the
// view's cut line (12) and the grade line (13). Elevations are drawn at the
// view's vertical exaggeration.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidad_texto.h"
#include "mapview/entidades_lineales.h"
#include "mapview/marco_perfil.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "project/typed_access.h"
#include "road/perfil_longitudinal.h"
#include "road/superficie.h"
#include "shell/message_catalogue.h"

namespace {

constexpr double kMinimoInicial = 100000000.0, kMaximoInicial = -100000000.0;

struct Capa {
  char nombre[64];
  Capa(int f, int g, int i) { plat::CopyBounded(nombre, sizeof nombre, ObtenerMensaje(f, g, i)); }
};

void Linea(CVistaMapa& vista, const char* capa, const CPunto3D& a, const CPunto3D& b, COLORREF color) {
  auto* l = new CEntidadLinea(a, b);
  l->FijarColor(color);
  vista.AnadirEntidad(capa, l);
}

void LineaIndice(CVistaMapa& vista, const char* capa, const CPunto3D& a, const CPunto3D& b, int indice) {
  auto* l = new CEntidadLinea(a, b);
  l->FijarColorIndice(indice);
  vista.AnadirEntidad(capa, l);
}

}  // namespace

bool CDlgCargaDibujo::CargarPerfilLongitudinal(int e) {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto) != 1) return true;
  MostrarTexto(ObtenerMensaje(0, 6, 77));
  CVectorBloques<PuntoPerfil> registros(128);
  if (!LeerFicheroLongitudinal(registros, ruta) || registros.Numero() < 1) return false;
  double zmin = kMinimoInicial, zmax = kMaximoInicial;
  for (int i = 0; i < registros.Numero(); ++i) {
    zmin = std::min(zmin, registros.Elemento(i).Cota);
    zmax = std::max(zmax, registros.Elemento(i).Cota);
  }
  const Capa capa(0, 4, 143);
  vista_->CrearCapa(capa.nombre);
  const double primero = registros.Elemento(0).PK, ultimo = registros.Elemento(registros.Numero() - 1).PK;
  DibujarMarcoPerfil(*vista_, primero, zmin * e, ultimo, zmax * e, (zmax - zmin) * 0.25, (ultimo - primero) * 0.01,
                     capa.nombre, 0);
  for (int i = 0; i + 1 < registros.Numero(); ++i) {
    const PuntoPerfil& a = registros.Elemento(i);
    const PuntoPerfil& b = registros.Elemento(i + 1);
    LineaIndice(*vista_, capa.nombre, CPunto3D(a.PK, a.Cota * e, 0), CPunto3D(b.PK, b.Cota * e, 0), 94);
  }
  return true;
}

bool CDlgCargaDibujo::CargarPeraltes() {
  MostrarTexto(ObtenerMensaje(0, 9, 37));
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponentePeraltes, gFicheroProyecto) != 1) return true;
  CVectorBloques<RegistroPeralte> registros(128);
  if (!LeerFicheroPeraltes(registros, ruta) || registros.Numero() == 0) return false;
  const int n = registros.Numero();
  std::vector<CPunto3D> p(static_cast<std::size_t>(n));
  double vmin = kMinimoInicial, vmax = kMaximoInicial;
  for (int i = 0; i < n; ++i) {
    const RegistroPeralte& r = registros.Elemento(i);
    p[static_cast<std::size_t>(i)] = CPunto3D(r.PK, std::atof(r.Izquierdo), std::atof(r.Derecho));
    vmin = std::min({vmin, p[static_cast<std::size_t>(i)].y, p[static_cast<std::size_t>(i)].z});
    vmax = std::max({vmax, p[static_cast<std::size_t>(i)].y, p[static_cast<std::size_t>(i)].z});
  }
  IniciarProgreso(n);
  const Capa capa(1, 9, 104);
  vista_->CrearCapa(capa.nombre);
  const double primero = p.front().x, ultimo = p.back().x;
  DibujarMarcoPerfil(*vista_, primero, vmin, ultimo, vmax, (vmax - vmin) * 0.25, (ultimo - primero) * 0.01,
                     capa.nombre, 1);
  auto etiqueta = [&](double x, double v) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%0.0lf", v);
    auto* t = new CEntidadTexto(CPunto3D(x, v, 0), texto);
    t->FijarAlturaTerreno(2.0);
    t->UsarAlturaTerreno(true);
    t->FijarColor(vista_->ColorPrimerPlano());
    vista_->AnadirEntidad(capa.nombre, t);
  };
  for (int i = 0; i + 1 < n; ++i) {
    const CPunto3D& a = p[static_cast<std::size_t>(i)];
    const CPunto3D& b = p[static_cast<std::size_t>(i) + 1];
    if (a.y != b.y) etiqueta(b.x, b.y);
    if (a.z != b.z) etiqueta(b.x, b.z);
    Linea(*vista_, capa.nombre, CPunto3D(a.x, a.y, 0), CPunto3D(b.x, b.y, 0), RGB(255, 0, 0));
    Linea(*vista_, capa.nombre, CPunto3D(a.x, a.z, 0), CPunto3D(b.x, b.z, 0), RGB(0, 0, 255));
    Progreso(i + 1);
  }
  Progreso(n);
  return true;
}

bool CDlgCargaDibujo::CargarPerfilSuperficie(int e) {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteSuperficie, gFicheroProyecto) == 0) return true;
  CSuperficie superficie;
  superficie.Leer(ruta);
  // The host wrote the cut line's world ends into the screen-point fields.
  const CPunto3D& inicio = vista_->InicioLineaCortePantalla();
  const CPunto3D& fin = vista_->FinLineaCortePantalla();
  CListaPuntos3D corte;
  superficie.PerfilEntrePuntos(CPunto3D(inicio.x, inicio.y, 0), CPunto3D(fin.x, fin.y, 0), corte);
  const Capa capa(1, 9, 106);
  vista_->CrearCapa(capa.nombre);
  const int n = corte.Numero();
  if (n <= 0) return true;
  // Each crossing at its plan distance along the cut, however unevenly they fall.
  std::vector<double> distancia(static_cast<std::size_t>(n), 0.0);
  for (int i = 1; i < n; ++i)
    distancia[static_cast<std::size_t>(i)] =
        distancia[static_cast<std::size_t>(i) - 1] + corte.Elemento(i).Distancia(corte.Elemento(i - 1));
  const double longitud = distancia.back();
  double zmin = kMinimoInicial, zmax = kMaximoInicial;
  auto cota = [&](int i, double& z) {
    if (superficie.CotaEnPunto(corte.Elemento(i), z) != 1) return false;
    zmin = std::min(zmin, z);
    zmax = std::max(zmax, z);
    return true;
  };
  for (int i = 0; i + 1 < n; ++i) {
    double za = 0.0, zb = 0.0;
    const bool hayA = cota(i, za);
    const bool hayB = cota(i + 1, zb);
    if (hayA && hayB)
      Linea(*vista_, capa.nombre, CPunto3D(distancia[static_cast<std::size_t>(i)], za * e, 0),
            CPunto3D(distancia[static_cast<std::size_t>(i) + 1], zb * e, 0), RGB(0, 255, 0));
  }
  // Without any elevation there is nothing to frame.
  if (zmin > zmax) return true;
  DibujarMarcoPerfil(*vista_, 0, zmin * e, longitud, zmax * e, (zmax - zmin) * 0.25 * 3.0, longitud * 0.01 * 2.0,
                     capa.nombre, 0);
  return true;
}

bool CDlgCargaDibujo::CargarPerfilRasante(int e) {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteRasante, gFicheroProyecto) == 0) return true;
  MostrarTexto(ObtenerMensaje(0, 9, 36));
  CPerfilLongitudinal perfil;
  plat::CopyBounded(perfil.fichero, sizeof perfil.fichero, ruta);
  perfil.CargarRasante();
  const Capa capa(1, 9, 103);
  for (int i = 0; i + 1 < perfil.numVertices; ++i) {
    const ElementoRasante& a = perfil.vertices[i];
    const ElementoRasante& b = perfil.vertices[i + 1];
    Linea(*vista_, capa.nombre, CPunto3D(a.PK, a.Cota * e, 0), CPunto3D(b.PK, b.Cota * e, 0), RGB(0, 0, 0));
  }
  const int n = perfil.estaciones.Numero();
  for (int i = 0; i + 1 < n; ++i)
    LineaIndice(*vista_, capa.nombre, CPunto3D(perfil.estaciones.Elemento(i), perfil.cotas.Elemento(i) * e, 0),
                CPunto3D(perfil.estaciones.Elemento(i + 1), perfil.cotas.Elemento(i + 1) * e, 0), 5);
  if (n == 0) return true;
  const double primero = perfil.estaciones.Elemento(0), ultimo = perfil.estaciones.Elemento(n - 1);
  DibujarMarcoPerfil(*vista_, primero, perfil.cotaMinima * e, ultimo, perfil.cotaMaxima * e,
                     (perfil.cotaMaxima - perfil.cotaMinima) * 0.25, (ultimo - primero) * 0.01, capa.nombre, 0);
  return true;
}
