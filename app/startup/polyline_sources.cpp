#include "app/startup/polyline_sources.h"

#include <string>

#include "mapview/servicios_mapa.h"
#include "mapview/vista_mapa.h"
#include "platform/ui/wnd.h"
#include "project/current_job.h"
#include "project/data_files.h"
#include "project/job_components.h"
#include "project/job_file.h"
#include "shell/message_boxes.h"

bool HayPolilineasProyecto() {
  bool dibujo = false;
  char ruta[kLongitudRutaProyecto] = {};
  if (ObtenerFicheroProyecto(ruta, kComponenteCartografia, gFicheroProyecto) == 1 && *ruta) {
    std::string cache = ruta;
    if (cache.size() >= 3) cache.replace(cache.size() - 3, 3, "bin");
    dibujo = true;
    if (!ExisteFichero(cache.c_str())) {
      char error[512] = {};
      CWaitCursor espera;
      CImportadorDxf importador;
      if (!importador.Importar(ruta, error)) {
        MensajeError(error);
        dibujo = false;
      }
    }
  }
  if (dibujo) return true;
  CVectorBloques<TextoNombre> shapes(16);
  ObtenerListaShapes(shapes);
  return shapes.Numero() > 0;
}

std::vector<VerticeXYZ> VerticesPolilinea(const InfoEntidad& info) {
  std::vector<VerticeXYZ> v;
  for (int i = 0; i < info.vertices.Numero(); ++i) {
    const VerticePolilinea& p = info.vertices[i];
    v.push_back({p.x, p.y, p.z});
  }
  return v;
}
