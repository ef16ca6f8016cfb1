#pragma once
// The road of the slope benchmarks: 2 000 fill sections of 11 points, every
// 20 m, with its grade line, and the reference walk over its points.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "road/elemento_rasante.h"
#include "road/transversales.h"

namespace bench_topografia {

constexpr int kSecciones = 2000, kPuntosSeccion = 11;
constexpr double kIntervalo = 20.0;

// A fill section: 1.5 x/y slopes, shoulders, lanes and the axis.
inline const CTransversales& Carretera() {
  static const CTransversales t = [] {
    CTransversales c;
    const double o[kPuntosSeccion] = {-14.0, -9.5, -6.0, -5.0, -3.5, 0.0, 3.5, 5.0, 6.0, 9.5, 14.0};
    const double dz[kPuntosSeccion] = {-6.0, -3.0, -0.6, -0.1, -0.07, 0.0, -0.07, -0.1, -0.6, -3.0, -6.0};
    for (int s = 0; s < kSecciones; ++s) {
      for (int i = 0; i < kPuntosSeccion; ++i) {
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

// The grade line 0.5 m over the axis from end to end.
inline const std::vector<ElementoRasante>& Rasante() {
  static const std::vector<ElementoRasante> r = [] {
    ElementoRasante a, b;
    a.PK = 0.0, a.Cota = 100.5;
    b.PK = kSecciones * kIntervalo, b.Cota = 100.5 + kSecciones * 0.01;
    return std::vector<ElementoRasante>{a, b};
  }();
  return r;
}

// The reference of the slope figures: one walk over the road's 22 000 points.
inline void ReferenciaUnaPasada(benchmark::State& state) {
  const CTransversales& t = Carretera();
  for (auto _ : state) {
    double suma = 0.0;
    for (int i = 0; i < t.Puntos().Numero(); ++i) suma += t.Puntos()[i].Cota;
    benchmark::DoNotOptimize(suma);
  }
}

}  // namespace bench_topografia
