#include "app/screens/program_screens.h"

#include <cstdio>
#include <memory>

#include "app/exports/observation_viewer.h"
#include "app/lists/image_list_screen.h"
#include "app/lists/section_list_screen.h"
#include "app/screens/job_start_screen.h"
#include "app/screens/main_screen.h"
#include "app/screens/splash_screen.h"
#include "app/startup/application.h"
#include "app/startup/job_components_screen.h"
#include "app/startup/job_life_cycle.h"
#include "app/startup/job_properties_screen.h"
#include "app/startup/map_view_callbacks.h"
#include "crsui/job_crs_dialog.h"
#include "gnss/continuous_recording_dialog.h"
#include "gnss/coordinate_entry.h"
#include "gnss/precision_warning.h"
#include "mapview/dlg_capas_shape.h"
#include "platform/automation/automation.h"
#include "platform/ui/window.h"
#include "project/file_browser_screen.h"
#include "project/point_selection.h"
#include "project/table_screen_hooks.h"
#include "shell/screens/font_chooser.h"
#include "survey/continuous/continuous_survey_screen.h"
#include "survey/continuous/profile_graph_hook.h"
#include "survey/contour_dialog.h"
#include "survey/contour_picker.h"
#include "survey/coordinate_entry_dialog.h"
#include "survey/measure/point_survey_screen.h"
#include "survey/panels/cross_section_panel.h"
#include "survey/precision_warning_dialog.h"
#include "survey/road_editors/alignment_editor.h"
#include "survey/road_editors/grade_line_editor.h"
#include "survey/road_editors/simple_sections_screen.h"
#include "survey/road_recording/alignment_recording_screen.h"
#include "survey/section_code_picker.h"
#include "survey/stakeout/slope_stakeout_screen.h"
#include "survey/stakeout/survey_screen_hook.h"

namespace {

bool Apaisada() { return GetSystemMetrics(SM_CXSCREEN) > GetSystemMetrics(SM_CYSCREEN); }

PantallasAplicacion Pantallas(std::function<void(const char*)> antes) {
  PantallasAplicacion p;
  p.presentacion = [antes] {
    if (antes) antes("presentacion");
    CDlgPresentacion dlg;
    dlg.DoModal();
  };
  p.inicioProyecto = [antes] {
    if (antes) antes("inicio");
    CDlgProyectoInicio dlg;
    return static_cast<int>(dlg.DoModal());
  };
  p.menuPrincipal = [antes] {
    if (antes) antes("principal");
    CDlgMenuPrincipal dlg;
    dlg.DoModal();
  };
  p.pantallaApaisada = Apaisada;
  // The wait cursor lives while the catalogues load.
  auto cursor = std::make_shared<std::unique_ptr<CWaitCursor>>();
  p.cursorEspera = [cursor](bool mostrar) {
    if (mostrar) *cursor = std::make_unique<CWaitCursor>();
    else cursor->reset();
  };
  return p;
}

// The file browser in the hooks' shape: the caller's extension, no filter
// kind, the mode's own title.
int ElegirFichero(char* ruta, const char* carpeta, const char* extension, bool guardar, const char* inicio) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta];
  return SeleccionarFichero(nombre, ruta, carpeta, extension,
                            guardar ? CDlgSeleccionFichero::kModoGuardar : CDlgSeleccionFichero::kModoAbrir, "", 0,
                            inicio);
}

// The job life cycle's file browser and properties screen (in its mode for
// a new job), the properties' coordinate-system screen, and the components
// screen's file browser.
void InstalarDialogosProyecto() {
  DialogosProyecto d;
  d.seleccionarFichero = ElegirFichero;
  d.propiedadesProyecto = [](bool nuevo) {
    CDlgPropiedadesProyecto dlg;
    dlg.FijarProyectoNuevo(nuevo);
    return dlg.DoModal() == IDOK;
  };
  FijarDialogosProyecto(std::move(d));
  // The job's systems: a projected CRS, so the kind is fixed.
  FijarDialogoSistemasProyecto([](const char* titulo, CodigosSRC& codigos) {
    CDlgDatosSRC dlg(titulo, 1, 2, codigos.SRC, codigos.Transformacion, codigos.SRCVertical,
                     codigos.TransformacionVertical);
    if (dlg.DoModal() != IDOK) return false;
    codigos = dlg.Codigos();
    return true;
  });
  DialogosComponentes c;
  c.seleccionarFichero = ElegirFichero;
  c.shapes = [] {
    CDlgCapasShape dlg(nullptr);
    dlg.DoModal();
  };
  c.transversales = [] {
    CDlgArbolCarpetas dlg;
    dlg.DoModal();
  };
  c.imagenes = [] {
    CDlgArbolProgreso dlg;
    dlg.DoModal();
  };
  FijarDialogosComponentes(std::move(c));
}

