#include "app/startup/menu_handlers.h"

#include "app/exchange/format_import_dialog.h"
#include "app/exports/observation_viewer.h"
#include "app/lists/image_list_screen.h"
#include "app/lists/section_list_screen.h"
#include "app/screens/about_box.h"
#include "app/screens/main_screen.h"
#include "app/screens/system_info_screen.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_life_cycle.h"
#include "app/startup/job_properties_screen.h"
#include "app/startup/stakeout_preparation.h"
#include "app/startup/survey_preparation.h"
#include "crsui/base_coordinates_screen.h"
#include "crsui/epsg_browsers.h"
#include "crsui/local_locate_screen.h"
#include "crsui/local_system_apply_dialog.h"
#include "crsui/local_systems_screen.h"
#include "crsui/new_local_system_dialog.h"
#include "geodesy/job_crs_services.h"
#include "gnss/continuous_recording_dialog.h"
#include "gnss/data_collection_dialog.h"
#include "gnss/rangefinder_dialog.h"
#include "gnss/receiver_forwarders.h"
#include "gnss/receiver_screen.h"
#include "gnss/receiver_services.h"
#include "gnss/receiver_status_screen.h"
#include "gnss/sounder_dialog.h"
#include "gnss/sounds_dialog.h"
#include "gnss/stakeout_options_dialog.h"
#include "gnss/terminal_dialog.h"
#include "mapview/dlg_capas_shape.h"
#include "mapview/dlg_wms.h"
#include "project/alignment_recording_screen.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_file.h"
#include "project/point_selection_dialog.h"
#include "project/reserved_codes_dialog.h"
#include "shell/framework/options_screen.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/settings_record.h"
#include "shell/units/units_screen.h"
#include "survey/alignment_point_dialog.h"
#include "survey/continuous/profile_survey_screen.h"
#include "survey/grade_elevation_dialog.h"
#include "survey/intersection_circles_dialog.h"
#include "survey/intersection_line_circle_dialog.h"
#include "survey/measure/point_survey_screen.h"
#include "survey/panels/cross_section_panel.h"
#include "survey/panels/position_panel_screen.h"
#include "survey/point_distance_dialog.h"
#include "survey/point_grid_dialog.h"
#include "survey/polar_point_dialog.h"
#include "survey/road_editors/taken_alignment_screen.h"
#include "survey/road_recording/section_survey_setup.h"
#include "survey/rotate_points_dialog.h"
#include "survey/stakeout/intersection_setup_dialog.h"
#include "survey/stakeout/line_setup_dialog.h"
#include "survey/stakeout/parallel_lines_setup.h"
#include "survey/stakeout/point_stakeout_setup.h"
#include "survey/stakeout/slope_settings_dialog.h"
#include "survey/stakeout/station_code_setup.h"
#include "survey/stakeout/station_offset_setup.h"
#include "survey/translate_points_dialog.h"

namespace {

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

// A stake-out set-up: the results file and the rover first, and the main
// screen kept off the receiver while the set-up and its screens run.
template <class Pantalla>
void AbrirReplanteo(void* contexto) {
  if (!PrepararReplanteo()) return;
  RefrescoSuspendido suspendido(Principal(contexto));
  Pantalla dlg(Principal(contexto));
  dlg.DoModal();
}

// The job's points chosen on the selection screen, then moved by a screen
// over it; nothing chosen, no move screen.
template <class Pantalla>
void MoverSeleccion(void* contexto) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPuntos(ruta)) return;
  CDlgSeleccionarPuntos seleccion(Principal(contexto));
  if (seleccion.DoModal() != IDOK) return;
  Pantalla dlg(&seleccion);
  if (!dlg.FijarPuntos(seleccion.puntos)) return MensajeError(ObtenerMensaje(1, 5, 170));
  dlg.DoModal();
}

}  // namespace

