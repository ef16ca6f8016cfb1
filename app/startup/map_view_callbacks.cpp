/*
 * Fills each map view with its drawing kinds and answers taps in it through the information panel.
 * A Recargar function loads through Cargar, sets up its buttons and ends in Terminar, which
 * creates the bar and redraws. An Info function starts at PuntoPulsado and does nothing while no
 * point has been tapped. Profile views also share one kept loader, whose address their
 * exaggeration button holds, so LiberarCargadorPerfil may run only once the view has closed.
 */
#include "app/startup/map_view_callbacks.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "mapview/barra_botones.h"
#include "mapview/dlg_carga_dibujo.h"
#include "mapview/marco_perfil.h"
#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "road/perfil_longitudinal.h"
#include "road/proyeccion_eje.h"
#include "road/rasante.h"
#include "road/superficie.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"
#include "shell/settings_record.h"

// An array and its length, to be set and cleared together; VistaEjeInfo blanks the panel when
// either is missing.
RegistroEje* gEjeVista = nullptr;
int gNumeroEjeVista = 0;

namespace {

CargadorVistas& Cargador() {
  static CargadorVistas c;
  return c;
}

std::unique_ptr<CDlgCargaDibujo>& CargadorPerfil() {
  static std::unique_ptr<CDlgCargaDibujo> c;
  return c;
}

CVectorBloques<int> Tipos(std::initializer_list<int> tipos) {
  CVectorBloques<int> v(32);
  for (int t : tipos) v.Anadir(t);
  return v;
}

// Loads the kinds; a profile view keeps its loader and gets it back.
CDlgCargaDibujo* Cargar(CVistaMapa* vista, CDlgVistaGrafica* dialogo, std::initializer_list<int> tipos,
                        bool conservar) {
  const CVectorBloques<int> lista = Tipos(tipos);
  // The hook takes over the whole load, so even a profile gets null back and its button then
  // carries no loader.
  if (Cargador()) {
    Cargador()(vista, lista);
    return nullptr;
  }
  if (!conservar) {
    CDlgCargaDibujo carga(dialogo);
    carga.Cargar(vista, lista, "");
    return nullptr;
  }
  CargadorPerfil() = std::make_unique<CDlgCargaDibujo>(dialogo);
  CargadorPerfil()->Cargar(vista, lista, "");
  return CargadorPerfil().get();
}

void Terminar(CVistaMapa* vista) {
  vista->CrearBarraBotones();
  vista->Regenerar();
  // The saved scale is applied only while none is set, so loading again keeps the scale the view
  // already has.
  if (vista->ObtenerEscala() == kEscalaSinFijar) vista->VerEscalaGuardada();
  vista->Redibujar();
}

// A profile: the program's exaggeration, no measuring strip, and the button
// that loads again at another exaggeration.
void RecargarPerfil(CVistaMapa* vista, CDlgVistaGrafica* dialogo, int tipo) {
  vista->FijarExageracionVertical(gExageracionVertical);
  CDlgCargaDibujo* carga = Cargar(vista, dialogo, {tipo}, true);
  vista->DibujarBarraBotones();
  vista->SinBotonesPorDefecto();
  vista->AnadirBoton(728, 725, ComandoFactorEscala, vista, carga, 0, 0);
  Terminar(vista);
}

// The last tapped point; false while the view has none.
bool PuntoPulsado(CVistaMapa* vista, double& x, double& y) {
  // Both start at the unset value so that a view which writes nothing reads as no point. The exact
  // comparison works because the value is assigned, not computed.
  x = y = kCoordenadaSinFijar;
  vista->ObtenerUltimoPunto(x, y);
  return x != kCoordenadaSinFijar && y != kCoordenadaSinFijar;
}

void Mostrar(CVistaMapa* vista, const char* titulo, double x, double y) {
  InfoEntidad info;
  info.FijarTitulo(titulo);
  info.x = x;
  info.y = y;
  vista->MostrarInfoEntidad(info);
}

void InfoCapa(CVistaMapa* vista, int fichero, int grupo, int indice) {
  double x, y;
  if (!PuntoPulsado(vista, x, y)) return;
  CVectorBloques<TextoCorto> capas(8);
  capas.Anadir(TextoCorto(ObtenerMensaje(fichero, grupo, indice)));
  InfoEntidad info;
  // Whatever the search leaves in info is shown, so a tap that finds nothing still updates the
  // panel.
  vista->BuscarInfoEntidades(info, x, y, capas);
  vista->MostrarInfoEntidad(info);
}

// X and Y as the graph reads them: elevations through the exaggeration.
void InfoPerfil(CVistaMapa* vista, int grupo, int indice) {
  double x, y;
  if (!PuntoPulsado(vista, x, y)) return;
  char titulo[260];
  // Drawn heights are multiplied by the exaggeration, so the title divides y back: at a factor of
  // 10, a tap at y 1050 reads 105. Mostrar still gets the drawn y, which is the position in the
  // view.
  FormatearMensaje(titulo, sizeof titulo, ObtenerMensaje(1, grupo, indice),
                   {x, y / static_cast<double>(ExageracionPerfil(*vista))});
  Mostrar(vista, titulo, x, y);
}

}  // namespace

