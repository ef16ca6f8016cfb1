#include "project/component_operations.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/core/text.h"
#include "platform/ui/wnd.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/point_lists.h"
#include "project/typed_access.h"
#include "road/vector_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/message_format.h"

namespace {

const char* Extension(int tipo) {
  const char* e = ExtensionComponente(tipo);
  return e ? e : "";
}

const char* Carpeta(int tipo) { return tipo >= 0 && tipo < kNombresComponentes ? gNombresComponentes[tipo] : ""; }

int Elegir(int tipo, int modo, char* ruta) {
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {};
  return SeleccionarFichero(nombre, ruta, Carpeta(tipo), Extension(tipo), modo, "", 0, "");
}

// The chosen file becomes the kind's: one rewrite of the job file, so a
// failure (its own message) leaves the old entry.
int Registrar(int tipo, const char* ruta) {
  char actual[kLongitudRutaProyecto] = {};
  int r = ObtenerFicheroProyecto(actual, tipo, gFicheroProyecto);
  if (r == -1) return 0;
  if (r == 1 && plat::EqualsNoCase(actual, ruta)) return 1;
  return FijarFicheroProyecto(ruta, tipo) == 1 ? 1 : 0;
}

}  // namespace

int SeleccionarComponente(int tipo) {
  char ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!Elegir(tipo, CDlgSeleccionFichero::kModoAbrir, ruta)) return 0;
  return Registrar(tipo, ruta);
}

int NuevoComponente(int tipo) {
  char ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!Elegir(tipo, CDlgSeleccionFichero::kModoGuardar, ruta)) return 0;
  // A file of that name keeps what it holds: a new component never empties one.
  if (!CrearFicheroVacio(ruta)) {
    MensajeError(ObtenerMensaje(1, 5, 165));
    return 0;
  }
  MensajeInformacion(ObtenerMensaje(1, 8, 69));
  return Registrar(tipo, ruta);
}

int BorrarComponente(int tipo, char* borrado, AdmitirBorrado admitir) {
  if (borrado) borrado[0] = '\0';
  char ruta[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!Elegir(tipo, CDlgSeleccionFichero::kModoAbrir, ruta)) return 0;
  if (admitir && !admitir(ruta)) return 0;
  char pregunta[400];
  FormatearMensaje(pregunta, sizeof pregunta, ObtenerMensaje(1, 5, 186), {ruta});
  if (!PreguntaSiNo(pregunta)) return 0;
  if (!BorrarFichero(ruta)) {
    MensajeError(ObtenerMensaje(1, 5, 168));
    return 0;
  }
  MensajeInformacion(ObtenerMensaje(1, 5, 167));
  if (borrado) plat::CopyBounded(borrado, kLongitudRutaProyecto, ruta);
  char actual[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(actual, tipo, gFicheroProyecto) == 1 && plat::EqualsNoCase(actual, ruta))
    QuitarFicheroProyecto(actual, tipo);
  return 1;
}

int ResultadosAPuntos() {
  char resultados[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(resultados, kComponenteResultados, gFicheroProyecto) != 1) {
    MensajeError(ObtenerMensaje(1, 5, 175));
    return 0;
  }
  char nombre[CDlgSeleccionFichero::kLongitudRuta] = {}, destino[CDlgSeleccionFichero::kLongitudRuta] = {};
  if (!SeleccionarFichero(nombre, destino, Carpeta(kComponentePuntos), Extension(kComponentePuntos),
                          CDlgSeleccionFichero::kModoGuardar, "", 0, ""))
    return 0;
  CVectorBloques<RegistroReplanteo> leidos(1024);
  CVectorBloques<RegistroPunto> puntos(1024);
  {
    CWaitCursor espera;
    char error1[kLongitudTextoError] = {}, error2[kLongitudTextoError] = {};
    if (!LeerFicheroResultados(leidos, resultados, error1, error2)) {
      std::string texto = error1;
      if (*error2) texto += std::string(texto.empty() ? "" : "\n") + error2;
      MensajeError(texto.c_str());
      return 0;
    }
    if (leidos.Numero() == 0) {
      MensajeError(ObtenerMensaje(1, 5, 176));
      return 0;
    }
    for (int i = 0; i < leidos.Numero(); ++i) {
      const RegistroReplanteo& r = leidos[i];
      RegistroPunto p;
      std::snprintf(p.Nombre, sizeof p.Nombre, "%d", i + 1);
      p.X = r.X;
      p.Y = r.Y;
      p.Z = r.Z;
      plat::CopyBounded(p.Codigo, sizeof p.Codigo, std::string(r.NombrePunto) + "(" + r.CodigoPunto + ")");
      if (puntos.Anadir(p) < 0) return 0;
    }
  }
  if (!GrabarFicheroPuntos(destino, puntos)) {
    MensajeError(ObtenerMensaje(1, 5, 177));
    return 0;
  }
  MensajeInformacion(ObtenerMensaje(1, 5, 178));
  return 1;
}

int ComprobarFicheroEje() {
  char ruta[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(ruta, kComponenteEje, gFicheroProyecto) != 1 || !*ruta) return 0;
  CWaitCursor espera;
  VectorEje eje(1024);
  if (!CargarEjeEnVector(&eje, ruta)) {
    MensajeError(ObtenerMensaje(1, 5, 52));
    return 0;
  }
  for (int i = 0; i + 1 < eje.Numero(); ++i) eje[i].Longitud = eje[i + 1].PK - eje[i].PK;
  if (DividirArcosEje(eje) == 0) return 1;
  // The file as it was stays beside it; without that copy it is not rewritten.
  std::string copia = ruta;
  if (copia.size() < 4) return 0;
  copia.replace(copia.size() - 3, 3, "tmp");
  if (!CopiarFicheroTexto(ruta, copia.c_str()) || !GuardarEjeDesdeVector(ruta, eje)) {
    MensajeError(ObtenerMensaje(1, 5, 165));
    return 0;
  }
  return 1;
}
