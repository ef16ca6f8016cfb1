// Loader kinds that read the job's points: the points with their symbols
// and label switches, the code line work and coded profile (kind 0 with 6
// and 16), and the points and line work of the reserved section code (14).
#include <cstdio>
#include <string>

#include "mapview/dlg_carga_dibujo.h"
#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/vista_mapa.h"
#include "platform/core/text.h"
#include "project/code_library.h"
#include "project/code_symbols.h"
#include "project/code_text.h"
#include "project/current_job.h"
#include "project/job_file.h"
#include "project/line_work.h"
#include "project/typed_access.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"

namespace {

void CrearCapasPuntos(CVistaMapa& vista) {
  vista.CrearCapa(ObtenerMensaje(0, 4, 134));
  vista.CrearCapa(ObtenerMensaje(0, 4, 138));
  vista.CrearCapa(ObtenerMensaje(0, 4, 136));
  vista.CrearCapa(ObtenerMensaje(0, 4, 137));
}

// Every pair of consecutive vertices of every polyline as a line in plan.
template <typename FnCapa, typename FnAvance>
void DibujarLineas(CVistaMapa& vista, const ListaLineas& lineas, FnCapa capaDe, FnAvance avance) {
  for (int i = 0; i < lineas.Numero(); ++i) {
    const LineaCodigo& l = lineas.Elemento(i);
    if (!l.TienePolilineas()) continue;
    const CVectorBloques<CPolilineaGrafica>& polilineas = *l.Polilineas();
    const char* capa = capaDe(l);
    for (int p = 0; p < polilineas.Numero(); ++p) {
      const CPolilineaGrafica& pl = polilineas.Elemento(p);
      for (int v = 0; v + 1 < pl.Numero(); ++v) {
        const VerticeGrafico& a = pl.Elemento(v);
        const VerticeGrafico& b = pl.Elemento(v + 1);
        auto* linea = new CEntidadLinea(CPunto3D(a.x, a.y, 0), CPunto3D(b.x, b.y, 0));
        linea->FijarColorIndice(l.Color);
        vista.AnadirEntidad(capa, linea);
        avance(v + 1);
      }
    }
  }
}

std::string PrimerCodigo(const char* codigos) {
  CVectorBloques<TextoNombre> campos;
  SepararCodigos(codigos, campos);
  return campos.Numero() > 0 ? std::string(campos.Elemento(0)) : std::string();
}

}  // namespace

bool CDlgCargaDibujo::CargarPuntos() {
  MostrarTexto(ObtenerMensaje(0, 6, 13));
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) != 1) return true;
  ListaPuntos puntos(128);
  if (m_puntosExternos) {
    for (int i = 0; i < m_puntosExternos->Numero(); ++i) puntos.Anadir(m_puntosExternos->Elemento(i));
  } else if (!LeerFicheroPuntos(puntos, ruta)) {
    return true;
  }

  CVectorBloques<TextoNombre> capasSimbolo(128);
  char rutaCodigos[kLongitudRutaProyecto] = {};
  int numeroCodigos = 0;
  ListaCodigos codigos(128);
  const bool conBiblioteca = ObtenerFicheroCodigos(rutaCodigos) == 1 &&
                             LeerFicheroCodigos(numeroCodigos, codigos, rutaCodigos) > 0;
  if (conBiblioteca) {
    AsignarSimbolosPuntos(puntos, rutaCodigos, capasSimbolo);
    if (Tiene(kCargaModificadorLineasCodigo)) {
      MostrarTexto(ObtenerMensaje(0, 6, 76));
      ListaLineas lineas(128);
      CrearLineasPorCodigo(codigos, puntos, lineas, false);
      IniciarProgreso(puntos.Numero());
      DibujarLineas(
          *vista_, lineas, [](const LineaCodigo& l) { return l.Capa; }, [this](int v) { Progreso(v); });
    }
  }

  char rutaPerfil[kLongitudRutaProyecto];
  if (Tiene(kCargaModificadorPerfilCodificado) &&
      ObtenerFicheroProyecto(rutaPerfil, kComponenteLongitudinal, gFicheroProyecto) == 1) {
    MostrarTexto(ObtenerMensaje(0, 6, 77));
    ListaPuntos perfil(128);
    AgruparPerfilPorCodigo(perfil, pkPerfilCodificado_, puntos, rutaPerfil);
    const char* capa = ObtenerMensaje(0, 4, 143);
    char nombreCapa[64];
    plat::CopyBounded(nombreCapa, sizeof nombreCapa, capa);
    for (int i = 0; i + 1 < perfil.Numero(); ++i) {
      const RegistroPunto& a = perfil.Elemento(i);
      const RegistroPunto& b = perfil.Elemento(i + 1);
      auto* linea = new CEntidadLinea(CPunto3D(a.X, a.Y, a.Z), CPunto3D(b.X, b.Y, b.Z));
      linea->FijarColorIndice(94);
      vista_->AnadirEntidad(nombreCapa, linea);
    }
    finPerfilCodificado_ = CPunto3D(kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar);
    if (perfil.Numero() > 0) {
      const RegistroPunto& u = perfil.Elemento(perfil.Numero() - 1);
      finPerfilCodificado_ = CPunto3D(u.X, u.Y, u.Z);
    }
  }

  MostrarTexto(ObtenerMensaje(0, 6, 78));
  CrearCapasPuntos(*vista_);
  char capaPuntos[64];
  plat::CopyBounded(capaPuntos, sizeof capaPuntos, ObtenerMensaje(0, 4, 134));
  IniciarProgreso(puntos.Numero());
  for (int i = 0; i < puntos.Numero(); ++i) {
    const RegistroPunto& p = puntos.Elemento(i);
    const char* capaSimbolo = "";
    if (p.Simbolo[0] && p.ParametroSimbolo[0]) {
      if (i < capasSimbolo.Numero()) capaSimbolo = capasSimbolo.Elemento(i);
      // The symbol's layer switches the symbol; a point without one has no switch.
      if (capaSimbolo[0]) vista_->CrearCapa(capaSimbolo);
    }
    vista_->AnadirEntidad(capaPuntos, CEntidadPuntoTopografico::CrearConAtributos(
                                          CPunto3D(p.X, p.Y, p.Z), p.Nombre, p.Codigo, p.Simbolo,
                                          p.ParametroSimbolo, capaSimbolo));
    Progreso(i + 1);
  }
  return true;
}

