/*
 * Adds one stored point to an open map view without redrawing it. The symbol is assigned first,
 * because the point entity takes its symbol and layer from that step; the line builders in lineas
 * then take the point, and the tail of their polylines is added as separate line entities.
 */
#include "survey/measure/stored_point_drawing.h"

#include "mapview/entidades_lineales.h"
#include "mapview/entidades_punto.h"
#include "mapview/vista_mapa.h"
#include "project/code_symbols.h"
#include "shell/message_catalogue.h"

void DibujarPuntoGrabado(CVistaMapa& vista, RegistroPunto& r, const char* rutaCodigos, const ListaCodigos& codigos,
                         ListaLineas& lineas) {
  char capa[256] = "";
  AsignarSimboloPunto(r, rutaCodigos ? rutaCodigos : "", capa, sizeof capa);
  if (r.Simbolo[0] && r.ParametroSimbolo[0]) vista.CrearCapa(capa);
  vista.AnadirEntidad(ObtenerMensaje(0, 4, 134),
                      CEntidadPuntoTopografico::CrearConAtributos(CPunto3D(r.X, r.Y, r.Z), r.Nombre, r.Codigo,
                                                                  r.Simbolo, r.ParametroSimbolo, capa));
  // Only the newest segments are added: the older ones are on the view.
  CrearLineasPorCodigoSeleccion(codigos, r, lineas);
  for (int i = 0; i < lineas.Numero(); ++i) {
    LineaCodigo& l = lineas.Elemento(i);
    if (!l.TienePolilineas()) continue;
    CVectorBloques<CPolilineaGrafica>* polilineas = l.Polilineas();
    const bool cerrada = l.UltimaPolilineaCerrada();
    for (int j = 0; j < polilineas->Numero(); ++j) {
      CPolilineaGrafica& pl = polilineas->Elemento(j);
      const int n = pl.Numero();
      // A single vertex has no segment yet.
      if (n < 2) continue;
      auto Segmento = [&](int a, int b) {
        const VerticeGrafico& p1 = pl.Elemento(a);
        const VerticeGrafico& p2 = pl.Elemento(b);
        auto* e = new CEntidadLinea(CPunto3D(p1.x, p1.y, p1.z), CPunto3D(p2.x, p2.y, p2.z));
        e->FijarColorIndice(l.Color);
        vista.AnadirEntidad(l.Capa, e);
      };
      // A closed polyline gains two segments at its end: with 5 vertices 2-3 and 3-4 are drawn,
      // with 3 vertices just 1-2. An open one gets its last segment alone.
      if (cerrada && n >= 4) Segmento(n - 3, n - 2);
      Segmento(n - 2, n - 1);
    }
  }
}
