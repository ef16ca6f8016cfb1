// The menu commands that show the job's data files as tables.
#include "app/startup/menu_handlers.h"
#include "project/alignment_table.h"
#include "project/code_table.h"
#include "project/data_files.h"
#include "project/grade_line_table.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "project/current_job.h"
#include "project/point_table.h"
#include "project/profile_table.h"
#include "project/results_table.h"
#include "project/superelevation_table.h"
#include "project/table_screen_hooks.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"

namespace {

// Shown in place, then written back when the user accepted it.
template <class Tabla>
void EditarEnTabla(const char* ruta) {
  Tabla t(ruta);
  t.Mostrar(0);
  t.Grabar();
}

}  // namespace

void MenuTablaCodigos(void*, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroCodigos(ruta)) return;
  CTablaCodigos t;
  t.Mostrar(0);
  t.Grabar();
}

void MenuTablaResultados(void*, int) {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroProyecto(ruta, kComponenteResultados, gFicheroProyecto) != 1)
    return MensajeError(ObtenerMensaje(1, 5, 175));
  if (ContarRegistrosFichero(ruta) < 1) return MensajeAviso(ObtenerMensaje(1, 5, 179));
  CTablaResultados t(ruta);
  t.Mostrar(0);
}

void MenuTablaPuntos(void*, int) {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroPuntos(ruta)) EditarEnTabla<CTablaPuntos>(ruta);
}

void MenuTablaPeraltes(void*, int) {
  char ruta[kLongitudRutaProyecto];
  if (ObtenerFicheroPeraltes(ruta)) EditarEnTabla<CTablaPeraltes>(ruta);
}

void MenuTablaLongitudinal(void*, int) {
  char ruta[kLongitudRutaProyecto];
  int r = ObtenerFicheroProyecto(ruta, kComponenteLongitudinal, gFicheroProyecto);
  if (r == 0) return MensajeError(ObtenerMensaje(1, 5, 173));
  if (r == 1) EditarEnTabla<CTablaLongitudinal>(ruta);
}

// Browsed; a chosen row opens the element editor, and the table shows again
// after it with what the editor left in the file.
void MenuTablaEjes(void*, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroEje(ruta, 1)) return;
  CTablaEjes t(ruta);
  t.Mostrar(1);
  while (t.EditarFila) {
    int registros = ContarRegistrosFichero(ruta);
    int fila = t.FilaSeleccionada < 0 ? -1 : t.FilaSeleccionada;
    int modo = registros <= 0 ? 1 : t.FilaSeleccionada == 0 ? 3 : 2;
    if (!EditarEjesTabla(ruta, fila, modo)) return;
    t.Cargar();
    t.Mostrar(1);
  }
}

void MenuTablaRasantes(void*, int) {
  char ruta[kLongitudRutaProyecto];
  if (!ObtenerFicheroRasante(ruta)) return;
  CTablaRasantes t(ruta);
  t.Mostrar(1);
  while (t.EditarFila) {
    bool conRegistros = ContarRegistrosFichero(ruta) > 0;
    if (!EditarRasanteTabla(ruta, conRegistros ? t.FilaSeleccionada : -1, conRegistros ? 3 : 1)) return;
    t.Cargar();
    t.Mostrar(1);
  }
}
