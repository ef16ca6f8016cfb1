#include "app/startup/menu_handlers.h"

#include "app/screens/main_screen.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_life_cycle.h"
#include "app/startup/job_properties_screen.h"
#include "shell/framework/options_screen.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/units/units_screen.h"

namespace {

void NoDisponible() { MensajeInformacion(ObtenerMensaje(0, 11, 1)); }

// The main screen is every command's context and the parent of its screen.
CDlgMenuPrincipal* Principal(void* contexto) { return static_cast<CDlgMenuPrincipal*>(contexto); }

void RefrescarTitulo(void* contexto) {
  if (contexto) Principal(contexto)->ActualizarTitulo();
}

template <class Pantalla>
void Abrir(void* contexto) {
  Pantalla dlg(Principal(contexto));
  dlg.DoModal();
}

}  // namespace

void MenuNuevoProyecto(void* contexto, int) {
  if (!SelectorFicheroDisponible()) return NoDisponible();
  CrearCarpetaProyecto();
  RefrescarTitulo(contexto);
}

void MenuSeleccionarProyecto(void* contexto, int) {
  if (!SelectorFicheroDisponible()) return NoDisponible();
  if (SeleccionarProyecto()) RefrescarTitulo(contexto);
}

void MenuPropiedadesProyecto(void* contexto, int) {
  // The open job's own block, not the codes of a job being created.
  CDlgPropiedadesProyecto dlg(Principal(contexto));
  dlg.FijarProyectoNuevo(false);
  dlg.DoModal();
  RefrescarTitulo(contexto);
}

void MenuComponentesProyecto(void* contexto, int) { Abrir<CDlgComponentes>(contexto); }
void MenuOpciones(void* contexto, int) { Abrir<CDlgOpciones>(contexto); }
void MenuUnidades(void* contexto, int) { Abrir<CDlgUnidades>(contexto); }

// Every other command opens a screen of its own, not in this build yet.
#define FIELDORA_SIN_PANTALLA(nombre) \
  void nombre(void*, int) { NoDisponible(); }
#define FIELDORA_MENU_CON_PANTALLA(X)                                                                           \
  X(MenuTomaDatos) X(MenuOpcionesReplanteo) X(MenuSRCProyectados) X(MenuSRCGeograficos)                       \
  X(MenuSRCGeocentricos) X(MenuSRCVerticales) X(MenuDatumsGeodesicos) X(MenuDatumsVerticales)                 \
  X(MenuTransformacionesGeodesicas) X(MenuTransformacionesVerticales) X(MenuElipsoides)                       \
  X(MenuNuevoSistemaLocal) X(MenuSistemasLocales) X(MenuCargarSistemaLocal) X(MenuBorrarSistemaLocal)         \
  X(MenuAplicarSistemaLocal) X(MenuSituarSistemaLocal) X(MenuSeleccionarCodigos) X(MenuTablaCodigos)          \
  X(MenuCodigosToma) X(MenuNuevaBibliotecaCodigos) X(MenuNuevoFicheroCodigos) X(MenuBorrarCodigos)            \
  X(MenuSonidos) X(MenuEcosonda) X(MenuDistanciometro) X(MenuVerSuperficie)                                 \
  X(MenuSeleccionarSuperficie) X(MenuBorrarSuperficie) X(MenuVerCartografia) X(MenuImportarDxf)               \
  X(MenuBorrarCacheDxf) X(MenuCapasShape) X(MenuWms) X(MenuArbolCapas) X(MenuTablaResultados)                 \
  X(MenuConvertirResultados) X(MenuSeleccionarResultados) X(MenuNuevoResultados) X(MenuBorrarResultados)      \
  X(MenuTablaPuntos) X(MenuVerPuntos) X(MenuBaseLatitudLongitud) X(MenuTrasladarPuntos) X(MenuGirarPuntos)    \
  X(MenuMallaPuntos) X(MenuSeleccionarPuntos) X(MenuNuevoPuntos) X(MenuImportarPuntos) X(MenuFormatoPuntos)   \
  X(MenuBorrarPuntos) X(MenuTablaEjes) X(MenuVerEje) X(MenuTomarEje) X(MenuPuntosSobreEje)                    \
  X(MenuEjeDePolilinea) X(MenuSeleccionarEje) X(MenuNuevoEje) X(MenuImportarEje) X(MenuBorrarEje)             \
  X(MenuTablaRasantes) X(MenuVerRasante) X(MenuCotaRasante) X(MenuSeleccionarRasante) X(MenuNuevaRasante)     \
  X(MenuImportarRasante) X(MenuBorrarRasante) X(MenuTablaLongitudinal) X(MenuVerLongitudinal)                 \
  X(MenuSeleccionarLongitudinal) X(MenuNuevoLongitudinal) X(MenuBorrarLongitudinal)                           \
  X(MenuArbolTransversales) X(MenuPanelTransversales) X(MenuNuevoModificados) X(MenuImportarModificados)      \
  X(MenuBorrarModificados) X(MenuSeccionSencilla) X(MenuTablaPeraltes) X(MenuVerPeraltes)                     \
  X(MenuSeleccionarPeraltes) X(MenuNuevoPeraltes) X(MenuBorrarPeraltes) X(MenuExportar)                       \
  X(MenuCalculoPuntosEje) X(MenuPanelPosicion) X(MenuDistanciaPuntos) X(MenuVistaGrafica)                     \
  X(MenuInterseccionLineas) X(MenuInterseccionRectaCirculo) X(MenuInterseccionCirculos)                       \
  X(MenuPolaresRectangulares) X(MenuInformacionSistema) X(MenuAcercaDe) X(MenuEstadoGPS)                      \
  X(MenuConfigurarBase) X(MenuConfigurarMovil) X(MenuConfigurarNtrip) X(MenuReceptorGPS)                      \
  X(MenuCoordenadasBase) X(MenuApagarReceptor) X(MenuRestablecerFabrica) X(MenuRestaurarMemoria)              \
  X(MenuTerminal) X(MenuCerrarLog) X(MenuNuevoLog) X(MenuAnadirLog) X(MenuLevantamientoPuntos)                \
  X(MenuLevantamientoContinuo) X(MenuGrabarEje) X(MenuPerfilTransversal) X(MenuPerfilLongitudinal)            \
  X(MenuReplanteoPuntos) X(MenuReplanteoInterseccion) X(MenuReplanteoLineasParalelas) X(MenuReplanteoLinea)   \
  X(MenuReplanteoPolilinea) X(MenuReplanteoPKDesplazamiento) X(MenuReplanteoPKCodigo) X(MenuReplanteoTaludes)
FIELDORA_MENU_CON_PANTALLA(FIELDORA_SIN_PANTALLA)
