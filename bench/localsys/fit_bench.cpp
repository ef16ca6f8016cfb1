// Fits of local systems over many control points at projected magnitudes.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geodesy/localsys/plane_models.h"
#include "geodesy/localsys/spatial_models.h"
#include "geodesy/localsys/translation_models.h"

namespace {

void Sitio(CListaPuntosControl& lista, int n) {
  CHelmert3D verdad(-152.3, 87.4, 12.3, 1.5e-5, -8e-6, 6e-5, 1.000014);
  lista.Vaciar();
  for (int i = 0; i < n; ++i) {
    const double x = 450000.0 + 1500.0 * std::sin(i * 0.7), y = 4400000.0 + 1500.0 * std::cos(i * 1.3),
                 z = 100.0 + 50.0 * std::sin(i * 0.11);
    double X, Y, Z;
    verdad.Transformar(&X, &Y, &Z, x, y, z);
    CPuntoControl c;
    c.FijarNombre("P");
    c.FijarOrigen(x, y, z);
    c.FijarDestino(X + 0.003 * std::sin(i * 2.1), Y + 0.003 * std::cos(i * 1.7), Z + 0.005 * std::sin(i * 0.9));
    lista.Anadir(c);
  }
}

template <typename Modelo>
void BM_Ajuste(benchmark::State& state) {
  CListaPuntosControl lista;
  Sitio(lista, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Modelo m(&lista);
    benchmark::DoNotOptimize(m.Ajustar());
  }
}

}  // namespace

BENCHMARK_TEMPLATE(BM_Ajuste, CHelmert2D)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ajuste, CAfin2D)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ajuste, CProyectiva2D)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ajuste, CHelmert3D)->Arg(500)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Ajuste, CHelmert2D1DPendientes)->Arg(500)->Unit(benchmark::kMillisecond);
