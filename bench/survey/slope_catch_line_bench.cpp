// The slope stake-out's catch line between two sections of a road of 2 000
// sections of 11 points, every 20 m, with a grade line, once a refresh turn.
// The reference walks the 22 000 points once, as each station query does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "survey/stakeout/slope_catch_line.h"

namespace {

constexpr int kSecciones = 2000, kPuntos = 11;
constexpr double kIntervalo = 20.0;

// A fill section: 1.5 x/y slopes, shoulders, lanes and the axis.
const CTransversales& Carretera() {
  static const CTransversales t = [] {
    CTransversales c;
    const double o[kPuntos] = {-14.0, -9.5, -6.0, -5.0, -3.5, 0.0, 3.5, 5.0, 6.0, 9.5, 14.0};
    const double dz[kPuntos] = {-6.0, -3.0, -0.6, -0.1, -0.07, 0.0, -0.07, -0.1, -0.6, -3.0, -6.0};
    for (int s = 0; s < kSecciones; ++s) {
      for (int i = 0; i < kPuntos; ++i) {
        PuntoTransversal p;
        p.PK = s * kIntervalo;
        p.Desplazamiento = o[i];
        p.Cota = 100.0 + s * 0.01 + dz[i];
        std::snprintf(p.Codigo, sizeof p.Codigo, "%d", i < 5 ? 5 - i : i - 5);
        c.Puntos().Anadir(p);
      }
    }
    return c;
  }();
  return t;
}

std::vector<ElementoRasante> Rasante() {
  ElementoRasante a, b;
  a.PK = 0.0, a.Cota = 100.5;
  b.PK = kSecciones * kIntervalo, b.Cota = 100.5 + kSecciones * 0.01;
  return {a, b};
}

void ReferenciaUnaPasada(benchmark::State& state) {
  const CTransversales& t = Carretera();
  for (auto _ : state) {
    double suma = 0.0;
    for (int i = 0; i < t.Puntos().Numero(); ++i) suma += t.Puntos()[i].Cota;
    benchmark::DoNotOptimize(suma);
  }
}
BENCHMARK(ReferenciaUnaPasada)->Unit(benchmark::kMicrosecond);

// Near the road's end, where the walks from the first point are longest.
void EntreSecciones(benchmark::State& state) {
  const CTransversales& t = Carretera();
  const std::vector<ElementoRasante> r = Rasante();
  const double pk = (kSecciones - 2) * kIntervalo + 7.5;
  PuntoXYZ a, b;
  if (!CalcularLineaTalud(pk, 110.0, 1, 0, "", "", t, r.data(), 2, a, b, nullptr))
    state.SkipWithError("no catch line");
  for (auto _ : state)
    benchmark::DoNotOptimize(CalcularLineaTalud(pk, 110.0, 1, state.range(0), "2", "4", t, r.data(), 2, a, b, nullptr));
}
BENCHMARK(EntreSecciones)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
