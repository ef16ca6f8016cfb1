// The DXF importer of the map view is not part of this build: a drawing is
// refused with a text the caller shows, and nothing is written; no cache
// is read, so the view is left as it was.
#include <cstdio>

#include "mapview/servicios_mapa.h"
#include "shell/message_catalogue.h"

int CImportadorDxf::Importar(const char*, char* error) {
  if (error) std::snprintf(error, 180, "%s", ObtenerMensaje(0, 11, 2));
  return 0;
}

int CImportadorDxf::CargarCache(const char*, CVistaMapa&, CWnd*, int, CProgressCtrl*) { return 0; }
