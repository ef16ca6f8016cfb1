// Surface elevations (the live-position panel asks every refresh, the map
// many at a time) and the station index of a large section file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/files.h"
#include "platform/core/paths.h"
#include "road/superficie.h"
#include "road/tests/surface_file.h"
#include "road/transversales.h"

namespace {

void RaizTemporal() {
  static bool hecho = false;
  if (hecho) return;
  char plantilla[] = "/tmp/fieldora-bench-XXXXXX";
  const char* d = mkdtemp(plantilla);
  plat::SetRootFolder(d != nullptr ? d : "/tmp");
  hecho = true;
}

void CotaEnSuperficie(benchmark::State& state) {
  RaizTemporal();
  static CSuperficie* s = [] {
    // 224 x 224 cells: 100 352 triangles at map coordinates.
    plat::WriteFileAtomically("\\mdt.sup", superficie_prueba::Malla(224, 500000, 4400000, 5));
    auto* sup = new CSuperficie;
    sup->Leer("\\mdt.sup");
    return sup;
  }();
  unsigned k = 1;
  for (auto _ : state) {
    k = k * 1103515245u + 12345u;
    const double x = 500000 + (k % 11200) * 0.1, y = 4400000 + ((k >> 8) % 11200) * 0.1;
    double z;
    benchmark::DoNotOptimize(s->CotaEnPunto(CPunto3D(x, y, 0), z));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(CotaEnSuperficie);

void IndiceDeSecciones(benchmark::State& state) {
  RaizTemporal();
  static bool escrito = false;
  if (!escrito) {
    std::string texto;
    char linea[96];
    for (int s = 0; s < 10000; ++s)
      for (int p = -6; p <= 6; ++p) {
        std::snprintf(linea, sizeof linea, "%8.3lf %8.3lf %8.3lf %d\n", s * 20.0, p * 2.5, 100.0 - 0.02 * p * p,
                      p < 0 ? -p : p);
        texto += linea;
      }
    plat::WriteFileAtomically("\\secciones.tra", texto);
    escrito = true;
  }
  for (auto _ : state) {
    CTransversales t;
    benchmark::DoNotOptimize(t.CrearIndice("\\secciones.tra"));
  }
}
BENCHMARK(IndiceDeSecciones)->Unit(benchmark::kMillisecond);

}  // namespace
