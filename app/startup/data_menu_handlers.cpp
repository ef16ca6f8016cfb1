// The job data menu's commands: each data file chosen, created, deleted or
// imported as the job's, and shown in its map view.
#include <cstring>
#include <string>
#include <vector>

#include "app/exchange/format_import_dialog.h"
#include "app/screens/main_screen.h"
#include "app/startup/map_view_callbacks.h"
#include "app/startup/menu_handlers.h"
#include "app/startup/polyline_sources.h"
#include "gnss/base_geographic_dialog.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "project/component_operations.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/table_screen_hooks.h"
#include "road/fichero_eje.h"
#include "road/perfil_longitudinal.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

CDlgMenuPrincipal* Principal(void* contexto) { return static_cast<CDlgMenuPrincipal*>(contexto); }

bool CsvOPrn(const char* ruta) {
  const std::size_t n = std::strlen(ruta);
  if (n < 4 || ruta[n - 4] != '.') return false;
  const std::string_view e(ruta + n - 3, 3);
  return plat::EqualsNoCase(e, "csv") || plat::EqualsNoCase(e, "prn");
}

// A map view of the job's data, run over the main screen.
void Ver(void* contexto, const char* titulo, AvisoVistaGrafica alCargar, AvisoVista info, void* datos, bool perfil) {
  CDlgVistaGrafica vista(Principal(contexto));
  vista.FijarTituloVista(titulo);
  if (perfil) vista.FijarRecordarVista(0, 1);
  vista.FijarAlCargar(alCargar, contexto);
  vista.m_vista.FijarBotonPropietario(info, datos, 1);
  vista.DoModal();
  LiberarCargadorPerfil();
}

// The element editors on the job's file, a new one from its first element.
void EditarEje() {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroEje(ruta, 1)) return;
  EditarEjesTabla(ruta, -1, ContarRegistrosFichero(ruta) > 0 ? 2 : 1);
}

void EditarRasante() {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroRasante(ruta)) return;
  EditarRasanteTabla(ruta, -1, ContarRegistrosFichero(ruta) > 0 ? 2 : 1);
}

// The import screen for a kind; true when the user made its destination the
// job's file of that kind in place of another one.
bool Importar(void* contexto, int tipo, bool& reemplazado) {
  reemplazado = false;
  CDlgImportarFormato dlg(Principal(contexto));
  dlg.modo = 0;
  dlg.tipoDatos = tipo;
  if (dlg.DoModal() != IDOK || dlg.resultado != 1) return false;
  if (!PreguntaSiNo(ObtenerMensaje(0, 9, 146))) return false;
  char actual[kLongitudRutaProyecto] = {};
  const int r = ObtenerFicheroProyecto(actual, tipo, gFicheroProyecto);
  if (r == -1) return false;
  if (r == 1 && plat::EqualsNoCase(actual, dlg.Destino())) return true;
  if (FijarFicheroProyecto(dlg.Destino().c_str(), tipo) != 1) return false;
  reemplazado = r == 1;
  return true;
}

// A file without data opens in its table or editor, one with data in its view.
template <class SinDatos, class ConDatos>
void AbrirSegunDatos(const char* ruta, SinDatos sinDatos, ConDatos conDatos) {
  if (FicheroSinDatos(ruta) != 0) sinDatos();
  else conDatos();
}

}  // namespace

void MenuVerPuntos(void* contexto, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPuntos(ruta)) return;
  Ver(contexto, ObtenerMensaje(0, 1, 7), VistaPuntosRecargar, VistaPuntosInfo, nullptr, false);
}

void MenuBaseLatitudLongitud(void* contexto, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPuntos(ruta)) return;
  CDlgBaseLatitudLongitud dlg(Principal(contexto));
  dlg.DoModal();
}

void MenuSeleccionarPuntos(void* contexto, int argumento) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, ruta, gNombresComponentes[kComponentePuntos], "pun;prn;csv",
                          CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(0, 6, 119), 6, ""))
    return;
  char actual[kLongitudRutaProyecto] = {};
  const int r = ObtenerFicheroProyecto(actual, kComponentePuntos, gFicheroProyecto);
  if (r == -1) return;
  if (r == 0) {
    FijarFicheroProyecto(ruta, kComponentePuntos);
  } else if (!plat::EqualsNoCase(actual, ruta) && FijarFicheroProyecto(ruta, kComponentePuntos) == 1) {
    AbrirSegunDatos(
        ruta, [&] { MenuTablaPuntos(contexto, argumento); }, [&] { MenuVerPuntos(contexto, argumento); });
  }
  if (CsvOPrn(ruta)) MensajeInformacion(ObtenerMensaje(1, 5, 169));
}

void MenuNuevoPuntos(void* contexto, int argumento) {
  if (NuevoComponente(kComponentePuntos)) MenuTablaPuntos(contexto, argumento);
}

void MenuBorrarPuntos(void*, int) { BorrarComponente(kComponentePuntos); }

void MenuImportarPuntos(void* contexto, int argumento) {
  bool reemplazado = false;
  if (!Importar(contexto, kComponentePuntos, reemplazado)) return;
  if (reemplazado) MenuTablaPuntos(contexto, argumento);
  char ruta[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto) == 1 && CsvOPrn(ruta))
    MensajeInformacion(ObtenerMensaje(1, 5, 169));
}

