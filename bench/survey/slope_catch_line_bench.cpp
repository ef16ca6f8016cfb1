// The slope stake-out's catch line between two sections of a road of 2 000
// sections of 11 points, every 20 m, with a grade line, once a refresh turn.
// The reference walks the 22 000 points once, as each station query does.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/survey/road_sections_fixture.h"
#include "survey/stakeout/slope_catch_line.h"

namespace {

using namespace bench_topografia;

BENCHMARK(ReferenciaUnaPasada)->Unit(benchmark::kMicrosecond);

// Near the road's end, where the walks from the first point are longest.
void EntreSecciones(benchmark::State& state) {
  const CTransversales& t = Carretera();
  const std::vector<ElementoRasante>& r = Rasante();
  const double pk = (kSecciones - 2) * kIntervalo + 7.5;
  PuntoXYZ a, b;
  if (!CalcularLineaTalud(pk, 110.0, 1, 0, "", "", t, r.data(), 2, a, b, nullptr))
    state.SkipWithError("no catch line");
  for (auto _ : state)
    benchmark::DoNotOptimize(CalcularLineaTalud(pk, 110.0, 1, state.range(0), "2", "4", t, r.data(), 2, a, b, nullptr));
}
BENCHMARK(EntreSecciones)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
