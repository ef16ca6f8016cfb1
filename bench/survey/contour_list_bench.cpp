// A contour's point list on a job of 100 000 points. The reference walks
// the range number by number, each with a search from the end of the file;
// the list reader builds one name table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <strings.h>
#include <vector>

#include "survey/contour_points.h"

namespace {

const std::vector<RegistroPunto>& Obra() {
  static const std::vector<RegistroPunto> p = [] {
    std::vector<RegistroPunto> v(100000);
    for (std::size_t i = 0; i < v.size(); ++i) {
      std::snprintf(v[i].Nombre, sizeof v[i].Nombre, "%zu", i + 1);
      v[i].X = 440000.0 + static_cast<double>(i % 400), v[i].Y = 4474000.0 + static_cast<double>(i / 400);
    }
    return v;
  }();
  return p;
}

// The range 1-10000, number by number, each from the last record back.
std::vector<int> PorNumero(const std::vector<RegistroPunto>& p, long a, long b) {
  std::vector<int> r;
  char nombre[32];
  for (long k = a; k <= b; ++k) {
    std::snprintf(nombre, sizeof nombre, "%ld", k);
    for (int i = static_cast<int>(p.size()) - 1; i >= 0; --i)
      if (strcasecmp(p[static_cast<std::size_t>(i)].Nombre, nombre) == 0) {
        r.push_back(i);
        break;
      }
  }
  return r;
}

void ReferenciaPorNumero(benchmark::State& state) {
  const std::vector<RegistroPunto>& p = Obra();
  for (auto _ : state) benchmark::DoNotOptimize(PorNumero(p, 1, 10000));
}
BENCHMARK(ReferenciaPorNumero)->Unit(benchmark::kMillisecond)->Iterations(1);

void TablaDeNombres(benchmark::State& state) {
  const std::vector<RegistroPunto>& p = Obra();
  if (IndicesListaPuntos("1-10000", p.data(), static_cast<int>(p.size())) != PorNumero(p, 1, 10000))
    state.SkipWithError("the name table and the reference disagree");
  for (auto _ : state) benchmark::DoNotOptimize(IndicesListaPuntos("1-10000", p.data(), static_cast<int>(p.size())));
}
BENCHMARK(TablaDeNombres)->Unit(benchmark::kMillisecond);

}  // namespace