bool CDlgCargaDibujo::CargarCodigoSeccion() {
  if (!Tiene(kCargaModificadorSeccionActual) || !gFicheroTransversalesActual[0]) return true;
  char ruta[kLongitudRutaProyecto];
  ListaPuntos puntos(128);
  if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) != 1 || !LeerFicheroPuntos(puntos, ruta))
    return false;

  char rutaCodigos[kLongitudRutaProyecto] = {};
  int numeroCodigos = 0;
  ListaCodigos codigos(128), actual(128);
  if (ObtenerFicheroCodigos(rutaCodigos) == 1 && LeerFicheroCodigos(numeroCodigos, codigos, rutaCodigos) > 0)
    BuscarCodigoActual(codigos, actual);

  ListaPuntos elegidos(128);
  FiltrarPuntosPorCodigo(puntos, elegidos);
  ListaLineas lineas(128);
  CrearLineasDeFichero(actual, elegidos, lineas, gFicheroTransversalesActual);

  IniciarProgreso(elegidos.Numero());
  CrearCapasPuntos(*vista_);
  char capaPuntos[64], capaSeccion[64];
  plat::CopyBounded(capaPuntos, sizeof capaPuntos, ObtenerMensaje(0, 4, 134));
  plat::CopyBounded(capaSeccion, sizeof capaSeccion, ObtenerMensaje(0, 4, 144));
  for (int i = 0; i < elegidos.Numero(); ++i) {
    const RegistroPunto& p = elegidos.Elemento(i);
    vista_->AnadirEntidad(capaPuntos, new CEntidadPuntoTopografico(CPunto3D(p.X, p.Y, p.Z)));
    Progreso(i + 1);
  }
  DibujarLineas(
      *vista_, lineas, [&](const LineaCodigo&) { return capaSeccion; }, [this](int v) { Progreso(v); });

  finCodigoSeccion_ = CPunto3D(kCoordenadaSinFijar, kCoordenadaSinFijar, kCoordenadaSinFijar);
  if (elegidos.Numero() > 0) {
    const RegistroPunto& u = elegidos.Elemento(elegidos.Numero() - 1);
    char fin[kLongitudCodigo];
    std::snprintf(fin, sizeof fin, ObtenerMensaje(0, 10, 35), gConfiguracion.codReservTra);
    const std::string primero = PrimerCodigo(u.Codigo);
    if (u.Codigo[0] && !plat::EqualsNoCase(primero, fin)) finCodigoSeccion_ = CPunto3D(u.X, u.Y, u.Z);
  }
  return true;
}
