// The job menu's commands for local systems, code libraries, surfaces, the
// drawing and the results file.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/screens/main_screen.h"
#include "app/startup/map_view_callbacks.h"
#include "app/startup/menu_handlers.h"
#include "gnss/antenna_height_dialog.h"
#include "gnss/receiver_systems.h"
#include "mapview/dlg_vista_grafica.h"
#include "mapview/servicios_mapa.h"
#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "project/component_operations.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_crs.h"
#include "project/job_file.h"
#include "road/superficie.h"
#include "shell/field_validation.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/program_folders.h"

namespace {

CDlgMenuPrincipal* Principal(void* contexto) { return static_cast<CDlgMenuPrincipal*>(contexto); }

using Ruta = char[CDlgSeleccionFichero::kLongitudRuta];

// The path with its last three characters replaced.
std::string ConExtension(const char* ruta, const char* extension) {
  std::string r = ruta;
  if (r.size() >= 3) r.replace(r.size() - 3, 3, extension);
  return r;
}

bool TerminaEn(const std::string& ruta, const char* extension) {
  const std::size_t n = std::strlen(extension);
  return ruta.size() > n && ruta[ruta.size() - n - 1] == '.' &&
         plat::EqualsNoCase(std::string_view(ruta).substr(ruta.size() - n), extension);
}

// The results stake-out appends to follow the job's component.
void ActualizarResultados() {
  char ruta[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(ruta, kComponenteResultados, gFicheroProyecto) != 1) ruta[0] = '\0';
  plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, ruta);
}

// The job's drawing (kind 10), with (1,5,180) when there is none.
bool Dibujo(char* ruta) {
  if (ObtenerFicheroProyecto(ruta, kComponenteCartografia, gFicheroProyecto) == 1 && *ruta) return true;
  MensajeError(ObtenerMensaje(1, 5, 180));
  return false;
}

// The shipped libraries of both languages stay, whichever is in force.
bool EsBibliotecaPorDefecto(const char* ruta) {
  for (const char* idioma : {"es", "en"}) {
    const std::string defecto = std::string(gCarpetaDatos) + idioma + "\\qov.bdc";
    if (plat::EqualsNoCase(defecto, ruta)) return true;
  }
  return plat::EqualsNoCase(std::string(gCarpetaDatosIdioma) + "qov.bdc", ruta);
}

bool AdmitirBorradoCodigos(const char* ruta) {
  if (!EsBibliotecaPorDefecto(ruta)) return true;
  MensajeError(ObtenerMensaje(0, 10, 15));
  return false;
}

// A name typed for a file in the job's folder: no folder of its own.
bool NombreEnCarpeta(const std::string& nombre) {
  return !nombre.empty() && EsNombreValido(nombre.c_str()) && nombre.find('/') == std::string::npos &&
         nombre.find("..") == std::string::npos && nombre.find('\t') == std::string::npos;
}

}  // namespace

void MenuCargarSistemaLocal(void*, int) {
  Ruta nombre = {}, ruta = {};
  if (!SeleccionarFichero(nombre, ruta, "NTR", "ntr", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(1, 9, 222), 0,
                          gCarpetaProyecto))
    return;
  const std::string destino = std::string(gCarpetaProyecto) + nombre + ".ntr";
  // The job's own copy is the chosen file itself: nothing to copy.
  if (!plat::EqualsNoCase(destino, ruta)) {
    if (ExisteFichero(destino.c_str()) && !PreguntaSiNo(ObtenerMensaje(1, 8, 215))) return;
    // Whole or not at all: a failed copy leaves the job's copy as it was.
    if (!CopiarFicheroTexto(ruta, destino.c_str())) return MensajeError(ObtenerMensaje(1, 8, 213));
  }
  CargarSistemaLocalNTR(ruta, 1);
}