void FijarCargadorVistas(CargadorVistas cargador) { Cargador() = std::move(cargador); }
void LiberarCargadorPerfil() { CargadorPerfil().reset(); }

void VistaPuntosRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  Cargar(v, d, {kCargaPuntos, kCargaModificadorLineasCodigo}, false);
  v->DibujarBarraBotones();
  Terminar(v);
}

void VistaEjeRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  Cargar(v, d, {kCargaEje}, false);
  v->DibujarBarraBotones();
  Terminar(v);
}

// The polyline is picked with the view's information tap.
void VistaPolilineaEjeRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  Cargar(v, d, {kCargaCartografia, kCargaShapes}, false);
  v->DibujarBarraBotones();
  v->AnadirBoton(518, 519, ComandoModoInformacion, v, nullptr, 1, 1);
  Terminar(v);
}

// The same drawing kinds and tap for the line to stake out along.
void VistaPolilineaReplanteoRecargar(CVistaMapa* v, void* contexto, CDlgVistaGrafica* d) {
  VistaPolilineaEjeRecargar(v, contexto, d);
}

void VistaRasanteRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) { RecargarPerfil(v, d, kCargaPerfilRasante); }
void VistaLongitudinalRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  RecargarPerfil(v, d, kCargaPerfilLongitudinal);
}
void VistaSuperficieDetalleRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  RecargarPerfil(v, d, kCargaPerfilSuperficie);
}

void VistaCartografiaRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  Cargar(v, d, {kCargaCartografia}, false);
  v->DibujarBarraBotones();
  Terminar(v);
}

void VistaPeraltesRecargar(CVistaMapa* v, void*, CDlgVistaGrafica* d) {
  Cargar(v, d, {kCargaPeraltes}, false);
  v->DibujarBarraBotones();
  v->SinBotonesPorDefecto();
  Terminar(v);
}

// A line drawn across the surface opens its profile.
void VistaSuperficieRecargar(CVistaMapa* v, void* contexto, CDlgVistaGrafica* d) {
  Cargar(v, d, {kCargaSuperficie}, false);
  v->DibujarBarraBotones();
  // This mode lets the user draw the cut; finishing the line calls VistaSuperficieDetalle, which
  // reads its ends back from this view.
  v->AnadirBoton(499, 500, ComandoModoLinea, v, nullptr, 1, 1);
  v->FijarAlTrazarLinea(VistaSuperficieDetalle, contexto);
  Terminar(v);
}

void VistaPuntosInfo(CVistaMapa* v, void*) { InfoCapa(v, 0, 4, 134); }
void VistaCartografiaInfo(CVistaMapa* v, void*) { InfoCapa(v, 0, 4, 148); }

void VistaEjeInfo(CVistaMapa* v, void*) {
  double x, y;
  if (!PuntoPulsado(v, x, y)) return;
  RegistroEje proyeccion;
  double desplazamiento = 0.0;
  // A missing alignment or a point that does not project onto it clears the last answer from the
  // panel instead of leaving it there. The tap has no height, so the point goes in at 0.
  if (!gEjeVista || gNumeroEjeVista <= 0 ||
      PKDesplazamientoDePunto(CPunto3D(x, y, 0.0), gNumeroEjeVista, gEjeVista, proyeccion, desplazamiento, false,
                              false) != 1)
    return Mostrar(v, "", kCoordenadaSinFijar, kCoordenadaSinFijar);
  char titulo[260];
  FormatearMensaje(titulo, sizeof titulo, ObtenerMensaje(1, 5, 171),
                   {proyeccion.PK, x, y, desplazamiento, proyeccion.Acimut});
  Mostrar(v, titulo, x, y);
}

