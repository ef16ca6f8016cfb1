// The measurement screens' points file: numbering, choosing or creating the
// file, the table, and appending a stored point.
#include <cstdio>
#include <cstring>

#include "gnss/working_values.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/point_table.h"
#include "shell/control_text.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "shell/path_helpers.h"
#include "shell/settings_record.h"
#include "survey/measure/measurement_screen.h"
#include "survey/measure/next_point_number.h"

long CDlgMedicion::SiguienteNumeroPunto(const char* ruta) { return SiguienteNumeroFichero(ruta); }

int CDlgMedicion::AsegurarFicheroPuntos() {
  char ruta[256] = "";
  const int r = ObtenerFicheroProyecto(ruta, kComponentePuntos, gFicheroProyecto);
  if (r < 0) return 0;
  if (r == 1 && ruta[0]) {
    FijarFicheroPuntos(ruta);
    return 1;
  }
  if (!PreguntaSiNo(ObtenerMensaje(1, 8, 48))) return 0;
  char nombre[256] = "";
  if (!SeleccionarFichero(nombre, ruta, "Puntos", "pun", 1, "", 0, "") || !ruta[0]) return 0;
  FijarFicheroProyecto(ruta, kComponentePuntos);
  FijarFicheroPuntos(ruta);
  return 1;
}

void CDlgMedicion::NuevoFicheroPuntos() {
  if (Ocupado()) return;
  SuspenderRefresco();
  char nombre[256] = "", ruta[256] = "";
  if (SeleccionarFichero(nombre, ruta, "Puntos", "pun", 0, "", 0, "") && ruta[0]) {
    if (!ExisteFichero(ruta) && !CrearFicheroVacio(ruta)) {
      MensajeError(ObtenerMensaje(1, 8, 53));
    } else {
      FijarFicheroProyecto(ruta, kComponentePuntos);
      FijarFicheroPuntos(ruta);
      char texto[32];
      std::snprintf(texto, sizeof texto, "%ld", SiguienteNumeroPunto(rutaPuntos_));
      FijarTextoControl(this, ids_.nombre, texto);
    }
  }
  ReanudarRefresco();
}

void CDlgMedicion::MostrarTablaPuntos() {
  SuspenderRefresco();
  {
    CTablaPuntos tabla(rutaPuntos_);
    tabla.FijarMostrarUltimos(true);
    if (!tabla.HayDatos()) {
      char texto[512];
      std::snprintf(texto, sizeof texto, ObtenerMensaje(1, 8, 52), rutaPuntos_);
      MensajeInformacion(texto);
    } else {
      tabla.Mostrar(0);
      tabla.Grabar();
    }
  }
  if (codigos_) codigos_->RellenarCodigos("");
  ReanudarRefresco();
}

int CDlgMedicion::AnadirPuntoFichero(RegistroPunto& registro, bool avisar) {
  // A blank or a tab would split the points line and shift its fields.
  for (char* c = registro.Nombre; *c; ++c)
    if (*c == ' ' || *c == '\t') *c = '_';
  char linea[kLongitudLineaDatos];
  // The append goes through the data files' writer, which starts the record
  // on a line of its own even after a last line without its end.
  if (!FormatearPunto(linea, registro) || AnadirRegistroFichero(rutaPuntos_, kDatosPunto, &registro) != 1) {
    if (avisar) MensajeError(ObtenerMensaje(1, 8, 51));
    return 0;
  }
  ReproducirSonido(gConfiguracion.SonidoGrabacion);
  plat::CopyBounded(ultimoNombre_, sizeof ultimoNombre_, registro.Nombre);
  ++gPuntosGrabados;
  return 1;
}