void MenuBorrarSistemaLocal(void*, int) {
  Ruta nombre = {}, ruta = {};
  if (!SeleccionarFichero(nombre, ruta, "NTR", "ntr", CDlgSeleccionFichero::kModoAbrir, ObtenerMensaje(1, 9, 223), 0,
                          gCarpetaProyecto))
    return;
  SistemaCoordenadasProyecto s;
  IniciarSistemaCoordenadasProyecto(s);
  const int leido = LeerSistemaCoordenadasProyecto(s);
  const std::string enUso = std::string(gCarpetaProyecto) + s.SistemaLocal + ".ntr";
  LiberarSistemaCoordenadasProyecto(s);
  if (!leido) return;
  if (plat::EqualsNoCase(enUso, ruta)) return MensajeAviso(ObtenerMensaje(1, 5, 25));
  if (!PreguntaSiNo(ObtenerMensaje(1, 5, 26))) return;
  if (BorrarFichero(ruta)) MensajeInformacion(ObtenerMensaje(1, 5, 167));
  else MensajeError(ObtenerMensaje(1, 5, 27));
}

void MenuSeleccionarCodigos(void*, int) {
  Ruta nombre = {}, ruta = {};
  if (!SeleccionarFichero(nombre, ruta, gNombresComponentes[kComponenteCodigos], "bdc",
                          CDlgSeleccionFichero::kModoAbrir, "", 0, ""))
    return;
  char actual[kLongitudRutaProyecto] = {};
  const int r = ObtenerFicheroProyecto(actual, kComponenteCodigos, gFicheroProyecto);
  if (r == -1 || (r == 1 && plat::EqualsNoCase(actual, ruta))) return;
  FijarFicheroProyecto(ruta, kComponenteCodigos);
}

// The job's library saved under a new name in the job's folder, with its
// symbols; the job changes to it only once both copies are made.
void MenuNuevaBibliotecaCodigos(void* contexto, int) {
  char actual[kLongitudRutaProyecto] = {};
  if (!ObtenerFicheroCodigos(actual)) return;
  CDlgAlturaAntena dlg(Principal(contexto));
  plat::CopyBounded(dlg.Titulo, sizeof dlg.Titulo, ObtenerMensaje(0, 10, 12));
  plat::CopyBounded(dlg.Etiqueta, sizeof dlg.Etiqueta, ObtenerMensaje(0, 6, 22));
  std::string trabajo = gFicheroProyecto;
  trabajo = trabajo.substr(trabajo.find_last_of("\\/") == std::string::npos ? 0 : trabajo.find_last_of("\\/") + 1);
  trabajo = trabajo.substr(0, trabajo.rfind('.'));
  plat::CopyBounded(dlg.Valor, sizeof dlg.Valor, trabajo);
  if (dlg.DoModal() != IDOK || !dlg.Valor[0]) return;
  if (!NombreEnCarpeta(dlg.Valor)) return MensajeAviso(ObtenerMensaje(1, 5, 137));
  std::string carpeta = gFicheroProyecto;
  const std::size_t barra = carpeta.find_last_of('\\');
  carpeta = barra == std::string::npos ? std::string() : carpeta.substr(0, barra + 1);
  const std::string nueva = carpeta + dlg.Valor + ".bdc";
  if (plat::EqualsNoCase(nueva, actual)) return MensajeError(ObtenerMensaje(0, 10, 13));
  if (!CopiarFicheroTexto(actual, nueva.c_str())) return MensajeError(ObtenerMensaje(0, 10, 46));
  // A library without symbols is copied alone; symbols that are there and
  // cannot be copied keep the job on its own library.
  const std::string simbolos = ConExtension(actual, "smb");
  if (ExisteFichero(simbolos.c_str()) &&
      !CopiarFicheroTexto(simbolos.c_str(), ConExtension(nueva.c_str(), "smb").c_str()))
    return MensajeError(ObtenerMensaje(0, 10, 46));
  if (FijarFicheroProyecto(nueva.c_str(), kComponenteCodigos) != 1) return;
  MensajeError(ObtenerMensaje(0, 10, 14));
}

