#pragma once
// What the survey benchmarks set up alike: the program root with both
// message catalogues, a map view, a 100 m window round a point.
#include "bench/mapview/entorno_bench.h"
#include "mapview/vista_mapa.h"
#include "shell/message_catalogue.h"

namespace bench_topografia {

// The map benches' root, with the survey catalogue too.
inline void PrepararRaiz() {
  static bool hecho = false;
  if (hecho) return;
  bench_mapa::PrepararRaiz();
  CargarCatalogoMensajes(1);
  hecho = true;
}

inline void IniciarVista(CVistaMapa& v, int ancho, int alto) {
  v.FijarTamano(ancho, alto);
  v.Inicializar();
  v.Regenerar();
}

// The window 100 m square centred on (x, y), drawn.
inline void Ventana100m(CVistaMapa& v, double x, double y) {
  CCaja caja;
  caja.Fijar(x - 50, y - 50, x + 50, y + 50);
  v.FijarVentana(caja);
  v.AjustarEscala();
  v.AjustarVentanaAEscala();
  v.Redibujar();
}

}  // namespace bench_topografia