void VistaPeraltesInfo(CVistaMapa* v, void*) {
  double x, y;
  if (!PuntoPulsado(v, x, y)) return;
  char titulo[260];
  // No division by an exaggeration here: VistaPeraltesRecargar sets none, so y is read as drawn.
  FormatearMensaje(titulo, sizeof titulo, ObtenerMensaje(1, 9, 43), {x, y});
  Mostrar(v, titulo, x, y);
}

void VistaLongitudinalInfo(CVistaMapa* v, void*) { InfoPerfil(v, 9, 45); }
void VistaSuperficieDetalleInfo(CVistaMapa* v, void*) { InfoPerfil(v, 9, 44); }

void VistaRasanteInfo(CVistaMapa* v, void* contexto) {
  double x, y;
  if (!PuntoPulsado(v, x, y)) return;
  char titulo[260];
  FormatearMensaje(titulo, sizeof titulo, ObtenerMensaje(1, 9, 46),
                   {x, y / static_cast<double>(ExageracionPerfil(*v))});
  const auto* perfil = static_cast<const CPerfilLongitudinal*>(contexto);
  const int tipoAcuerdo = gConfiguracion.TipoAcuerdo;
  int i = -1;
  // x along the graph is the PK, so it is passed as it stands to find the vertical curve there.
  // The index is checked against numVertices before use, and with no curve found the title keeps
  // just the position and height.
  if (perfil && perfil->vertices && AcuerdoEnPK(x, perfil->vertices, perfil->numVertices, tipoAcuerdo, i) == 1 &&
      i >= 0 && i < perfil->numVertices) {
    const ElementoRasante& e = perfil->vertices[i];
    // Appends after the text already in titulo, within the bytes left: 60 characters used leave
    // 200, and a longer text is cut, still terminated. The first label depends on the curve type,
    // while its value is Kv either way.
    const std::size_t n = std::strlen(titulo);
    std::snprintf(titulo + n, sizeof titulo - n, " %s=%0.3lf,%s=%0.3lf,%s=%0.3lf",
                  ObtenerMensaje(0, 4, tipoAcuerdo == 1 ? 130 : 133), e.Kv, ObtenerMensaje(0, 4, 131), e.Tangente,
                  ObtenerMensaje(0, 4, 132), e.Flecha);
  }
  Mostrar(v, titulo, x, y);
}

void VistaSuperficieCota(CVistaMapa* v, void* contexto) {
  double x, y;
  if (!PuntoPulsado(v, x, y)) return;
  const auto* superficie = static_cast<const CSuperficie*>(contexto);
  double cota = 0.0;
  if (!superficie || superficie->CotaEnPunto(CPunto3D(x, y, 0.0), cota) != 1)
    return Mostrar(v, "", kCoordenadaSinFijar, kCoordenadaSinFijar);
  char titulo[260];
  FormatearMensaje(titulo, sizeof titulo, ObtenerMensaje(1, 5, 181), {x, y, cota});
  Mostrar(v, titulo, x, y);
}

void VistaSuperficieDetalle(CVistaMapa* v, void*) {
  // The loader reads the cut's ground ends from the new view's line fields.
  CPunto3D inicio, fin;
  // The ends are turned into ground coordinates by the map they were drawn on, because the new
  // view has a scale and position of its own. FijarLineaCortePantalla therefore receives ground
  // points, whatever its name says.
  v->PantallaATerreno(inicio, v->InicioLineaCortePantalla());
  v->PantallaATerreno(fin, v->FinLineaCortePantalla());
  CDlgVistaGrafica detalle(nullptr);
  detalle.FijarRecordarVista(0, 1);
  detalle.FijarTituloVista(ObtenerMensaje(0, 9, 38));
  detalle.m_vista.FijarVentana(v->ObtenerVentana());
  detalle.m_vista.FijarLineaCortePantalla(inicio, fin);
  detalle.FijarAlCargar(VistaSuperficieDetalleRecargar, nullptr);
  detalle.m_vista.FijarBotonPropietario(VistaSuperficieDetalleInfo, nullptr, 1);
  detalle.DoModal();
  // Only after DoModal returns: until then the view's button still points at the loader.
  LiberarCargadorPerfil();
}
