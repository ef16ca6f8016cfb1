#pragma once
// The commands of the main menus.
// Those whose screens this build has, each written in menu_handlers.cpp.
#define FIELDORA_MENU_CON_PANTALLA(X)                                                                        \
  X(MenuNuevoProyecto) X(MenuSeleccionarProyecto) X(MenuPropiedadesProyecto) X(MenuOpciones) X(MenuUnidades) \
  X(MenuComponentesProyecto) X(MenuSRCProyectados) X(MenuSRCGeograficos) X(MenuSRCGeocentricos)                \
  X(MenuSRCVerticales) X(MenuDatumsGeodesicos) X(MenuDatumsVerticales) X(MenuTransformacionesGeodesicas)     \
  X(MenuTransformacionesVerticales) X(MenuElipsoides) X(MenuReceptorGPS) X(MenuCapasShape)
// Those whose screens this build does not have yet: each says so in a
// message box.
#define FIELDORA_MENU_SIN_PANTALLA(X)                                                                         \
  X(MenuTomaDatos) X(MenuOpcionesReplanteo)                                                                   \
  X(MenuNuevoSistemaLocal) X(MenuSistemasLocales) X(MenuCargarSistemaLocal) X(MenuBorrarSistemaLocal)         \
  X(MenuAplicarSistemaLocal) X(MenuSituarSistemaLocal) X(MenuSeleccionarCodigos) X(MenuTablaCodigos)          \
  X(MenuCodigosToma) X(MenuNuevaBibliotecaCodigos) X(MenuNuevoFicheroCodigos) X(MenuBorrarCodigos)            \
  X(MenuSonidos) X(MenuEcosonda) X(MenuDistanciometro) X(MenuVerSuperficie) X(MenuSeleccionarSuperficie)      \
  X(MenuBorrarSuperficie) X(MenuVerCartografia) X(MenuImportarDxf) X(MenuBorrarCacheDxf)                      \
  X(MenuWms) X(MenuArbolCapas) X(MenuTablaResultados) X(MenuConvertirResultados) X(MenuSeleccionarResultados) \
  X(MenuNuevoResultados) X(MenuBorrarResultados) X(MenuTablaPuntos) X(MenuVerPuntos)                          \
  X(MenuBaseLatitudLongitud) X(MenuTrasladarPuntos) X(MenuGirarPuntos) X(MenuMallaPuntos)                     \
  X(MenuSeleccionarPuntos) X(MenuNuevoPuntos) X(MenuImportarPuntos) X(MenuFormatoPuntos) X(MenuBorrarPuntos)  \
  X(MenuTablaEjes) X(MenuVerEje) X(MenuTomarEje) X(MenuPuntosSobreEje) X(MenuEjeDePolilinea)                  \
  X(MenuSeleccionarEje) X(MenuNuevoEje) X(MenuImportarEje) X(MenuBorrarEje) X(MenuTablaRasantes)              \
  X(MenuVerRasante) X(MenuCotaRasante) X(MenuSeleccionarRasante) X(MenuNuevaRasante) X(MenuImportarRasante)   \
  X(MenuBorrarRasante) X(MenuTablaLongitudinal) X(MenuVerLongitudinal) X(MenuSeleccionarLongitudinal)         \
  X(MenuNuevoLongitudinal) X(MenuBorrarLongitudinal) X(MenuArbolTransversales) X(MenuPanelTransversales)      \
  X(MenuNuevoModificados) X(MenuImportarModificados) X(MenuBorrarModificados) X(MenuSeccionSencilla)          \
  X(MenuTablaPeraltes) X(MenuVerPeraltes) X(MenuSeleccionarPeraltes) X(MenuNuevoPeraltes)                     \
  X(MenuBorrarPeraltes) X(MenuExportar) X(MenuCalculoPuntosEje) X(MenuPanelPosicion) X(MenuDistanciaPuntos)   \
  X(MenuVistaGrafica) X(MenuInterseccionLineas) X(MenuInterseccionRectaCirculo) X(MenuInterseccionCirculos)   \
  X(MenuPolaresRectangulares) X(MenuInformacionSistema) X(MenuAcercaDe) X(MenuEstadoGPS)                      \
  X(MenuConfigurarBase) X(MenuConfigurarMovil) X(MenuConfigurarNtrip)                      \
  X(MenuCoordenadasBase) X(MenuApagarReceptor) X(MenuRestablecerFabrica) X(MenuRestaurarMemoria)              \
  X(MenuTerminal) X(MenuCerrarLog) X(MenuNuevoLog) X(MenuAnadirLog) X(MenuLevantamientoPuntos)                \
  X(MenuLevantamientoContinuo) X(MenuGrabarEje) X(MenuPerfilTransversal) X(MenuPerfilLongitudinal)            \
  X(MenuReplanteoPuntos) X(MenuReplanteoInterseccion) X(MenuReplanteoLineasParalelas) X(MenuReplanteoLinea)   \
  X(MenuReplanteoPolilinea) X(MenuReplanteoPKDesplazamiento) X(MenuReplanteoPKCodigo) X(MenuReplanteoTaludes)
#define FIELDORA_MENU_HANDLERS(X) FIELDORA_MENU_CON_PANTALLA(X) FIELDORA_MENU_SIN_PANTALLA(X)

#define FIELDORA_DECLARAR_MANEJADOR(nombre) void nombre(void* contexto, int argumento);
FIELDORA_MENU_HANDLERS(FIELDORA_DECLARAR_MANEJADOR)
#undef FIELDORA_DECLARAR_MANEJADOR