// The file chooser is installed by the program at start-up; without it no
// job is chosen or created.
void MenuNuevoProyecto(void* contexto, int) {
  if (!SelectorFicheroDisponible()) return;
  CrearCarpetaProyecto();
  RefrescarTitulo(contexto);
}

void MenuSeleccionarProyecto(void* contexto, int) {
  if (!SelectorFicheroDisponible()) return;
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
void MenuCotaRasante(void* contexto, int) { Abrir<CDlgCotaRasante>(contexto); }
void MenuDistanciaPuntos(void* contexto, int) { Abrir<CDlgDistanciaPuntos>(contexto); }
// The rover first (the survey style made current), and the main screen
// kept off the receiver while the screen measures.
void MenuLevantamientoPuntos(void* contexto, int) {
  if (!PrepararMovilMedicion(0)) return;
  RefrescoSuspendido refresco(Principal(contexto));
  AbrirLevantamientoPuntos(Principal(contexto));
}
void MenuReplanteoTaludes(void* contexto, int) { AbrirReplanteo<CDlgTaludes>(contexto); }
// The rover first; the set-up's OK runs the screen and stays until Cancel.
void MenuLevantamientoContinuo(void* contexto, int) {
  if (!PrepararMovilMedicion(0)) return;
  RefrescoSuspendido refresco(Principal(contexto));
  Abrir<CDlgGrabacionContinua>(contexto);
}

// The rover first; the screen asks for the profile file itself.
void MenuPerfilLongitudinal(void* contexto, int) {
  if (!PrepararMovilMedicion(0)) return;
  RefrescoSuspendido refresco(Principal(contexto));
  AbrirPerfilLongitudinal(Principal(contexto));
}

void MenuReplanteoPKDesplazamiento(void* contexto, int) { AbrirReplanteo<CDlgPKDesplazamiento>(contexto); }

void MenuReplanteoPKCodigo(void* contexto, int) { AbrirReplanteo<CDlgPKCodigo>(contexto); }
// The rover first; the main screen keeps off the receiver meanwhile.
void MenuPerfilTransversal(void* contexto, int) {
  if (!PrepararMovilMedicion(0)) return;
  RefrescoSuspendido suspendido(Principal(contexto));
  CDlgPerfilTransversal dlg(Principal(contexto));
  if (dlg.PrepararDatos() == 1) dlg.DoModal();
}
void MenuPolaresRectangulares(void* contexto, int) { Abrir<CDlgPolaresRectangulares>(contexto); }
void MenuInterseccionRectaCirculo(void* contexto, int) { Abrir<CDlgInterseccionRectaCirculo>(contexto); }
void MenuInterseccionCirculos(void* contexto, int) { Abrir<CDlgInterseccionCirculos>(contexto); }
void MenuTrasladarPuntos(void* contexto, int) { MoverSeleccion<CDlgTrasladarPuntos>(contexto); }
// The grid goes into a points file chosen first; none chosen, no screen.
void MenuMallaPuntos(void* contexto, int) {
  char nombre[256] = "", ruta[256] = "";
  if (!SeleccionarFichero(nombre, ruta, "Puntos", "pun", 0, "", 0, "")) return;
  CDlgMallaPuntos dlg(Principal(contexto));
  dlg.FijarFichero(ruta);
  dlg.DoModal();
}
void MenuGirarPuntos(void* contexto, int) { MoverSeleccion<CDlgGirarPuntos>(contexto); }
void MenuPuntosSobreEje(void* contexto, int) {
  CDlgPuntosSobreEje dlg(Principal(contexto), 1);
  dlg.DoModal();
}
void MenuCalculoPuntosEje(void* contexto, int) {
  CDlgPuntosSobreEje dlg(Principal(contexto), 0);
  dlg.DoModal();
}
void MenuUnidades(void* contexto, int) { Abrir<CDlgUnidades>(contexto); }
void MenuTomaDatos(void* contexto, int) { Abrir<CDlgTomaDatos>(contexto); }
// No stake-out kind from here: the work mode belongs to a stake-out screen.
void MenuOpcionesReplanteo(void* contexto, int) { Abrir<CDlgOpcionesReplanteo>(contexto); }
void MenuReplanteoLinea(void* contexto, int) { AbrirReplanteo<CDlgLinea>(contexto); }
void MenuReplanteoLineasParalelas(void* contexto, int) { AbrirReplanteo<CDlgLineasParalelas>(contexto); }
void MenuReplanteoInterseccion(void* contexto, int) { AbrirReplanteo<CDlgInterseccionLineas>(contexto); }
// The calculation form: no stake-out, so no results file and no rover.
void MenuInterseccionLineas(void* contexto, int) {
  CDlgInterseccionLineas dlg(Principal(contexto));
  dlg.FijarOpcion(1);
  dlg.DoModal();
}
void MenuSonidos(void* contexto, int) { Abrir<CDlgSonidos>(contexto); }
void MenuEcosonda(void* contexto, int) { Abrir<CDlgSonda>(contexto); }
void MenuDistanciometro(void* contexto, int) { Abrir<CDlgDistanciometro>(contexto); }
void MenuCapasShape(void* contexto, int) { Abrir<CDlgCapasShape>(contexto); }

// The catalogue browsers, in management mode.
template <class Navegador>
void Navegar(void* contexto, int tipo) {
  Navegador dlg(tipo, "", 0, Principal(contexto));
  dlg.DoModal();
}

void MenuSRCProyectados(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 2); }
void MenuSRCGeograficos(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 1); }
void MenuSRCGeocentricos(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 0); }
void MenuSRCVerticales(void* contexto, int) { Navegar<CDlgSRCEPSG>(contexto, 3); }
void MenuDatumsGeodesicos(void* contexto, int) { Navegar<CDlgDatumsEPSG>(contexto, 1); }
void MenuDatumsVerticales(void* contexto, int) { Navegar<CDlgDatumsEPSG>(contexto, 0); }
void MenuTransformacionesGeodesicas(void* contexto, int) { Navegar<CDlgTransformacionesEPSG>(contexto, 1); }
void MenuTransformacionesVerticales(void* contexto, int) { Navegar<CDlgTransformacionesEPSG>(contexto, 0); }
void MenuElipsoides(void* contexto, int) {
  CDlgElipsoidesEPSG dlg("", 0, Principal(contexto));
  dlg.DoModal();
}

