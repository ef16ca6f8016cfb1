// Station/offset on a long alignment: the stake-out asks once every 500 ms;
// the map and profile views ask for many points at a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "road/evaluacion_eje.h"
#include "road/proyeccion_eje.h"
#include "road/tests/alignment_fixture.h"

namespace {

// 1000 elements: straight, clothoid, arc, clothoid, repeated with turns to
// both sides, at survey-size coordinates.
const fixture::Eje& EjeLargo() {
  static const fixture::Eje eje = [] {
    std::vector<fixture::Elemento> el;
    for (int k = 0; el.size() < 1000; ++k) {
      const double R = (k % 2 ? 1 : -1) * (250.0 + 50 * (k % 5));
      el.push_back({kEjeRecta, 120, 0});
      el.push_back({kEjeClotoide, 60, R});
      el.push_back({kEjeArco, 90, R});
      el.push_back({kEjeClotoide, 60, 0});
    }
    return fixture::Construir(450000, 4500000, 20, 0, el);
  }();
  return eje;
}

void PuntoEnEjeLargo(benchmark::State& state) {
  std::vector<RegistroEje> r = EjeLargo().registros;
  const int n = static_cast<int>(r.size());
  const double largo = r.back().PK;
  double pk = 0;
  for (auto _ : state) {
    CPunto3D p;
    double az, radio;
    pk = std::fmod(pk + 37.77, largo);
    benchmark::DoNotOptimize(PuntoEnEje(n, r.data(), pk, 3.5, p, az, radio));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PuntoEnEjeLargo);

void ProyeccionEjeLargo(benchmark::State& state) {
  std::vector<RegistroEje> r = EjeLargo().registros;
  const int n = static_cast<int>(r.size());
  const double largo = r.back().PK;
  const bool cache = state.range(0) != 0;
  // Points along the road as a rover walks it (0.4 m steps) or scattered.
  std::vector<CPunto3D> puntos;
  for (int k = 0; k < 4096; ++k) {
    const double pk = cache ? std::fmod(5000 + 0.4 * k, largo) : std::fmod(k * 977.3, largo);
    CPunto3D p;
    double az, radio;
    PuntoEnEje(n, r.data(), pk, cache ? 2.5 : (k % 7) - 3.0, p, az, radio);
    puntos.push_back(p);
  }
  VaciarCacheProyeccion();
  size_t k = 0;
  for (auto _ : state) {
    RegistroEje res;
    double d;
    benchmark::DoNotOptimize(PKDesplazamientoDePunto(puntos[k++ % puntos.size()], n, r.data(), res, d, cache, true));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ProyeccionEjeLargo)->Arg(0)->Arg(1);

}  // namespace