// The alignment in the array its view tells about, read within the count.
void MenuVerEje(void* contexto, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroEje(ruta, 1)) return;
  std::vector<RegistroEje> eje;
  int cargado = 0;
  {
    CWaitCursor espera;
    cargado = CargarEjeEnLista(eje, ruta);
  }
  if (!cargado) return MensajeError(ObtenerMensaje(1, 5, 52));
  eje.push_back(RegistroEje{});
  gEjeVista = eje.data();
  gNumeroEjeVista = static_cast<int>(eje.size()) - 1;
  Ver(contexto, ObtenerMensaje(0, 2, 84), VistaEjeRecargar, VistaEjeInfo, nullptr, false);
  gEjeVista = nullptr;
  gNumeroEjeVista = 0;
}

void MenuEjeDePolilinea(void* contexto, int) {
  if (!HayPolilineasProyecto()) return MensajeError(ObtenerMensaje(1, 7, 220));
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, eje[CDlgSeleccionFichero::kLongitudRuta] = {};
  char rasante[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, eje, gNombresComponentes[kComponenteEje], "eje", CDlgSeleccionFichero::kModoGuardar,
                          "", 0, ""))
    return;
  if (!SeleccionarFichero(nombre, rasante, gNombresComponentes[kComponenteRasante], "ras",
                          CDlgSeleccionFichero::kModoGuardar, "", 0, ""))
    return;
  CDlgVistaGrafica vista(Principal(contexto));
  vista.FijarAlCargar(VistaPolilineaEjeRecargar, contexto);
  if (vista.DoModal() != IDOK) return;
  InfoEntidad info;
  if (!vista.m_vista.ObtenerInfoEntidad(info)) return;
  const std::vector<VerticeXYZ> v = VerticesPolilinea(info);
  const int n = static_cast<int>(v.size());
  if (EscribirEjeDePolilinea(eje, v.data(), n) == 1 && EscribirRasanteDePolilinea(rasante, v.data(), n) == 1)
    MensajeInformacion(ObtenerMensaje(1, 5, 172));
}

void MenuSeleccionarEje(void* contexto, int argumento) {
  if (!SeleccionarComponente(kComponenteEje)) return;
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroEje(ruta, 1) || !ComprobarFicheroEje()) return;
  AbrirSegunDatos(ruta, [] { EditarEje(); }, [&] { MenuVerEje(contexto, argumento); });
}

void MenuNuevoEje(void*, int) {
  if (NuevoComponente(kComponenteEje)) EditarEje();
}

void MenuBorrarEje(void*, int) { BorrarComponente(kComponenteEje); }

void MenuImportarEje(void* contexto, int argumento) {
  bool reemplazado = false;
  Importar(contexto, kComponenteEje, reemplazado);
  if (ComprobarFicheroEje()) MenuTablaEjes(contexto, argumento);
}

void MenuVerRasante(void* contexto, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroRasante(ruta)) return;
  CPerfilLongitudinal perfil;
  plat::CopyBounded(perfil.fichero, sizeof perfil.fichero, ruta);
  perfil.CargarRasante();
  Ver(contexto, ObtenerMensaje(0, 2, 10), VistaRasanteRecargar, VistaRasanteInfo, &perfil, true);
}

void MenuSeleccionarRasante(void* contexto, int argumento) {
  if (!SeleccionarComponente(kComponenteRasante)) return;
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroRasante(ruta)) return;
  AbrirSegunDatos(ruta, [] { EditarRasante(); }, [&] { MenuVerRasante(contexto, argumento); });
}

void MenuNuevaRasante(void*, int) {
  if (NuevoComponente(kComponenteRasante)) EditarRasante();
}

void MenuBorrarRasante(void*, int) { BorrarComponente(kComponenteRasante); }

void MenuImportarRasante(void* contexto, int argumento) {
  bool reemplazado = false;
  if (Importar(contexto, kComponenteRasante, reemplazado) && reemplazado) MenuTablaRasantes(contexto, argumento);
}

void MenuVerLongitudinal(void* contexto, int) {
  char ruta[kLongitudRutaProyecto];
  const int r = ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto);
  if (r == 0) return MensajeError(ObtenerMensaje(1, 5, 173));
  if (r != 1) return;
  Ver(contexto, "Longitudinal", VistaLongitudinalRecargar, VistaLongitudinalInfo, nullptr, true);
}

void MenuSeleccionarLongitudinal(void* contexto, int argumento) {
  if (!SeleccionarComponente(kComponenteLongitudinal)) return;
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto) != 1) return;
  AbrirSegunDatos(
      ruta, [&] { MenuTablaLongitudinal(contexto, argumento); }, [&] { MenuVerLongitudinal(contexto, argumento); });
}

void MenuNuevoLongitudinal(void* contexto, int argumento) {
  if (NuevoComponente(kComponenteLongitudinal)) MenuTablaLongitudinal(contexto, argumento);
}

void MenuBorrarLongitudinal(void*, int) { BorrarComponente(kComponenteLongitudinal); }

void MenuVerPeraltes(void* contexto, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPeraltes(ruta)) return;
  Ver(contexto, ObtenerMensaje(0, 1, 14), VistaPeraltesRecargar, VistaPeraltesInfo, nullptr, true);
}

void MenuSeleccionarPeraltes(void* contexto, int argumento) {
  if (!SeleccionarComponente(kComponentePeraltes)) return;
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroPeraltes(ruta)) return;
  AbrirSegunDatos(
      ruta, [&] { MenuTablaPeraltes(contexto, argumento); }, [&] { MenuVerPeraltes(contexto, argumento); });
}

void MenuNuevoPeraltes(void* contexto, int argumento) {
  if (NuevoComponente(kComponentePeraltes)) MenuTablaPeraltes(contexto, argumento);
}

void MenuBorrarPeraltes(void*, int) { BorrarComponente(kComponentePeraltes); }