// A new local system: its model and mode first.
void MenuNuevoSistemaLocal(void* contexto, int) {
  CDlgNuevoSistemaLocal nuevo(Principal(contexto));
  if (nuevo.DoModal() != IDOK) return;
  CDlgSistemasLocales dlg(Principal(contexto), nuevo.tipo, nuevo.modo, "");
  dlg.DoModal();
}

// A local system from its file, picked in the job's folder.
void MenuSistemasLocales(void* contexto, int) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, ruta, "", "ntr", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(1, 2, 37), 0,
                          gCarpetaProyecto))
    return;
  CDlgSistemasLocales dlg(Principal(contexto), 1, 0, ruta);
  dlg.DoModal();
}

void MenuAplicarSistemaLocal(void* contexto, int) { Abrir<CDlgAplicarSistemaLocal>(contexto); }

// Locating needs the receiver and a local system to locate in.
void MenuSituarSistemaLocal(void* contexto, int) {
  if (!GPSConectado(0)) return MensajeAviso(ObtenerMensaje(1, 5, 103));
  if (gConfiguracion.TipoCoordenadas != 3 && !HayLocalizacionDirecta()) return MensajeAviso(ObtenerMensaje(1, 7, 35));
  Abrir<CDlgSituarSistemaLocal>(contexto);
}

// The receiver screen refreshes the same bar: the menu's own refresh waits.
void MenuReceptorGPS(void* contexto, int) {
  CDlgMenuPrincipal* principal = Principal(contexto);
  if (principal) principal->SuspenderRefresco();
  CDlgReceptorGPS dlg(principal);
  dlg.DoModal();
  if (principal) principal->ReanudarRefresco();
}

