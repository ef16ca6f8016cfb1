// The stake-out along a polyline of the drawing or a shapefile: the picked
// line becomes an alignment and a grade line of its own for the
// station-and-offset stake-out. The job is never rewritten for it; the two
// files live in the program's temporary folder only while the stake-out runs.
#include <vector>

#include "app/screens/main_screen.h"
#include "app/startup/map_view_callbacks.h"
#include "app/startup/menu_handlers.h"
#include "app/startup/polyline_sources.h"
#include "app/startup/private_temporary_file.h"
#include "app/startup/stakeout_preparation.h"
#include "app/startup/survey_preparation.h"
#include "mapview/dlg_vista_grafica.h"
#include "road/fichero_eje.h"
#include "shell/message_boxes.h"
#include "shell/message_catalogue.h"
#include "survey/stakeout/station_offset_setup.h"

void MenuReplanteoPolilinea(void* contexto, int) {
  if (!PrepararReplanteo()) return;
  if (!HayPolilineasProyecto()) return MensajeError(ObtenerMensaje(1, 7, 220));
  CDlgMenuPrincipal* principal = static_cast<CDlgMenuPrincipal*>(contexto);
  InfoEntidad info;
  {
    CDlgVistaGrafica vista(nullptr);
    vista.FijarAlCargar(VistaPolilineaReplanteoRecargar, contexto);
    if (vista.DoModal() != IDOK || !vista.m_vista.ObtenerInfoEntidad(info)) return;
  }
  const std::vector<VerticeXYZ> v = VerticesPolilinea(info);
  const int n = static_cast<int>(v.size());
  CFicheroTemporal eje, rasante;
  if (!eje.Crear("eje") || !rasante.Crear("ras")) return MensajeError(ObtenerMensaje(1, 8, 76));
  if (EscribirEjeDePolilinea(eje.Ruta(), v.data(), n) != 1 || EscribirRasanteDePolilinea(rasante.Ruta(), v.data(), n) != 1)
    return;
  RefrescoSuspendido suspendido(principal);
  CDlgPKDesplazamiento dlg(principal);
  dlg.FijarLineaDibujada(true);
  dlg.FijarFicheros(eje.Ruta(), rasante.Ruta());
  dlg.DoModal();
}