// The job data menu's profile view: same load, same point information.
void VerPerfilLongitudinal(CWnd* padre, const char* titulo) {
  CDlgVistaGrafica vista(padre);
  vista.FijarTituloVista(titulo);
  vista.FijarRecordarVista(0, 1);
  vista.FijarAlCargar(VistaLongitudinalRecargar, nullptr);
  vista.m_vista.FijarBotonPropietario(VistaLongitudinalInfo, nullptr, 1);
  vista.DoModal();
  LiberarCargadorPerfil();
}

}  // namespace

void InstalarPantallasPrograma() {
  FijarPantallasAplicacion(Pantallas(nullptr));
  InstalarDialogosProyecto();
  FijarSeleccionPuntosTabla([](CVectorBloques<RegistroPunto>& puntos) { return SeleccionarPuntos(nullptr, puntos); });
  FijarObservacionesPuntoTabla([](const char* nombre) { MostrarVisorObservaciones(nombre, nullptr); });
  FijarSelectorSimboloTabla([](std::string& simbolo, std::string& fuente) { ElegirFuenteSimbolo(fuente, simbolo); });
  FijarAvisoPrecision(MostrarAvisoPrecision);
  FijarEntradaCoordenadas(PedirCoordenadasDialogo);
  FijarElegirContorno(ElegirContornoPuntos);
  FijarEditorEjesTabla([](const char* ruta, int elemento, int modo) {
    CDlgEdicionEjes dlg(nullptr);
    std::snprintf(dlg.ruta, sizeof dlg.ruta, "%s", ruta ? ruta : "");
    dlg.elemento = elemento;
    dlg.modo = modo;
    dlg.DoModal();
  });
  FijarEditorRasanteTabla([](const char* ruta, int elemento, int modo) {
    CDlgEdicionRasante dlg(nullptr);
    std::snprintf(dlg.ruta, sizeof dlg.ruta, "%s", ruta ? ruta : "");
    dlg.elemento = elemento;
    dlg.modo = modo;
    dlg.DoModal();
  });
  FijarGeneradorSeccionSencilla(GenerarSeccionSencillaDialogo);
  FijarPantallaLevantamiento([](CWnd* padre) { AbrirLevantamientoPuntos(padre, true); });
  FijarPantallaGrabacionEje(AbrirGrabacionEje);
  FijarReplanteoTaludes(EjecutarReplanteoTaludes);
  FijarLevantamientoContinuo(AbrirLevantamientoContinuo);
  FijarVistaPerfilLongitudinal(VerPerfilLongitudinal);
  FijarElegirCodigoTransversal(ElegirCodigoPanelTransversales);
  FijarElegirPuntoTransversal(ElegirPuntoPanelTransversales);
}

int CapturarPantallasPrograma(const std::string& carpeta) {
  namespace a = plat::automation;
  a::Session sesion;
  a::SetFailureHandler([](const std::string&) {});
  InstalarDialogosProyecto();
  FijarPantallasAplicacion(Pantallas([carpeta](const char* pantalla) {
    std::string p = pantalla;
    a::Script s;
    if (p == "presentacion") {
      s.Capture(carpeta + "/splash.png").Advance(CDlgPresentacion::kDuracionMs);
    } else if (p == "inicio") {
      s.Capture(carpeta + "/job_start.png").Close();
    } else {
      // Enter runs the highlighted first button: the job menu.
      s.Advance(600).Capture(carpeta + "/main.png").PressKey(VK_RETURN);
      s.Do([carpeta] { a::CapturePng(carpeta + "/menu.png"); }, a::Script::Kind::Popup);
      s.DismissPopup().Close().AnswerBox(IDYES);
    }
    a::Run(std::move(s));
  }));
  return EjecutarAplicacion("\\Fieldora.exe");
}
