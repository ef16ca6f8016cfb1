// One refresh turn of the station-and-offset stake-out in station mode: the
// rover projected onto a 1 000-element alignment, the design elevation
// from 2 000 cross sections, the status texts and the map's position
// marker over 100 000 entities. Beside it, in the same run, the same turn
// with the projection scanning every element, and the projection alone
// both ways.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/survey/survey_bench_setup.h"
#include "mapview/entidades_punto.h"
#include "platform/core/paths.h"
#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "road/tests/alignment_fixture.h"
#include "road/transversales.h"
#include "shell/message_format.h"
#include "survey/stakeout/design_elevation.h"
#include "survey/stakeout/guidance.h"

namespace {

struct Obra {
  std::vector<RegistroEje> eje;
  CTransversales transversales;
  CVistaMapa vista;
  std::vector<CPunto3D> rover;  // a walk along the road, 0.4 m steps
  std::vector<double> pk;
};

Obra& LaObra() {
  static Obra* o = [] {
    bench_topografia::PrepararRaiz();
    const std::string raiz = plat::RootFolder();

    auto* obra = new Obra;
    obra->eje = fixture::EjeLargo(1000).registros;
    const int n = static_cast<int>(obra->eje.size());
    CompletarLongitudesEje(obra->eje.data(), n);
    {
      // 2 000 sections every 40 m: a 2 % crown to 5 m, a kerb to 6 m.
      std::ofstream f(raiz + "/secciones.tra", std::ios::binary);
      for (int k = 0; k < 2000; ++k) {
        const double s = 40.0 * k, z = 600.0 + 0.01 * k;
        char l[400];
        std::snprintf(l, sizeof l,
                      "%0.3f -6.000 %0.3f BORDE\r\n%0.3f -5.000 %0.3f CALZADA\r\n%0.3f 0.000 %0.3f EJE\r\n"
                      "%0.3f 5.000 %0.3f CALZADA\r\n%0.3f 6.000 %0.3f BORDE\r\n",
                      s, z + 0.1, s, z - 0.1, s, z, s, z - 0.1, s, z + 0.1);
        f << l;
      }
    }
    obra->transversales.LeerFichero("\\secciones.tra");
    for (int k = 0; k < 4096; ++k) {
      const double pk = 5000.0 + 0.4 * k;
      CPunto3D p;
      double az, radio;
      PuntoEnEje(n, obra->eje.data(), pk, 2.5, p, az, radio);
      obra->rover.push_back(p);
      obra->pk.push_back(std::floor(pk / 20.0) * 20.0);  // the target station of that stretch
    }
    CVistaMapa& v = obra->vista;
    bench_topografia::IniciarVista(v, 240, 208);
    const CPunto3D& c = obra->rover[0];
    unsigned k = 12345;
    auto azar = [&] {
      k = k * 1103515245u + 12345u;
      return static_cast<double>((k >> 8) % 1000000) / 100.0 - 5000.0;
    };
    for (int i = 0; i < 100000; ++i)
      v.AnadirEntidad(ObtenerMensaje(0, 4, 134),
                      new CEntidadPuntoTopografico(CPunto3D(c.x + azar(), c.y + azar(), 100), "P", "C"));
    bench_topografia::Ventana100m(v, c.x, c.y);
    return obra;
  }();
  return *o;
}

// What the screen does in one turn; 1 when the rover projected.
int Turno(Obra& o, std::size_t i, bool ventanaYCache, std::string& estado) {
  const CPunto3D& p = o.rover[i % o.rover.size()];
  const double pkObjetivo = o.pk[i % o.pk.size()], desplazamientoObjetivo = 2.0;
  RegistroEje r;
  double d = 0.0;
  const int n = static_cast<int>(o.eje.size());
  if (!PKDesplazamientoDePunto(p, n, o.eje.data(), r, d, ventanaYCache, ventanaYCache)) return 0;
  DatosProyectoReplanteo datos;
  datos.transversales = &o.transversales;
  double cota = kSinValorReplanteo;
  TextosTransversal textos;
  CotaProyectoEnPKDesplazamiento(cota, textos, 0.0, pkObjetivo, desplazamientoObjetivo, datos);
  char objetivo[300], linea[300];
  FormatearMensaje(objetivo, sizeof objetivo, ObtenerMensaje(1, 9, 12), {pkObjetivo, desplazamientoObjetivo});
  FormatearMensaje(linea, sizeof linea, ObtenerMensaje(1, 9, 13), {r.PK, 650.0});
  std::string guiado, diferencia;
  int l = 0, a = 0;
  FormatearGuiadoPK(guiado, r.PK, pkObjetivo, d, desplazamientoObjetivo, 0.02, 0.02, l, a);
  FormatearDiferenciaCota(diferencia, 650.0, cota, ObtenerMensaje(0, 8, 157), 0.02);
  estado = std::string("(PK) ") + objetivo + "\n" + linea + guiado + " " + diferencia;
  o.vista.ActualizarPosicion(CPunto3D(p.x, p.y, 650.0), 0.0);
  return 1;
}

// Arg 1: the projection with its window and the cache of the last one, as
// the screen asks; arg 0, the reference, scans every element.
void TurnoModoPK(benchmark::State& state) {
  Obra& o = LaObra();
  const bool rapida = state.range(0) != 0;
  VaciarCacheProyeccion();
  std::size_t i = 0;
  std::string estado;
  for (auto _ : state) benchmark::DoNotOptimize(Turno(o, i++, rapida, estado));
  state.counters["puntos_seccion"] = o.transversales.Puntos().Numero();
}
BENCHMARK(TurnoModoPK)->ArgName("window_and_cache")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void ProyeccionModoPK(benchmark::State& state) {
  Obra& o = LaObra();
  const bool rapida = state.range(0) != 0;
  const int n = static_cast<int>(o.eje.size());
  VaciarCacheProyeccion();
  std::size_t i = 0;
  for (auto _ : state) {
    RegistroEje r;
    double d;
    benchmark::DoNotOptimize(
        PKDesplazamientoDePunto(o.rover[i++ % o.rover.size()], n, o.eje.data(), r, d, rapida, rapida));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProyeccionModoPK)->ArgName("window_and_cache")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