void MenuNuevoFicheroCodigos(void* contexto, int argumento) {
  if (NuevoComponente(kComponenteCodigos)) MenuTablaCodigos(contexto, argumento);
}

// Another library than the shipped ones goes with its own symbols file.
void MenuBorrarCodigos(void*, int) {
  char borrado[kLongitudRutaProyecto] = {};
  if (!BorrarComponente(kComponenteCodigos, borrado, AdmitirBorradoCodigos)) return;
  const std::string simbolos = ConExtension(borrado, "smb");
  if (TerminaEn(simbolos, "smb") && ExisteFichero(simbolos.c_str())) BorrarFichero(simbolos.c_str());
}

void MenuVerSuperficie(void* contexto, int) {
  char ruta[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(ruta, kComponenteSuperficie, gFicheroProyecto) != 1 || !*ruta)
    return MensajeError(ObtenerMensaje(1, 5, 182));
  CSuperficie superficie;
  {
    CWaitCursor espera;
    superficie.Leer(ruta);
  }
  CDlgVistaGrafica vista(Principal(contexto));
  vista.FijarTituloVista(ObtenerMensaje(0, 1, 36));
  vista.FijarAlCargar(VistaSuperficieRecargar, &superficie);
  vista.m_vista.FijarBotonPropietario(VistaSuperficieCota, &superficie, 1);
  vista.DoModal();
}

void MenuSeleccionarSuperficie(void*, int) { SeleccionarComponente(kComponenteSuperficie); }
void MenuBorrarSuperficie(void*, int) { BorrarComponente(kComponenteSuperficie); }

void MenuVerCartografia(void* contexto, int) {
  char ruta[kLongitudRutaProyecto] = {};
  if (!Dibujo(ruta)) return;
  CDlgVistaGrafica vista(Principal(contexto));
  vista.FijarTituloVista(ObtenerMensaje(0, 1, 17));
  vista.FijarAlCargar(VistaCartografiaRecargar, nullptr);
  vista.m_vista.FijarBotonPropietario(VistaCartografiaInfo, nullptr, 1);
  vista.DoModal();
}

void MenuImportarDxf(void*, int) {
  Ruta nombre = {}, ruta = {};
  if (!SeleccionarFichero(nombre, ruta, gNombresComponentes[kComponenteCartografia], "dxf",
                          CDlgSeleccionFichero::kModoAbrir, "", 0, ""))
    return;
  char error[512] = {};
  int hecho = 0;
  {
    CWaitCursor espera;
    CImportadorDxf importador;
    hecho = importador.Importar(ruta, error);
  }
  if (!hecho) return MensajeError(error);
  if (FijarFicheroProyecto(ruta, kComponenteCartografia) != 1) return;
  // The next map shows the new drawing's layers.
  CVistaMapa::BorrarListaCapasGuardada();
}

// Only the cache of a drawing is deleted: a job file naming anything else
// does not turn into a deletion of that file.
void MenuBorrarCacheDxf(void*, int) {
  char ruta[kLongitudRutaProyecto] = {};
  if (!Dibujo(ruta)) return;
  const std::string dibujo = ruta;
  if (!TerminaEn(dibujo, "dxf") && !TerminaEn(dibujo, "flx")) return MensajeError(ObtenerMensaje(1, 5, 180));
  const std::string cache = ConExtension(ruta, "bin");
  if (ExisteFichero(cache.c_str())) BorrarFichero(cache.c_str());
  QuitarFicheroProyecto(ruta, kComponenteCartografia);
}

void MenuConvertirResultados(void*, int) { ResultadosAPuntos(); }

void MenuSeleccionarResultados(void* contexto, int argumento) {
  if (!SeleccionarComponente(kComponenteResultados)) return;
  ActualizarResultados();
  MenuTablaResultados(contexto, argumento);
}

void MenuNuevoResultados(void*, int) {
  NuevoComponente(kComponenteResultados);
  ActualizarResultados();
}

void MenuBorrarResultados(void*, int) {
  BorrarComponente(kComponenteResultados);
  ActualizarResultados();
}
