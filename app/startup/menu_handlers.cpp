#include "app/startup/menu_handlers.h"

#include "app/startup/job_life_cycle.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

void NoDisponible() { MensajeInformacion(ObtenerMensaje(0, 11, 1)); }

}  // namespace

void MenuNuevoProyecto(void*, int) {
  if (!SelectorFicheroDisponible()) return NoDisponible();
  CrearCarpetaProyecto();
}

void MenuSeleccionarProyecto(void*, int) {
  if (!SelectorFicheroDisponible()) return NoDisponible();
  SeleccionarProyecto();
}

// Every other command opens a screen of its own, not in this build yet.
#define FIELDORA_SIN_PANTALLA(nombre) \
  void nombre(void*, int) { NoDisponible(); }
#define FIELDORA_MENU_CON_PANTALLA(X)                                                                           \
  X(MenuPropiedadesProyecto) X(MenuOpciones) X(MenuUnidades)                                                  \
  X(MenuTomaDatos) X(MenuOpcionesReplanteo) X(MenuSRCProyectados) X(MenuSRCGeograficos)                       \
  X(MenuSRCGeocentricos) X(MenuSRCVerticales) X(MenuDatumsGeodesicos) X(MenuDatumsVerticales)                 \
  X(MenuTransformacionesGeodesicas) X(MenuTransformacionesVerticales) X(MenuElipsoides)                       \
  X(MenuNuevoSistemaLocal) X(MenuSistemasLocales) X(MenuCargarSistemaLocal) X(MenuBorrarSistemaLocal)         \
  X(MenuAplicarSistemaLocal) X(MenuSituarSistemaLocal) X(MenuSeleccionarCodigos) X(MenuTablaCodigos)          \
  X(MenuCodigosToma) X(MenuNuevaBibliotecaCodigos) X(MenuNuevoFicheroCodigos) X(MenuBorrarCodigos)            \
  X(MenuSonidos) X(MenuEcosonda) X(MenuDistanciometro) X(MenuComponentesProyecto) X(MenuVerSuperficie)        \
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