// The base screen reads the receiver once a second on its own.
void MenuCoordenadasBase(void* contexto, int) {
  CDlgMenuPrincipal* principal = Principal(contexto);
  if (principal) principal->SuspenderRefresco();
  CDlgCoordenadasBase dlg(principal);
  dlg.DoModal();
  if (principal) principal->ReanudarRefresco();
}

void MenuEstadoGPS(void* contexto, int) {
  if (gEsperandoEnlace || !GPSConectado(0)) return;
  MostrarEstadoGPS(Principal(contexto));
}

void MenuTerminal(void* contexto, int) {
  CDlgMenuPrincipal* principal = Principal(contexto);
  if (principal) principal->SuspenderRefresco();
  CDlgTerminal dlg(principal);
  dlg.DoModal();
  if (principal) principal->ReanudarRefresco();
}

void MenuInformacionSistema(void* contexto, int) { Abrir<CDlgInformacionSistema>(contexto); }
void MenuAcercaDe(void* contexto, int) { Abrir<CDlgAcercaDe>(contexto); }
void MenuGrabarEje(void* contexto, int) {
  if (!PrepararMovilMedicion(0)) return;
  RefrescoSuspendido refresco(Principal(contexto));
  Abrir<CDlgGrabarEje>(contexto);
}
void MenuReplanteoPuntos(void* contexto, int) { AbrirReplanteo<CDlgReplanteoPuntos>(contexto); }
void MenuPanelTransversales(void* contexto, int) { Abrir<CPanelTransversales>(contexto); }
// The panel reads the receiver on its own refresh: the main screen's waits.
void MenuPanelPosicion(void* contexto, int) {
  if (!PrepararMovilMedicion(0)) return;
  RefrescoSuspendido refresco(Principal(contexto));
  AbrirPanelPosicion(Principal(contexto));
}
void MenuWms(void* contexto, int) { Abrir<CDlgWms>(contexto); }
void MenuCodigosToma(void* contexto, int) { Abrir<CDlgCodigosToma>(contexto); }
// The observation viewer on every recorded point, with its export menu.
void MenuExportar(void* contexto, int) { MostrarVisorObservaciones("", Principal(contexto)); }
// Points exported through a format; nothing is done with the result.
void MenuFormatoPuntos(void* contexto, int) {
  CDlgImportarFormato dlg(Principal(contexto));
  dlg.modo = 1;
  dlg.tipoDatos = 4;
  dlg.DoModal();
}

void MenuArbolCapas(void* contexto, int) { Abrir<CDlgArbolProgreso>(contexto); }
void MenuArbolTransversales(void* contexto, int) { Abrir<CDlgArbolCarpetas>(contexto); }
// The section commands run on a list screen that is never shown.
void MenuNuevoModificados(void*, int) { CDlgArbolCarpetas().NuevoFicheroModificados(); }
void MenuImportarModificados(void*, int) { CDlgArbolCarpetas().ImportarFicheroModificados(); }
void MenuBorrarModificados(void*, int) { CDlgArbolCarpetas().BorrarFicheroModificados(); }
void MenuSeccionSencilla(void*, int) { CDlgArbolCarpetas().GenerarSeccionSencilla(); }
// The alignment's file, then the grade line's; both named, the screen that
// takes the points writes them.
void MenuTomarEje(void* contexto, int) {
  char nombre[256] = "", eje[256] = "", rasante[256] = "";
  if (!SeleccionarFichero(nombre, eje, "Ejes", "eje", CDlgSeleccionFichero::kModoGuardar, "", 0, "")) return;
  if (!SeleccionarFichero(nombre, rasante, "Rasantes", "ras", CDlgSeleccionFichero::kModoGuardar, "", 0, "")) return;
  CDlgTomarEje dlg(Principal(contexto));
  dlg.FijarFicheros(eje, rasante);
  dlg.DoModal();
}
