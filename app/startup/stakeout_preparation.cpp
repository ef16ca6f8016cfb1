#include "app/startup/stakeout_preparation.h"

#include "app/startup/survey_preparation.h"
#include "platform/core/text.h"
#include "project/current_job.h"
#include "project/file_browser_screen.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// The chosen file becomes the job's results component (one rewrite, none
// when it already is) and the file stake-out appends to. A job file that
// cannot be read or rewritten stops the stake-out: the results would go
// to a file the job does not name.
int RecordarResultados(const char* elegido) {
  char actual[kLongitudRutaProyecto] = "";
  const int hay = ObtenerFicheroProyecto(actual, kComponenteResultados, gFicheroProyecto);
  if (hay < 0) return 0;
  if (hay == 0 || !plat::EqualsNoCase(actual, elegido)) {
    if (FijarFicheroProyecto(elegido, kComponenteResultados) != 1) return 0;
  }
  plat::CopyBounded(gFicheroResultados, sizeof gFicheroResultados, elegido);
  return 1;
}

}  // namespace

int PrepararReplanteo() {
  if (!gFicheroResultados[0]) {
    if (!PreguntaSiNo(ObtenerMensaje(1, 5, 193))) return 0;
    char nombre[CDlgSeleccionFichero::kLongitudRuta] = "", ruta[CDlgSeleccionFichero::kLongitudRuta] = "";
    // A cancelled picker still lets the stake-out go on, without results.
    if (SeleccionarFichero(nombre, ruta, "Resultados", "res", CDlgSeleccionFichero::kModoAbrir, "", 0, "") &&
        !RecordarResultados(ruta))
      return 0;
  }
  return PrepararMovilMedicion(1);
}
